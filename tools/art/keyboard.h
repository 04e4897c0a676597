#pragma once
// A drawn keyboard with the two-set Hangul layout, for menus and the position drills.
#include "tools/art/picture.h"

class QPainter;

namespace suite::art {

// Keys fill the item's rect inside its case; the keys whose labels are in `marked`
// are drawn in the accent colour.
void drawKeyboard(QPainter &painter, const Item &keyboard);

}  // namespace suite::art
