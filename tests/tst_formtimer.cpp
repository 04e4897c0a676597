// Form timers: an interval of 0 never ticks, a disabled timer never ticks, and a handler waiting
// in a box of its own does not stop its timer.
#include "shared/core/formtimer.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace suite;

class TestFormTimer : public QObject {
    Q_OBJECT
private slots:
    void ticksOnlyWhenEnabledWithAnInterval_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("10 ms enabled") << 10 << true << true;
        QTest::newRow("interval 0 never ticks") << 0 << true << false;
        QTest::newRow("disabled") << 10 << false << false;
    }

    void ticksOnlyWhenEnabledWithAnInterval()
    {
        QFETCH(int, interval);
        QFETCH(bool, enabled);
        QFETCH(bool, ticks);
        FormTimer timer(nullptr, interval, enabled);
        QSignalSpy spy(&timer, &FormTimer::tick);
        QTest::qWait(80);
        QCOMPARE(spy.count() > 0, ticks);
    }

    void disablingStopsTicks()
    {
        FormTimer timer(nullptr, 5, true);
        QSignalSpy spy(&timer, &FormTimer::tick);
        QTRY_VERIFY(spy.count() > 0);
        timer.setEnabled(false);
        const int seen = spy.count();
        QTest::qWait(40);
        QCOMPARE(spy.count(), seen);
    }

    // A handler that opens a message box waits in the box's own event loop; the clock it
    // drives must go on ticking meanwhile, and stopping it still stops it.
    void keepsTickingWhileItsHandlerWaitsInABox()
    {
        FormTimer timer(nullptr, 10, true);
        int depth = 0, deepest = 0, ticks = 0;
        QObject::connect(&timer, &FormTimer::tick, [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (depth == 1 && ticks == 1) {
                QEventLoop box;
                QTimer::singleShot(100, &box, &QEventLoop::quit);
                box.exec();
            }
            --depth;
        });
        QTRY_VERIFY(ticks > 3);
        QCOMPARE(deepest, 2);  // ticks arrived inside the box
        timer.setEnabled(false);
        const int seen = ticks;
        QTest::qWait(40);
        QCOMPARE(ticks, seen);
    }
};

QTEST_GUILESS_MAIN(TestFormTimer)
#include "tst_formtimer.moc"
