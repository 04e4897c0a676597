#pragma once
// Draws a picture: its background, then its items in order, then keeps its crop.
#include "picture.h"

#include <QImage>
#include <QStringList>

namespace suite::art {

struct Rendered {
    QImage image;          // opaque, 8 bits a channel
    QStringList warnings;  // words set smaller than asked, or replaced by a stand-in
    QString error;         // words that fit their box at no legible size
};

Rendered render(const Picture &picture);

}  // namespace suite::art
