#pragma once
#include <QImage>

namespace suite {

// The picture's colour key: pixels of this colour leave the screen as it is.
constexpr QRgb Magenta = 0xff00ff;

// Lays picture over screen at level (0 to 255) of its strength, pixel by pixel from the top
// left corner, where both images have pixels; screen is changed in place.
void blendPicture(QImage& screen, const QImage& picture, int level, QRgb key = Magenta);

// The picture with every pixel of the key colour made clear, the rest as it is: for a desktop
// that shows what lies behind a window's clear pixels.
QImage withKeyClear(const QImage& picture, QRgb key = Magenta);

}  // namespace suite
