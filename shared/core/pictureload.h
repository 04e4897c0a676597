#pragma once
#include <QImage>
#include <QString>

namespace suite {

// A picture of the program folder, e.g. "\image\mumain.bmp". The folder's file is the user's to
// replace and is used whenever it decodes whole. One that is missing, cut short or no picture
// at all gives the suite's built-in copy of the same picture instead, never stray pixels; a path
// the suite does not ship then gives a null image.
//
// ratio: the device pixels to a picture pixel where the picture is shown (a widget's
// devicePixelRatioF()). Above 1, the folder's sharp copy "<name>@2x.png", drawn by the build at
// twice the size, stands in when it is whole and twice the size: scaled down smoothly for a
// ratio under 2, the image carries the ratio, so it takes the same place on the screen. A sharp
// copy stands only for the picture the suite ships: a picture the user replaced is theirs, and is
// shown as it is, only enlarged.
QImage loadPicture(const QString& relativePath, qreal ratio = 1);

// The copy of a picture the programs carry inside them, drawn by the build like the folder's
// own; null for a path the suite does not ship.
QImage builtinPicture(const QString& relativePath);

// A BMP file's bytes decoded, or a null image when the file does not hold every byte its
// headers promise (bmpComplete) or does not decode.
QImage decodeBmp(const QByteArray& bytes);

}  // namespace suite
