#include "shared/core/bmpcheck.h"

#include <QtEndian>
#include <algorithm>

namespace suite {
namespace {

constexpr qint64 FileHeaderSize = 14;
constexpr qint64 CoreHeaderSize = 12;  // the old OS/2 header: 16-bit sizes, 3-byte palette entries
constexpr qint64 InfoHeaderSize = 40;
// Neither side of a picture goes beyond this; a larger one is a broken header.
constexpr qint64 MaxSide = 32767;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

quint16 u16(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qint64 at) { return qFromLittleEndian<quint32>(b.constData() + at); }

struct Header {
    qint64 width = 0;
    qint64 height = 0;  // negative: rows stored top down
    int planes = 0;
    int bits = 0;
    quint32 compression = Rgb;
    qint64 colorsUsed = 0;
    qint64 paletteEntry = 4;
    qint64 masks = 0;  // bytes of colour masks after a plain info header
};

bool knownHeaderSize(qint64 size)
{
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 || size == 108 ||
           size == 124;
}

Header readHeader(const QByteArray& file, qint64 size)
{
    Header h;
    const qint64 at = FileHeaderSize + 4;
    if (size == CoreHeaderSize) {
        h.width = qint16(u16(file, at));
        h.height = qint16(u16(file, at + 2));
        h.planes = u16(file, at + 4);
        h.bits = u16(file, at + 6);
        h.paletteEntry = 3;
        return h;
    }
    h.width = qint32(u32(file, at));
    h.height = qint32(u32(file, at + 4));
    h.planes = u16(file, at + 8);
    h.bits = u16(file, at + 10);
    h.compression = u32(file, at + 12);
    h.colorsUsed = u32(file, at + 28);
    if (size == InfoHeaderSize && h.compression == BitFields)
        h.masks = 12;
    else if (size == InfoHeaderSize && h.compression == AlphaBitFields)
        h.masks = 16;
    return h;
}

bool bitsFitCompression(const Header& h)
{
    switch (h.compression) {
    case Rgb:
        return h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32;
    case BitFields:
    case AlphaBitFields:
        return h.bits == 16 || h.bits == 32;
    case Rle8:
        return h.bits == 8 && h.height > 0;
    case Rle4:
        return h.bits == 4 && h.height > 0;
    default:
        return false;  // JPEG or PNG inside a BMP, or an unknown code
    }
}

}  // namespace

bool bmpComplete(const QByteArray& file)
{
    const qint64 fileSize = file.size();
    if (fileSize < FileHeaderSize + 4 || !file.startsWith("BM"))
        return false;
    const qint64 pixelOffset = u32(file, 10);
    const qint64 headerSize = u32(file, FileHeaderSize);
    if (!knownHeaderSize(headerSize) || fileSize < FileHeaderSize + headerSize)
        return false;

    const Header h = readHeader(file, headerSize);
    if (h.planes != 1 || !bitsFitCompression(h))
        return false;
    if (h.width <= 0 || h.width > MaxSide || h.height == 0 || h.height < -MaxSide || h.height > MaxSide)
        return false;

    qint64 paletteEntries = 0;
    if (h.bits <= 8) {
        paletteEntries = h.colorsUsed != 0 ? h.colorsUsed : qint64(1) << h.bits;
        if (paletteEntries > 256)
            return false;
    }
    const qint64 headersEnd = FileHeaderSize + headerSize + h.masks + paletteEntries * h.paletteEntry;
    // Whether a decoder starts the rows at the offset or right after the palette, they must fit.
    const qint64 pixelsStart = std::max(pixelOffset, headersEnd);
    if (h.compression == Rle8 || h.compression == Rle4)
        return pixelsStart < fileSize;
    const qint64 stride = (h.width * h.bits + 31) / 32 * 4;
    const qint64 rows = h.height < 0 ? -h.height : h.height;
    return fileSize >= pixelsStart + stride * rows;
}

QImage decodePlainBmp(const QByteArray& file)
{
    if (!bmpComplete(file))
        return {};
    const qint64 headerSize = u32(file, FileHeaderSize);
    const Header h = readHeader(file, headerSize);
    // The headers Qt reads too (it refuses the rare 52- and 56-byte ones).
    if (headerSize != InfoHeaderSize && headerSize != 108 && headerSize != 124)
        return {};
    if (h.bits != 24 || h.compression != Rgb)
        return {};
    // Rows start at the offset the file header gives; an offset inside the headers is odd
    // enough to leave to Qt.
    const qint64 pixelOffset = u32(file, 10);
    if (pixelOffset < FileHeaderSize + headerSize)
        return {};
    // bmpComplete has seen every row of them in the file.
    const qint64 stride = (h.width * 3 + 3) / 4 * 4;
    const qint64 rows = h.height < 0 ? -h.height : h.height;

    QImage image(int(h.width), int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};  // no memory for it
    const auto* pixels = reinterpret_cast<const uchar*>(file.constData()) + pixelOffset;
    for (qint64 row = 0; row < rows; ++row) {
        const uchar* from = pixels + row * stride;
        // Rows run from the bottom up, unless the height is negative.
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(int(h.height < 0 ? row : rows - 1 - row)));
        for (qint64 x = 0; x < h.width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}

}  // namespace suite
