/*
 * Turns a drag offset in twips into the pixel shift of the stored capture, the screen strips it
 * newly uncovers, and the window's new corner.
 */
#include "shared/core/translucent/dragstep.h"

#include "shared/core/twips.h"

namespace suite {

DragStep dragStep(const QPoint& d, const QRect& window)
{
    const int dx = d.x();
    const int dy = d.y();
    const int left = window.x();
    const int top = window.y();
    const int width = window.width();
    const int height = window.height();
    DragStep step;
    step.shift = {px(dx), px(dy)};
    // Moving right by 150 twips (10 px) uncovers the copy's right 10 pixels, read from just beyond
    // the window's old right edge.
    if (dx > 0)
        step.strips.push_back({QRect(px(width - dx), 0, px(dx), px(height)), {px(left + width), px(dy + top)}});
    else if (dx < 0)
        step.strips.push_back({QRect(0, 0, px(-dx), px(height)), {px(dx + left), px(dy + top)}});
    if (dy > 0)
        step.strips.push_back({QRect(0, px(height - dy), px(width), px(dy)), {px(dx + left), px(height + top)}});
    else if (dy < 0)
        step.strips.push_back({QRect(0, 0, px(width), px(-dy)), {px(dx + left), px(dy + top)}});
    step.moveTo = {left + dx, top + dy};
    return step;
}

}  // namespace suite
