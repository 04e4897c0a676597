#pragma once
#include <QByteArray>
#include <QImage>

namespace suite {

// Whether a BMP file holds every byte its headers promise: the "BM" signature, a known header,
// sane sizes, then the masks, the palette and every row of pixels. Qt's decoder leaves the
// rows of a file cut short as they happened to be in memory, so a BMP is decoded only once
// this holds. Run-length coded pixels have no fixed length: those are left to the decoder.
bool bmpComplete(const QByteArray& file);

// A complete, uncompressed 24-bit BMP (the kind every picture of the suite is), decoded here
// as Qt's own reader decodes it; a null image for any other kind, which is left to Qt. Qt's
// reader, on its first use in a program, looks through every image plugin installed, which
// the first window of a program should not wait for.
QImage decodePlainBmp(const QByteArray& file);

}  // namespace suite
