// On a screen scaled to 200 % (the test runs with QT_SCALE_FACTOR=2): the screens show the sharp
// copies of their pictures, in the places and at the sizes of the plain ones.
#include "places/kairel_places.h"
#include "places/menu_places.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/translucent/blend.h"
#include "shared/core/translucent/translucentwindow.h"
#include "shared/core/twips.h"
#include "tests/support/shownmenu.h"

#include <QtTest>

using namespace suite;

namespace {

QImage sharpFile(const QString& name)
{
    return QImage(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image/") + name + QStringLiteral("@2x.png"))
        .convertToFormat(QImage::Format_RGB32);
}

QImage rgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setProgramFolder(qEnvironmentVariable("SUITE_DIR"));
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    // The main menu: its background and the highlight under the mouse are the sharp pictures,
    // while the window, its hot-spots and the highlight keep their sizes and places.
    void mainMenuIsSharp()
    {
        test::FakeServices fakes;
        const auto menu = test::shownMenu(fakes);
        QVERIFY(menu);
        // As at 100 %: the window is the picture box, the picture in its frame.
        QCOMPARE(menu->size(), twipsRect(places::Mumain::Picture1).size());
        const QSize picture = twipsRect(places::Mumain::Picture).size();

        const QPixmap back = menu->Picture1->pixmap();
        QCOMPARE(back.devicePixelRatio(), 2.0);
        QCOMPARE(back.deviceIndependentSize(), QSizeF(picture));
        QCOMPARE(rgb(back), sharpFile(QStringLiteral("mumain")));

        QCOMPARE(menu->Label2->geometry(), twipsRect(places::Mumain::Label2));
        emit menu->Label2->mouseMoved();
        QVERIFY(menu->Image2->isVisible());
        QCOMPARE(menu->Image2->geometry(), twipsRect(places::Mumain::Image2));
        QCOMPARE(menu->Image2->pixmap().devicePixelRatio(), 2.0);
        QCOMPARE(rgb(menu->Image2->pixmap()), sharpFile(QStringLiteral("t2-a-1")));

        // What the window really draws: the sharp pixels, two for each of the picture's.
        const QImage drawn = rgb(menu->Picture1->grab(QRect(0, 0, 120, 40)));
        QCOMPARE(drawn.size(), QSize(240, 80));
        QCOMPARE(drawn, sharpFile(QStringLiteral("mumain")).copy(0, 0, 240, 80));
    }

    // A translucent window composes at the screen's own pixels: the sharp picture blended over
    // a capture of four pixels for each of the window's.
    void translucentWindowComposesAtScreenPixels()
    {
        const auto grey = [](const QRect& r) {
            QImage screen(r.size() * 2, QImage::Format_RGB32);
            screen.setDevicePixelRatio(2);
            screen.fill(qRgb(90, 90, 90));
            return screen;
        };
        const QRect schedule = places::Aa::Window;  // Kairel's schedule window, whose picture it is
        TranslucentWindow window(schedule.width(), schedule.height(), grey);
        window.loadPicture(QStringLiteral("\\image\\aa.bmp"));
        const QImage sharp = sharpFile(QStringLiteral("aa"));
        QCOMPARE(window.size(), sharp.size() / 2);
        QCOMPARE(window.composed().size(), sharp.size());
        QCOMPARE(window.composed().devicePixelRatio(), 2.0);

        QImage expected(sharp.size(), QImage::Format_RGB32);
        expected.fill(qRgb(90, 90, 90));
        blendPicture(expected, sharp, 128);
        expected.setDevicePixelRatio(2);
        QCOMPARE(window.composed().convertToFormat(QImage::Format_RGB32), expected);
    }
};

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
