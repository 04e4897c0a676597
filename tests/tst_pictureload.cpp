// Pictures of the program folder: the user's own files when they decode whole, the built-in
// copies when a file is missing, cut short or no picture, and the screens that show them.
#include "places/kairel_places.h"
#include "shared/core/bmpcheck.h"
#include "shared/core/picture.h"
#include "shared/core/pictureload.h"
#include "shared/core/text/programfolder.h"
#include "shared/core/translucent/blend.h"
#include "shared/core/translucent/translucentwindow.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace suite;

namespace {

enum class Expect { Own, BuiltIn, Null };

QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }
bool samePixels(const QImage& a, const QImage& b) { return argb(a) == argb(b); }

// What the build drew into the real program folder, and the copy carried in the program.
QByteArray shipped(const QString& name)
{
    QFile file(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
QImage resource(const QString& name) { return QImage(QStringLiteral(":/builtin/image/") + name); }

QByteArray bmpOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A user's own picture: a colour of its own, a size of its own, one odd pixel.
QImage replacement(QImage::Format format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(30, 160, 90));
    image.setPixel(width - 1, 0, qRgb(250, 250, 250));
    return image.convertToFormat(format);
}

// A BMP written byte by byte, for the depths and headers Qt's writer does not produce. Rows are
// padded to whole 32-bit words, so an odd width shows whether the padding is counted.
QByteArray handMade(int bits, int width, int height, quint32 compression = 0, int headerSize = 40)
{
    const bool core = headerSize == 12;
    const int colours = bits <= 8 ? 1 << bits : 0;
    const int masks = compression == 3 ? 12 : 0;
    const int used = (width * bits + 7) / 8;
    const int stride = (width * bits + 31) / 32 * 4;
    const int rows = std::abs(height);
    const quint32 offset = 14 + headerSize + masks + colours * (core ? 3 : 4);
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(offset + stride * rows) << quint32(0) << offset;
    if (core)
        s << quint32(12) << qint16(width) << qint16(height) << quint16(1) << quint16(bits);
    else
        s << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bits) << compression
          << quint32(stride * rows) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    if (masks)
        s << quint32(0xff0000) << quint32(0x00ff00) << quint32(0x0000ff);
    for (int i = 0; i < colours; ++i) {
        s << quint8(i * 53) << quint8(255 - i * 17) << quint8(i * 97);
        if (!core)
            s << quint8(0);
    }
    for (int y = 0; y < rows; ++y)
        for (int i = 0; i < stride; ++i)
            s << quint8(i < used ? y * 31 + i * 7 + 5 : 0);
    return bytes;
}

// An 8-bit run-length coded picture, 5 x 2: runs of two palette colours.
QByteArray runLengthCoded()
{
    QByteArray bytes = handMade(8, 5, 2);
    bytes.truncate(14 + 40 + 256 * 4);
    const QByteArray runs("\x03\x01\x02\x02\x00\x00\x05\x03\x00\x00\x00\x01", 12);
    bytes += runs;
    qToLittleEndian<quint32>(1, bytes.data() + 30);  // BI_RLE8
    qToLittleEndian<quint32>(quint32(runs.size()), bytes.data() + 34);
    return bytes;
}

QByteArray patched32(QByteArray bytes, int at, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

// The same picture with `gap` unused bytes between the headers and the pixels, the offset
// pointing past them.
QByteArray gapBeforePixels(QByteArray bytes, int gap)
{
    const quint32 offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
    bytes.insert(offset, QByteArray(gap, '\x55'));
    bytes = patched32(bytes, 10, offset + quint32(gap));
    return patched32(bytes, 2, quint32(bytes.size()));
}

// The same picture under a longer header (108 and 124 bytes: versions 4 and 5), the 40-byte
// header padded with zeros.
QByteArray longerHeader(QByteArray bytes, int size)
{
    bytes.insert(14 + 40, QByteArray(size - 40, '\0'));
    bytes = patched32(bytes, 14, quint32(size));
    bytes = patched32(bytes, 10, qFromLittleEndian<quint32>(bytes.constData() + 10) + quint32(size - 40));
    return patched32(bytes, 2, quint32(bytes.size()));
}

QByteArray garbage(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    bytes[0] = 'G';
    return bytes;
}

}  // namespace

class TestPictureLoad : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;

    QString inFolder(const QString& name) const { return folder_.path() + QStringLiteral("/image/") + name; }
    // Leaves the folder's file as a user or a broken disk would, or takes it away.
    void put(const QString& name, const QByteArray& bytes, bool present = true)
    {
        QFile::remove(inFolder(name));
        if (!present)
            return;
        QFile file(inFolder(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("image")));
        setProgramFolder(folder_.path());
        QVERIFY2(!shipped(QStringLiteral("mumain.bmp")).isEmpty(), "SUITE_DIR holds the drawn pictures");
    }

    // The copy inside the program is the very picture the build drew into the program folder.
    void builtInCopiesAreTheDrawnPictures()
    {
        const QDir drawn(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image"));
        const QStringList names = drawn.entryList({QStringLiteral("*.bmp")});
        QVERIFY(names.size() > 1);
        for (const QString& name : names) {
            const QImage copy = builtinPicture(QStringLiteral("\\image\\") + name);
            QVERIFY2(!copy.isNull(), qPrintable(name));
            QVERIFY2(samePixels(copy, QImage::fromData(shipped(name))), qPrintable(name));
        }
    }

    // Every picture the suite ships is read without Qt's image reader, pixel for pixel as that
    // reader reads it.
    void shippedPicturesDecodeWithoutQtsReader()
    {
        const QDir drawn(qEnvironmentVariable("SUITE_DIR") + QStringLiteral("/image"));
        for (const QString& name : drawn.entryList({QStringLiteral("*.bmp")})) {
            const QByteArray bytes = shipped(name);
            const QImage own = decodePlainBmp(bytes);
            QVERIFY2(!own.isNull(), qPrintable(name));
            QVERIFY2(samePixels(own, QImage::fromData(bytes, "BMP")), qPrintable(name));
        }
        QVERIFY(decodePlainBmp(handMade(8, 5, 3)).isNull());  // other kinds are Qt's
        QVERIFY(decodePlainBmp(handMade(24, 5, 3, 0, 12)).isNull());
    }

    void loadsWholeFilesElseTheBuiltInCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("expect");

        const QString menu = QStringLiteral("mumain.bmp");
        const QString fold = QStringLiteral("kairel-fold.bmp");
        const QString mine = QStringLiteral("mine.bmp");  // no built-in copy
        const QByteArray drawn = shipped(menu);
        const auto row = [](const char* tag, const QString& name, const QByteArray& bytes, Expect expect,
                            bool present = true) {
            QTest::newRow(tag) << name << bytes << present << int(expect);
        };
        const auto oneShort = [](const QByteArray& bytes) { return bytes.chopped(1); };
        using enum Expect;

        row("user's 24-bit picture", fold, bmpOf(replacement(QImage::Format_RGB32, 41, 17)), Own);
        row("user's 8-bit picture", fold, bmpOf(replacement(QImage::Format_Indexed8, 13, 9)), Own);
        row("user's 1-bit picture", fold, bmpOf(replacement(QImage::Format_Mono, 13, 9)), Own);
        row("user's 32-bit picture", fold, bmpOf(replacement(QImage::Format_ARGB32, 7, 5)), Own);
        row("4-bit", fold, handMade(4, 5, 3), Own);
        row("16-bit", fold, handMade(16, 3, 4), Own);
        row("24-bit rows top down", fold, handMade(24, 5, -3), Own);
        row("32-bit with colour masks", fold, handMade(32, 3, 2, 3), Own);
        row("24-bit one pixel wide", fold, handMade(24, 1, 4), Own);
        row("24-bit two pixels wide", fold, handMade(24, 2, 3), Own);
        row("24-bit with a gap before the pixels", fold, gapBeforePixels(handMade(24, 5, 3), 6), Own);
        row("24-bit under a version 4 header", fold, longerHeader(handMade(24, 3, 2), 108), Own);
        row("24-bit under a version 5 header", fold, longerHeader(handMade(24, 3, 2), 124), Own);
        row("old short header", fold, handMade(24, 5, 3, 0, 12), Own);
        row("run-length coded", fold, runLengthCoded(), Own);
        row("bytes after the last row", fold, handMade(24, 5, 3) + QByteArray(100, 'x'), Own);

        row("24-bit under a 56-byte header, which Qt refuses", menu, longerHeader(handMade(24, 1, 2), 56), BuiltIn);
        row("cut to half", menu, drawn.left(drawn.size() / 2), BuiltIn);
        row("cut by one byte", menu, oneShort(drawn), BuiltIn);
        row("cut to 5000 bytes", menu, drawn.left(5000), BuiltIn);
        row("cut inside the header", menu, drawn.left(30), BuiltIn);
        row("1-bit cut by one byte", fold, oneShort(handMade(1, 13, 9)), BuiltIn);
        row("4-bit cut by one byte", fold, oneShort(handMade(4, 5, 3)), BuiltIn);
        row("8-bit cut by one byte", fold, oneShort(handMade(8, 5, 3)), BuiltIn);
        row("16-bit cut by one byte", fold, oneShort(handMade(16, 3, 4)), BuiltIn);
        row("24-bit top down cut by one byte", fold, oneShort(handMade(24, 5, -3)), BuiltIn);
        row("32-bit masks cut by one byte", fold, oneShort(handMade(32, 3, 2, 3)), BuiltIn);
        row("old short header cut by one byte", fold, oneShort(handMade(24, 5, 3, 0, 12)), BuiltIn);
        row("more rows promised than stored", menu, patched32(drawn, 22, 401), BuiltIn);
        row("pixels said to start two rows later", menu, patched32(drawn, 10, 54 + 2 * 2100), BuiltIn);
        row("pixels said to start past the end", menu, patched32(drawn, 10, 0x7fffffff), BuiltIn);
        row("zero width", menu, patched32(drawn, 18, 0), BuiltIn);
        row("absurd height", menu, patched32(drawn, 22, 1000000), BuiltIn);
        row("no BM signature", menu, QByteArray("XX") + drawn.mid(2), BuiltIn);
        row("garbage", menu, garbage(5000), BuiltIn);
        row("empty file", menu, QByteArray(), BuiltIn);
        row("missing file", menu, QByteArray(), BuiltIn, false);

        row("unshipped, whole", mine, handMade(24, 5, 3), Own);
        row("unshipped, cut short", mine, drawn.left(5000), Null);
        row("unshipped, missing", mine, QByteArray(), Null, false);
    }

    void loadsWholeFilesElseTheBuiltInCopy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        QFETCH(int, expect);
        put(name, bytes, present);

        const QImage loaded = loadPicture(QStringLiteral("\\image\\") + name);
        switch (Expect(expect)) {
        case Expect::Own: {
            const QImage own = QImage::fromData(bytes, "BMP");
            QVERIFY(!own.isNull());
            QVERIFY(!samePixels(own, resource(name)));
            QCOMPARE(loaded.size(), own.size());
            QVERIFY(samePixels(loaded, own));
            break;
        }
        case Expect::BuiltIn:
            QVERIFY(!resource(name).isNull());
            QCOMPARE(loaded.size(), resource(name).size());
            QVERIFY(samePixels(loaded, resource(name)));
            break;
        case Expect::Null:
            QVERIFY(loaded.isNull());
            break;
        }
    }

    // The schedule window blends its picture over the screen behind it: a picture cut short
    // gives the built-in one there, the same every time, and the window its size.
    void translucentWindowShowsTheBuiltInCopy()
    {
        const QByteArray aa = shipped(QStringLiteral("aa.bmp"));
        put(QStringLiteral("aa.bmp"), aa.left(aa.size() / 2));
        const auto grey = [](const QRect& r) {
            QImage screen(r.size(), QImage::Format_RGB32);
            screen.fill(qRgb(90, 90, 90));
            return screen;
        };
        QImage expected(resource(QStringLiteral("aa.bmp")).size(), QImage::Format_RGB32);
        expected.fill(qRgb(90, 90, 90));
        blendPicture(expected, resource(QStringLiteral("aa.bmp")).convertToFormat(QImage::Format_RGB32), 128);

        for (int run = 0; run < 2; ++run) {
            const QRect schedule = places::Aa::Window;  // Kairel's schedule window, whose picture it is
            TranslucentWindow window(schedule.width(), schedule.height(), grey);
            window.loadPicture(QStringLiteral("\\image\\aa.bmp"));
            QCOMPARE(window.size(), expected.size());
            QVERIFY(samePixels(window.composed(), expected));
        }
    }

    // On a screen scaled to 150 % or 200 % the folder's sharp copy (name@2x.png) stands in,
    // carrying the ratio so it takes the place of the plain one; a sharp copy that is missing,
    // damaged or of the wrong size is passed over, and so is one beside the user's own picture.
    void sharpCopyOnScaledScreens_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("plain");  // shipped, user's, damaged
        QTest::addColumn<QString>("sharp");  // shipped, none, cut short, plain size
        QTest::addColumn<bool>("useSharp");
        QTest::newRow("100 %") << 1.0 << "shipped" << "shipped" << false;
        QTest::newRow("200 %") << 2.0 << "shipped" << "shipped" << true;
        QTest::newRow("150 %") << 1.5 << "shipped" << "shipped" << true;
        QTest::newRow("125 %") << 1.25 << "shipped" << "shipped" << true;
        QTest::newRow("300 %") << 3.0 << "shipped" << "shipped" << true;
        QTest::newRow("no sharp copy") << 2.0 << "shipped" << "none" << false;
        QTest::newRow("sharp copy cut short") << 2.0 << "shipped" << "cut short" << false;
        QTest::newRow("sharp copy of the plain size") << 2.0 << "shipped" << "plain size" << false;
        QTest::newRow("the user's own picture") << 2.0 << "user's" << "shipped" << false;
        QTest::newRow("damaged picture: built-in and sharp") << 2.0 << "damaged" << "shipped" << true;
    }

    void sharpCopyOnScaledScreens()
    {
        QFETCH(double, ratio);
        QFETCH(QString, plain);
        QFETCH(QString, sharp);
        QFETCH(bool, useSharp);
        const QString name = QStringLiteral("t-a-2.bmp");
        const QString sharpName = QStringLiteral("t-a-2@2x.png");
        const QByteArray drawn = shipped(name);
        const QByteArray drawnSharp = shipped(sharpName);
        QVERIFY2(!drawnSharp.isEmpty(), "the build draws a sharp copy of each picture");
        const QImage own = replacement(QImage::Format_RGB32, 41, 17);

        if (sharp == QLatin1String("none"))
            put(sharpName, {}, false);
        else if (sharp == QLatin1String("cut short"))
            put(sharpName, drawnSharp.left(drawnSharp.size() / 2));
        else if (sharp == QLatin1String("plain size"))
            put(sharpName, drawn);  // a picture of the plain size, not twice it
        else
            put(sharpName, drawnSharp);
        if (plain == QLatin1String("user's"))
            put(name, bmpOf(own));
        else if (plain == QLatin1String("damaged"))
            put(name, drawn.left(drawn.size() / 2));
        else
            put(name, drawn);

        const QImage loaded = loadPicture(QStringLiteral("\\image\\") + name, ratio);
        const QImage shown = plain == QLatin1String("user's") ? own : resource(name);
        // Always the place of the plain picture on the screen.
        QCOMPARE(loaded.deviceIndependentSize().toSize(), shown.size());
        if (!useSharp) {
            QCOMPARE(loaded.devicePixelRatio(), 1.0);
            QVERIFY(samePixels(loaded, shown));
            return;
        }
        const QImage sharpDrawn = QImage::fromData(drawnSharp, "PNG");
        if (ratio >= 2) {
            QCOMPARE(loaded.devicePixelRatio(), 2.0);
            QVERIFY(samePixels(loaded, sharpDrawn));
        } else {
            // Brought smoothly to the screen's own pixels.
            QCOMPARE(loaded.width(), qRound(shown.width() * ratio));
            QCOMPARE(loaded.height(), qRound(shown.height() * ratio));
            QVERIFY(qAbs(loaded.devicePixelRatio() - ratio) < 0.01);
        }
    }

    // A picture control shows the built-in copy for a damaged file, then the user's file once
    // it is replaced by a whole one.
    void pictureFollowsTheFile()
    {
        const QByteArray menu = shipped(QStringLiteral("mumain.bmp"));
        const QString path = QStringLiteral("\\image\\mumain.bmp");
        Picture picture(nullptr);

        put(QStringLiteral("mumain.bmp"), menu.left(5000));
        picture.load(path);
        QVERIFY(samePixels(picture.pixmap().toImage(), resource(QStringLiteral("mumain.bmp"))));

        const QImage own = replacement(QImage::Format_RGB32, 41, 17);
        put(QStringLiteral("mumain.bmp"), bmpOf(own));
        picture.load(path);
        QVERIFY(samePixels(picture.pixmap().toImage(), own));

        put(QStringLiteral("mumain.bmp"), QByteArray(), false);
        picture.load(path);
        QVERIFY(samePixels(picture.pixmap().toImage(), resource(QStringLiteral("mumain.bmp"))));
    }

    // A control's pictures stay decoded while it lives, shared with any control showing them
    // too; once it is gone (a closed splash or screen) they are not kept: the next control
    // decodes the picture afresh, and one still showing it keeps its own copy.
    void picturesGoWithTheirControl()
    {
        put(QStringLiteral("mumain.bmp"), shipped(QStringLiteral("mumain.bmp")));
        const QString path = QStringLiteral("\\image\\mumain.bmp");
        auto first = std::make_unique<Picture>(nullptr);
        first->load(path);
        Picture second(nullptr);
        second.load(path);
        QCOMPARE(second.pixmap().cacheKey(), first->pixmap().cacheKey());  // decoded once
        const QImage shown = first->pixmap().toImage();
        QVERIFY(!shown.isNull());
        first.reset();
        QVERIFY(samePixels(second.pixmap().toImage(), shown));
        Picture third(nullptr);
        third.load(path);
        QVERIFY(third.pixmap().cacheKey() != second.pixmap().cacheKey());
        QVERIFY(samePixels(third.pixmap().toImage(), shown));
    }

    // Read when first shown: nothing decoded while its window stays hidden, the picture (the
    // file as it is then) once the window shows, and loaded() once; shown already, at once.
    void pictureReadWhenFirstShown()
    {
        put(QStringLiteral("mumain.bmp"), shipped(QStringLiteral("mumain.bmp")));
        QWidget window;
        auto* picture = new Picture(&window);
        QSignalSpy loaded(picture, &Picture::loaded);
        picture->loadWhenShown(QStringLiteral("\\image\\mumain.bmp"));
        QVERIFY(picture->pixmap().isNull());
        QCOMPARE(picture->loadedPath(), QStringLiteral("\\image\\mumain.bmp"));
        const QImage own = replacement(QImage::Format_RGB32, 41, 17);
        put(QStringLiteral("mumain.bmp"), bmpOf(own));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(loaded.count(), 1);
        QVERIFY(samePixels(picture->pixmap().toImage(), own));
        window.hide();
        window.show();
        QCOMPARE(loaded.count(), 1);  // not read again

        picture->loadWhenShown(QStringLiteral("\\image\\mumain.bmp"));  // visible: read now
        QCOMPARE(loaded.count(), 2);
        QVERIFY(!picture->pixmap().isNull());
    }
};

QTEST_MAIN(TestPictureLoad)
#include "tst_pictureload.moc"
