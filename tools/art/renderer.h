#pragma once
// Draws a picture: its background, then its items in order, then keeps its crop.
#include "tools/art/picture.h"

#include <QImage>
#include <QStringList>

namespace suite::art {

struct Rendered {
    QImage image;          // opaque, 8 bits a channel (with alpha when drawn transparent)
    QStringList warnings;  // words set smaller than asked, or replaced by a stand-in
    QString error;         // words that fit their box at no legible size
};

// transparent: a picture without a background starts see-through instead of white (icons).
// scale: device pixels to a picture pixel. At 2 the same items are laid out exactly as at 1
// (the same lines of words, the same boxes) and drawn with twice the detail, for screens at
// 200 % and 150 %; the image then carries that ratio.
Rendered render(const Picture &picture, bool transparent = false, int scale = 1);

}  // namespace suite::art
