// Reading the screen behind a translucent window, on a real X server (tests/x11/on_xvfb.sh):
// the suite reads just the rectangle from the server, and gets what Qt's own screen grab gets.
// Run once at 100 % and once with the screen scaled to 200 %.
#include "shared/core/translucent/rootgrab.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace suite;

namespace {

// A window whose every pixel tells where it is, so a grab from the wrong place shows.
class Pattern : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, (x + y) & 0xff));
        image.setDevicePixelRatio(devicePixelRatioF());
        QPainter(this).drawImage(0, 0, image);
    }
};

// What Qt's screen grab shows of a rectangle of the window system's coordinates, laid into an
// image of the screen's pixels as the translucent window expects: the way it was read before.
QImage qtGrab(const QRect& pixels)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    QImage image((QSizeF(pixels.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    const QRect visible = pixels.intersected(screen->geometry());
    if (!visible.isEmpty()) {
        const QPixmap shot = screen->grabWindow(0, visible.x(), visible.y(), visible.width(), visible.height());
        QPainter(&image).drawPixmap(QRectF(visible.topLeft() - pixels.topLeft(), visible.size()), shot, shot.rect());
    }
    return image;
}

}  // namespace

class TestScreenGrab : public QObject {
    Q_OBJECT

private:
    Pattern pattern_;

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        pattern_.setWindowFlags(Qt::FramelessWindowHint);
        pattern_.setGeometry(100, 80, 300, 200);
        pattern_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern_));
        // Until the pattern is drawn on the screen, Qt's grab shows the black root there.
        QTRY_VERIFY(qtGrab(QRect(110, 90, 1, 1)).pixel(0, 0) != qRgb(0, 0, 0));
    }

    void readsWhatQtReads_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("inside the pattern") << QRect(130, 100, 64, 40);
        QTest::newRow("across the pattern's edge") << QRect(60, 50, 90, 70);
        QTest::newRow("one pixel") << QRect(250, 170, 1, 1);
        QTest::newRow("off the left and top") << QRect(-20, -10, 150, 120);
        QTest::newRow("off the right and bottom") << QRect(980, 740, 100, 60);
    }

    void readsWhatQtReads()
    {
        QFETCH(QRect, rect);
        const QImage ours = TranslucentWindow::grabScreen(rect);
        const QImage qts = qtGrab(rect);
        QCOMPARE(ours.size(), qts.size());
        QCOMPARE(ours.devicePixelRatio(), qts.devicePixelRatio());
        QCOMPARE(ours.convertToFormat(QImage::Format_RGB32), qts.convertToFormat(QImage::Format_RGB32));
    }

    // The rectangle really comes from the server, in its own pixels: twice as many of them on a
    // screen scaled to 200 %.
    void readsTheServerDirectly()
    {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QPoint corner(qRound(130 * ratio), qRound(100 * ratio));
        const QImage part = grabRootPixels(QRect(corner, QSize(8, 6)));
        QVERIFY(!part.isNull());
        QCOMPARE(part.size(), QSize(8, 6));
        const QPoint inPattern = corner - QPoint(qRound(100 * ratio), qRound(80 * ratio));
        QCOMPARE(part.pixel(3, 2), qRgb(((inPattern.x() + 3) * 7) & 0xff, ((inPattern.y() + 2) * 5) & 0xff,
                                        (inPattern.x() + inPattern.y() + 5) & 0xff));
        // The byte X leaves unused is the full alpha an RGB32 image holds.
        QCOMPARE(reinterpret_cast<const QRgb*>(part.constScanLine(2))[3] >> 24, 0xffu);
        // Beyond the root window the server is not asked: Qt's grab takes over.
        QVERIFY(grabRootPixels(QRect(-1, 0, 4, 4)).isNull());
        QVERIFY(grabRootPixels(QRect(QPoint(0, 0), QSize(4000, 4))).isNull());
    }
};

QTEST_MAIN(TestScreenGrab)
#include "tst_screengrab.moc"
