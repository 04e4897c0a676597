// The clock text of the Korean 12-hour clock, the label that shows it, and how the set button
// reads typed numbers.
#include "kairel/alarmentry.h"
#include "kairel/clocktext.h"
#include "kairel/glyphlabel.h"
#include "places/kairel_places.h"
#include "shared/core/koreanui.h"
#include "shared/core/twips.h"

#include <QtTest>

using namespace suite::kairel;
using Main = suite::places::KairelMain;

namespace {

// The main window's clock: its place, its size and its font, over a picture of its own.
struct Clock {
    QWidget window;
    GlyphLabel* label = new GlyphLabel(&window);

    explicit Clock(int widthTwips = Main::Label1.width())
    {
        QRect place = Main::Label1;
        place.setWidth(widthTwips);
        label->setGeometry(suite::twipsRect(place));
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
            << Main::Label1.width() << QStringLiteral("오후 3:07:45") << QStringList{"오후", "3:07:45"};
        QTest::newRow("wide enough for one line")
            << 9000 << QStringLiteral("오후 3:07:45") << QStringList{"오후 3:07:45"};
        QTest::newRow("a word wider than the label stays whole")
            << 600 << QStringLiteral("오전 12:00:00") << QStringList{"오전", "12:00:00"};
        QTest::newRow("empty") << Main::Label1.width() << QString() << QStringList{};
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

    // On a screen at 150 % or 200 % the window's picture is its sharp copy, with more pixels than
    // the window: the clock must show the part of it that lies under it, not a corner of it.
    void aSharpPictureShowsItsOwnPartUnderTheClock_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
    }
    void aSharpPictureShowsItsOwnPartUnderTheClock()
    {
        QFETCH(qreal, ratio);
        // The window's picture in blocks of 10 pixels, each of its own colour.
        const QSize window(200, 350);
        const auto block = [](int x, int y) { return qRgb((x / 10) * 12 % 256, (y / 10) * 7 % 256, 90); };
        QImage sharp((QSizeF(window) * ratio).toSize(), QImage::Format_RGB32);
        for (int y = 0; y < sharp.height(); ++y)
            for (int x = 0; x < sharp.width(); ++x)
                sharp.setPixel(x, y, block(int(x / ratio), int(y / ratio)));
        QPixmap picture = QPixmap::fromImage(sharp);
        picture.setDevicePixelRatio(ratio);

        Clock clock;
        const QRect under = clock.label->geometry();
        const QPixmap part = pictureUnder(picture, under);
        QCOMPARE(part.deviceIndependentSize().toSize(), under.size());
        clock.label->setBackdrop(part);
        const QImage shown = clock.picture();
        // The middle of each block the label covers, away from the edges a scaling may blur.
        int compared = 0;
        for (int wy = under.top() / 10 * 10 + 5; wy < under.bottom(); wy += 10)
            for (int wx = under.left() / 10 * 10 + 5; wx < under.right(); wx += 10) {
                if (!under.contains(wx, wy))
                    continue;
                QCOMPARE(QColor(shown.pixel(wx - under.x(), wy - under.y())), QColor(block(wx, wy)));
                ++compared;
            }
        QVERIFY(compared > 50);
    }
};

QTEST_MAIN(TestKairelClock)
#include "tst_kairel_clock.moc"
