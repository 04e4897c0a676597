#pragma once
// Draws a picture: its background, then its items in order, then keeps its crop.
#include "picture.h"

#include <QImage>
#include <QStringList>

namespace suite::art {

struct Rendered {
    QImage image;          // opaque, 8 bits a channel (with alpha when drawn transparent)
    QStringList warnings;  // words set smaller than asked, or replaced by a stand-in
    QString error;         // words that fit their box at no legible size
};

// transparent: a picture without a background starts see-through instead of white (icons).
Rendered render(const Picture &picture, bool transparent = false);

}  // namespace suite::art
