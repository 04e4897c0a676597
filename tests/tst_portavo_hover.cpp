// The launcher's hover picture: loaded once each time the mouse enters a zone.
#include "portavo/hoverzones.h"

#include <QtTest>

using suite::portavo::HoverZones;

namespace {
// Marks a hover-timer tick in a list of moves: the test calls load() for it, and passes every
// other value to moveOver() as a zone.
constexpr int Tick = -1;  // the hover timer's tick, in a list of moves
constexpr int Back = HoverZones::Background;
}  // namespace

class TestHoverZones : public QObject {
    Q_OBJECT

private slots:
    void loadsOncePerEntry_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<int>("timerStarts");
        QTest::newRow("back and forth within one row")
            << QList<int>{0, 0, 0, Tick, 0, 0, Tick} << QStringList{"\\image\\a1.bmp"} << 1;
        // Two zones entered before one tick start the timer twice, yet that tick loads only the
        // last zone's picture: row 1 gives a2.bmp.
        QTest::newRow("two rows before the tick: the last one")
            << QList<int>{0, 1, Tick} << QStringList{"\\image\\a2.bmp"} << 2;
        // Entering row 2 again after the background loads a3.bmp a second time, while the repeated
        // Back starts no timer: 3 starts.
        QTest::newRow("row, background, row")
            << QList<int>{2, Tick, Back, Back, Tick, 2, Tick}
            << QStringList{"\\image\\a3.bmp", "\\image\\2.bmp", "\\image\\a3.bmp"} << 3;
        QTest::newRow("background then a row before the tick")
            << QList<int>{Back, 4, Tick} << QStringList{"\\image\\a5.bmp"} << 2;
        QTest::newRow("every row in turn")
            << QList<int>{0, Tick, 1, Tick, 2, Tick, 3, Tick, 4, Tick}
            << QStringList{"\\image\\a1.bmp", "\\image\\a2.bmp", "\\image\\a3.bmp", "\\image\\a4.bmp", "\\image\\a5.bmp"}
            << 5;
        // The second tick adds nothing to seen because no zone was entered since the first.
        QTest::newRow("the background alone, once") << QList<int>{Back, Tick, Back, Tick} << QStringList{"\\image\\2.bmp"} << 1;
    }

    void loadsOncePerEntry()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QStringList, loaded);
        QFETCH(int, timerStarts);
        HoverZones zones;
        QStringList seen;
        int starts = 0;
        for (int move : moves) {
            // A move counts toward starts only when moveOver() reports that it started the hover
            // timer.
            if (move == Tick)
                seen << zones.load();
            else if (zones.moveOver(move))
                ++starts;
        }
        QCOMPARE(seen, loaded);
        QCOMPARE(starts, timerStarts);
    }
};

QTEST_GUILESS_MAIN(TestHoverZones)
#include "tst_portavo_hover.moc"
