// The translucent picture window: the blend, the capture before showing, and the drag's strips.
#include "shared/core/firstwindow.h"
#include "shared/core/translucent/blend.h"
#include "shared/core/translucent/dragstep.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QtTest>

using namespace suite;

namespace {

// A screen whose every pixel tells where it is: red = x, green = y.
QRgb screenPixel(int x, int y) { return qRgb(x & 0xff, y & 0xff, 7); }

// Stands in for reading the screen: each call logs the rectangle asked for, in order, and returns
// an image whose pixels encode their own screen coordinates. The window gets it through std::ref,
// so the logged grabs stay readable here.
struct FakeScreen {
    QList<QRect> grabs;
    QImage operator()(const QRect& r)
    {
        grabs << r;
        QImage image(r.size(), QImage::Format_RGB32);
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                image.setPixel(x, y, screenPixel(r.x() + x, r.y() + y));
        return image;
    }
};

}  // namespace

class TestTranslucent : public QObject {
    Q_OBJECT

private slots:
    // Expected values at level 128 follow (p*128 + s*127 + 127) / 255 per channel. For white over
    // black that is (32640 + 127) / 255 = 128, and for black over white (32385 + 127) / 255 = 127.
    void blendHalfStrengthAndKey_data()
    {
        QTest::addColumn<QRgb>("picture");
        QTest::addColumn<QRgb>("screen");
        QTest::addColumn<QRgb>("result");
        QTest::newRow("white over black") << qRgb(255, 255, 255) << qRgb(0, 0, 0) << qRgb(128, 128, 128);
        QTest::newRow("black over white") << qRgb(0, 0, 0) << qRgb(255, 255, 255) << qRgb(127, 127, 127);
        QTest::newRow("red over blue") << qRgb(255, 0, 0) << qRgb(0, 0, 255) << qRgb(128, 0, 127);
        QTest::newRow("same colour") << qRgb(40, 90, 200) << qRgb(40, 90, 200) << qRgb(40, 90, 200);
        // A picture pixel in the key colour is skipped, so the screen pixel stays exactly as it
        // was.
        QTest::newRow("magenta leaves the screen") << qRgb(255, 0, 255) << qRgb(10, 20, 30) << qRgb(10, 20, 30);
        // One unit off the key still blends. Red is (254*128 + 127) / 255 = 127 and blue is
        // (255*128 + 127 + 127) / 255 = 128.
        QTest::newRow("near magenta blends") << qRgb(254, 0, 255) << qRgb(0, 0, 1) << qRgb(127, 0, 128);
    }

    void blendHalfStrengthAndKey()
    {
        QFETCH(QRgb, picture);
        QFETCH(QRgb, screen);
        QFETCH(QRgb, result);
        QImage over(1, 1, QImage::Format_RGB32);
        over.fill(picture);
        QImage under(1, 1, QImage::Format_RGB32);
        under.fill(screen);
        // The screen image is changed in place; the level is the picture's weight out of 255, and
        // the screen gets the remaining 127.
        blendPicture(under, over, 128);
        QCOMPARE(QColor(under.pixel(0, 0)), QColor(result));
    }

    // The screen is larger than the picture, so only the top-left 3 x 2 area can change. Inside
    // that area, the keyed pixel at 1,1 must also stay untouched.
    void blendSmallPicturePixelByPixel()
    {
        // 3 x 2 picture with a magenta pixel over a 4 x 3 screen: only the overlap changes.
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(qRgb(200, 100, 0));
        picture.setPixel(1, 1, qRgb(255, 0, 255));
        QImage screen(4, 3, QImage::Format_RGB32);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                screen.setPixel(x, y, qRgb(20 * x, 30 * y, 60));
        // The original pixels are kept so each expected value is computed from the screen as it
        // was before blending.
        const QImage before = screen;
        blendPicture(screen, picture, 128);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const QRgb s = before.pixel(x, y);
                const bool covered = x < 3 && y < 2 && !(x == 1 && y == 1);
                // Adding 127 before dividing by 255 rounds to the nearest value instead of
                // truncating.
                const QRgb expected = covered ? qRgb((200 * 128 + qRed(s) * 127 + 127) / 255,
                                                     (100 * 128 + qGreen(s) * 127 + 127) / 255,
                                                     (0 * 128 + qBlue(s) * 127 + 127) / 255)
                                              : s;
                QCOMPARE(QColor(screen.pixel(x, y)), QColor(expected));
            }
    }

    // Every pair of channel values, at the window's strength and at the ends of the range.
    void blendMatchesTheFormulaForEveryPair()
    {
        // Red and green run over every x and y value, so every pair of channel values from 0 to
        // 255 meets once in each of those channels.
        QImage picture(256, 256, QImage::Format_RGB32);
        QImage screen(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                picture.setPixel(x, y, qRgb(x, y, 255 - x));
                screen.setPixel(x, y, qRgb(y, x, x ^ y));
            }
        // Levels 0 and 255 check the ends of the range. At 0 the formula returns the screen value,
        // since (s*255 + 127) / 255 = s, and at 255 it returns the picture value.
        for (int level : {128, 0, 255, 77}) {
            QImage blended = screen;
            blendPicture(blended, picture, level);
            const auto mix = [level](int p, int s) { return (p * level + s * (255 - level) + 127) / 255; };
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) {
                    const QRgb p = picture.pixel(x, y);
                    const QRgb s = screen.pixel(x, y);
                    // Only the low 24 bits are compared with the key, so the alpha byte never
                    // decides whether a pixel is keyed.
                    const QRgb expected = (p & 0xffffff) == Magenta
                                              ? s
                                              : qRgb(mix(qRed(p), qRed(s)), mix(qGreen(p), qGreen(s)), mix(qBlue(p), qBlue(s)));
                    // Checking with QFAIL stops at the first mismatch and reports the level and
                    // position, not a bare pixel difference.
                    if (blended.pixel(x, y) != expected)
                        QFAIL(qPrintable(QStringLiteral("level %1 at %2,%3").arg(level).arg(x).arg(y)));
                }
        }
    }

    // A program's first window shows before its children, which still show with it; a child
    // hidden on purpose stays hidden.
    void firstWindowShowsBeforeItsChildren()
    {
        // Logs each widget as it receives its Show event. Returning false lets the event reach the
        // widget unchanged.
        struct ShowOrder : QObject {
            QList<QObject*> shown;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    shown << watched;
                return false;
            }
        } order;
        QWidget window;
        auto* face = new QWidget(&window);
        auto* spot = new QWidget(&window);
        auto* hidden = new QWidget(&window);
        // This child is hidden before the call, so it must receive no Show event and must stay
        // hidden afterwards.
        hidden->hide();
        // The filter is also installed on the hidden child, so any Show event sent to it would
        // appear in the logged order.
        for (QObject* watched : {static_cast<QObject*>(&window), static_cast<QObject*>(face),
                                 static_cast<QObject*>(spot), static_cast<QObject*>(hidden)})
            watched->installEventFilter(&order);

        showFirstWindow(window);
        QVERIFY(window.isVisible());
        QVERIFY(face->isVisible());
        QVERIFY(spot->isVisible());
        QVERIFY(!hidden->isVisible());
        // The window is shown first, then the visible children in the order they were created.
        QCOMPARE(order.shown, (QList<QObject*>{&window, face, spot}));
    }

    // The drag offset is in twips and the shift in pixels, at 15 twips per pixel: 30 twips gives 2
    // px. Each strip pairs the window-local rectangle to refill with the screen point it is
    // captured from.
    void dragStrips_data()
    {
        QTest::addColumn<QPoint>("d");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<QList<QRect>>("into");
        QTest::addColumn<QList<QPoint>>("from");
        // The window: at 1500, 1500 twips (100, 100 px), 4200 x 4800 twips (280 x 320 px).
        QTest::newRow("right by 2 px") << QPoint(30, 0) << QPoint(2, 0) << QList<QRect>{QRect(278, 0, 2, 320)}
                                       << QList<QPoint>{QPoint(380, 100)};
        // After a 2 px move left the new left edge is at 98, so the strip at local x 0 is captured
        // from screen x 98.
        QTest::newRow("left by 2 px") << QPoint(-30, 0) << QPoint(-2, 0) << QList<QRect>{QRect(0, 0, 2, 320)}
                                      << QList<QPoint>{QPoint(98, 100)};
        // After a 3 px move down the new top is at 103, and the strip at local y 317 comes from
        // screen y 103 + 317 = 420.
        QTest::newRow("down by 3 px") << QPoint(0, 45) << QPoint(0, 3) << QList<QRect>{QRect(0, 317, 280, 3)}
                                      << QList<QPoint>{QPoint(100, 420)};
        QTest::newRow("up by 1 px") << QPoint(0, -15) << QPoint(0, -1) << QList<QRect>{QRect(0, 0, 280, 1)}
                                    << QList<QPoint>{QPoint(100, 99)};
        // Diagonal: both strips, the one down starting at the new left edge.
        QTest::newRow("right 2, down 1") << QPoint(30, 15) << QPoint(2, 1)
                                         << QList<QRect>{QRect(278, 0, 2, 320), QRect(0, 319, 280, 1)}
                                         << QList<QPoint>{QPoint(380, 101), QPoint(102, 420)};
        // A zero offset must give no strips at all, not zero-sized ones.
        QTest::newRow("no move") << QPoint(0, 0) << QPoint(0, 0) << QList<QRect>{} << QList<QPoint>{};
    }

    void dragStrips()
    {
        QFETCH(QPoint, d);
        QFETCH(QPoint, shift);
        QFETCH(QList<QRect>, into);
        QFETCH(QList<QPoint>, from);
        // The window rectangle is given in twips: 1500, 1500 is 100, 100 px. The new position
        // stays in twips, as the old one plus the offset.
        const DragStep step = dragStep(d, QRect(1500, 1500, 4200, 4800));
        QCOMPARE(step.shift, shift);
        QCOMPARE(step.moveTo, QPoint(1500, 1500) + d);
        // Sizes are cast to int because the strips container's size type differs from QList's
        // qsizetype.
        QCOMPARE(int(step.strips.size()), int(into.size()));
        for (size_t i = 0; i < step.strips.size(); ++i) {
            QCOMPARE(step.strips[i].into, into.at(qsizetype(i)));
            QCOMPARE(step.strips[i].from, from.at(qsizetype(i)));
        }
    }

    void composingCapturesBehindAndBlends()
    {
        FakeScreen screen;
        // 4230 x 4815 twips is the design size of 282 x 321 px.
        TranslucentWindow window(4230, 4815, std::ref(screen));
        window.move(100, 50);
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(qRgb(255, 255, 255));
        picture.setPixel(0, 0, qRgb(255, 0, 255));
        // Setting the picture resizes the window to the picture. It then captures only the
        // rectangle behind the window at its current place, once.
        window.setPicture(picture);
        QCOMPARE(window.size(), QSize(6, 4));
        QCOMPARE(screen.grabs, QList<QRect>{QRect(100, 50, 6, 4)});
        QCOMPARE(window.composed().pixel(0, 0), screenPixel(100, 50));  // keyed: the screen as it is
        // Window pixel 3,2 lies over screen pixel 103,52, since the window sits at 100,50.
        const QRgb s = screenPixel(103, 52);
        QCOMPARE(QColor(window.composed().pixel(3, 2)),
                 QColor(qRgb((255 * 128 + qRed(s) * 127 + 127) / 255, (255 * 128 + qGreen(s) * 127 + 127) / 255,
                             (255 * 128 + qBlue(s) * 127 + 127) / 255)));
    }

    // The launcher comes up after the notice took its capture: where it lies under the notice,
    // the notice shows the launcher, not the desktop captured before it.
    void aWindowShownLaterShowsThrough()
    {
        FakeScreen screen;
        TranslucentWindow window(4230, 4815, std::ref(screen));
        window.move(100, 50);
        QImage picture(10, 8, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));  // all keyed: the face shows what lies behind
        window.setPicture(picture);
        QWidget below;
        below.setAutoFillBackground(true);
        QPalette palette = below.palette();
        palette.setColor(QPalette::Window, QColor(10, 200, 30));
        below.setPalette(palette);
        // The widget is never shown; the window reads only its geometry and fill colour.
        below.setGeometry(106, 53, 40, 40);
        window.liesOver(&below);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                // The widget covers window pixels from x 6 and y 3 onward, because 106 - 100 = 6
                // and 53 - 50 = 3.
                const bool under = x >= 6 && y >= 3;
                QCOMPARE(window.composed().pixel(x, y), under ? qRgb(10, 200, 30) : screenPixel(100 + x, 50 + y));
            }
        QCOMPARE(screen.grabs.size(), 1);  // no new capture: it would show the notice itself
    }

    void dragShiftsTheCopyAndCapturesOnlyTheStrip()
    {
        FakeScreen screen;
        TranslucentWindow window(4230, 4815, std::ref(screen));
        window.setDraggable(true);
        window.move(100, 50);
        QImage picture(10, 8, QImage::Format_RGB32);
        picture.fill(qRgb(255, 0, 255));  // all keyed: the face shows the stored copy itself
        window.setPicture(picture);
        // The grab made when the picture was set is cleared, so only grabs made by the drag are
        // counted.
        screen.grabs.clear();

        // Press and move positions are in twips: 105 - 75 = 30 twips is a 2 px move.
        window.pressAt(Qt::LeftButton, QPointF(75, 60));
        window.moveAt(Qt::LeftButton, QPointF(105, 60));  // 2 px to the right
        // The 2 px strip newly exposed on the right lies at local x 8, that is 10 - 2. On screen
        // it starts at 102 + 8 = 110, with the window's full height of 8.
        QCOMPARE(screen.grabs, QList<QRect>{QRect(110, 50, 2, 8)});
        QCOMPARE(window.pos(), QPoint(102, 50));
        // The copy now holds the screen behind the window's new place, pixel for pixel.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(window.captured().pixel(x, y), screenPixel(102 + x, 50 + y));
        // With every picture pixel keyed, the shown face must equal the stored copy exactly.
        QCOMPARE(window.composed(), window.captured());
    }

    void moveWithoutTheLeftButtonAloneDoesNothing_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::newRow("no button") << int(Qt::NoButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton);
    }

    // The press uses the left button, but a move without the left button alone must not move the
    // window or capture anything.
    void moveWithoutTheLeftButtonAloneDoesNothing()
    {
        QFETCH(int, buttons);
        FakeScreen screen;
        TranslucentWindow window(4230, 4815, std::ref(screen));
        window.setDraggable(true);
        window.move(100, 50);
        window.setPicture(QImage(10, 8, QImage::Format_RGB32));
        screen.grabs.clear();
        window.pressAt(Qt::LeftButton, QPointF(75, 60));
        // A move of 75, 30 twips is 5, 2 px, which would visibly move the window if it were
        // accepted.
        window.moveAt(Qt::MouseButtons(buttons), QPointF(150, 90));
        QVERIFY(screen.grabs.isEmpty());
        QCOMPARE(window.pos(), QPoint(100, 50));
    }

    // The picture file cannot be loaded, so the window and its face keep the design size: 4230 /
    // 15 = 282 and 4815 / 15 = 321 px.
    void missingPictureKeepsTheDesignSize()
    {
        FakeScreen screen;
        TranslucentWindow window(4230, 4815, std::ref(screen));
        window.loadPicture(QStringLiteral("\\image\\no-such-picture.bmp"));
        QCOMPARE(window.size(), QSize(282, 321));
        QCOMPARE(window.composed().size(), QSize(282, 321));
    }

    // A desktop that lets no program read the screen (Wayland, or XWayland inside it): the
    // picture is shown as it is, clear only where it shows the key colour, which that desktop
    // fills with what lies behind; and a drag still moves the window.
    void unreadableScreenShowsThePictureOpaque()
    {
        int grabs = 0;
        // Returning a null image stands for a screen that cannot be read. The counter records how
        // often a capture is attempted.
        TranslucentWindow window(4230, 4815, [&grabs](const QRect&) {
            ++grabs;
            return QImage();
        });
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(qRgb(200, 120, 40));
        picture.setPixel(3, 4, qRgb(255, 0, 255));
        picture.setPixel(5, 4, qRgb(254, 0, 255));  // near the key is not the key
        window.setPicture(picture);
        QCOMPARE(window.size(), QSize(40, 30));
        // The keyed pixel must be fully clear (alpha 0), and every other pixel must match the
        // picture unchanged.
        const auto shownAsDrawn = [&] {
            const QImage face = window.composed();
            QCOMPARE(face.size(), picture.size());
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    if (x == 3 && y == 4)
                        QCOMPARE(qAlpha(face.pixel(x, y)), 0);
                    else
                        QCOMPARE(face.pixel(x, y), picture.pixel(x, y));
                }
        };
        shownAsDrawn();

        window.setDraggable(true);
        window.move(100, 50);
        window.pressAt(Qt::LeftButton, QPointF(0, 0));
        window.moveAt(Qt::LeftButton, QPointF(150, 90));
        // Moving from 0,0 to 150,90 twips is 10, 6 px, so the window goes from 100,50 to 110,56.
        QCOMPARE(window.pos(), QPoint(110, 56));
        shownAsDrawn();
        QCOMPARE(grabs, 1);  // only the first composing tried: nothing captured per step
    }
};

QTEST_MAIN(TestTranslucent)
#include "tst_translucent.moc"
