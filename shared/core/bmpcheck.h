#pragma once
#include <QByteArray>

namespace suite {

// Whether a BMP file holds every byte its headers promise: the "BM" signature, a known header,
// sane sizes, then the masks, the palette and every row of pixels. Qt's decoder leaves the
// rows of a file cut short as they happened to be in memory, so a BMP is decoded only once
// this holds. Run-length coded pixels have no fixed length: those are left to the decoder.
bool bmpComplete(const QByteArray& file);

}  // namespace suite
