// The clock text of the Korean 12-hour clock, the label that shows it, and how the set button
// reads typed numbers.
#include "alarmentry.h"
#include "clocktext.h"
#include "glyphlabel.h"
#include "koreanui.h"
#include "twips.h"

#include <QtTest>

using namespace suite::kairel;

namespace {

// The main window's clock: its place, its size and its font, over a picture of its own.
struct Clock {
    QWidget window;
    GlyphLabel* label = new GlyphLabel(&window);

    explicit Clock(int widthTwips = 2295)
    {
        label->setGeometry(suite::twipsRect(360, 480, widthTwips, 975));
        label->setFont(suite::screenFont(QStringLiteral("바탕체"), 24));
        QImage backdrop(label->size(), QImage::Format_RGB32);
        for (int y = 0; y < backdrop.height(); ++y)
            for (int x = 0; x < backdrop.width(); ++x)
                backdrop.setPixel(x, y, qRgb(200 + x % 50, 220, 230 - y % 40));
        label->setBackdrop(QPixmap::fromImage(backdrop));
    }
    QImage picture() const
    {
        QImage image(label->size(), QImage::Format_RGB32);
        label->render(&image);
        return image;
    }
};

}  // namespace

class TestKairelClock : public QObject {
    Q_OBJECT

private slots:
    void clockText_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << QTime(0, 0, 0) << QStringLiteral("오전 12:00:00");
        QTest::newRow("just after midnight") << QTime(0, 5, 1) << QStringLiteral("오전 12:05:01");
        QTest::newRow("single-digit morning") << QTime(9, 3, 7) << QStringLiteral("오전 9:03:07");
        QTest::newRow("before noon") << QTime(11, 59, 59) << QStringLiteral("오전 11:59:59");
        QTest::newRow("noon") << QTime(12, 0, 0) << QStringLiteral("오후 12:00:00");
        QTest::newRow("afternoon") << QTime(15, 7, 45) << QStringLiteral("오후 3:07:45");
        QTest::newRow("evening two digits") << QTime(22, 30, 1) << QStringLiteral("오후 10:30:01");
        QTest::newRow("last second") << QTime(23, 59, 59) << QStringLiteral("오후 11:59:59");
    }

    void clockText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(koreanClockText(time), text);
    }

    void clockBreaksLikeAWrappedLabel_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("the clock's own size")
            << 2295 << QStringLiteral("오후 3:07:45") << QStringList{"오후", "3:07:45"};
        QTest::newRow("wide enough for one line")
            << 9000 << QStringLiteral("오후 3:07:45") << QStringList{"오후 3:07:45"};
        QTest::newRow("a word wider than the label stays whole")
            << 600 << QStringLiteral("오전 12:00:00") << QStringList{"오전", "12:00:00"};
        QTest::newRow("empty") << 2295 << QString() << QStringList{};
    }
    void clockBreaksLikeAWrappedLabel()
    {
        QFETCH(int, widthTwips);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Clock clock(widthTwips);
        clock.label->setText(text);
        QCOMPARE(clock.label->text(), text);
        QCOMPARE(clock.label->lines(), lines);
    }

    // Repainting only what changed must leave the same picture as painting it all anew, and
    // a new second must not repaint much more than its digits.
    void aChangeRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("mostPercent");  // of the label's area
        QTest::newRow("next second") << QStringLiteral("오후 3:07:45") << QStringLiteral("오후 3:07:46") << 25;
        QTest::newRow("next minute") << QStringLiteral("오후 3:07:59") << QStringLiteral("오후 3:08:00") << 50;
        QTest::newRow("wider hour moves the line") << QStringLiteral("오전 9:59:59") << QStringLiteral("오전 10:00:00") << 80;
        QTest::newRow("noon") << QStringLiteral("오전 11:59:59") << QStringLiteral("오후 12:00:00") << 100;
        QTest::newRow("cleared") << QStringLiteral("오후 3:07:45") << QString() << 100;
    }
    void aChangeRepaintsOnlyWhatChanged()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, mostPercent);
        Clock clock;
        clock.label->setText(before);
        QImage shown = clock.picture();
        clock.label->setText(after);
        const QRect changed = clock.label->lastChange().boundingRect();
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed.width() * changed.height() * 100 <= mostPercent * clock.label->width() * clock.label->height());
        clock.label->render(&shown, changed.topLeft(), clock.label->lastChange());
        QCOMPARE(shown, clock.picture());
        QCOMPARE(shown != Clock().picture(), !after.isEmpty());  // the text shows over the picture
    }
};

QTEST_MAIN(TestKairelClock)
#include "tst_kairel_clock.moc"
