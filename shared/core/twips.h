#pragma once
#include <QRect>

namespace suite {

// Layouts are given in twips, 15 to the pixel.
constexpr int TwipsPerPixel = 15;
constexpr int px(int twips) { return twips / TwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
// A place of the tables (places/*.h), given in twips.
inline QRect twipsRect(const QRect& twips) { return twipsRect(twips.x(), twips.y(), twips.width(), twips.height()); }

}  // namespace suite
