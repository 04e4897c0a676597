#pragma once
#include <QPoint>
#include <QRect>
#include <vector>

namespace suite {

// What one drag step of a translucent window copies. Its stored copy of the screen behind it
// is shifted by its own content, and only the strips the move uncovers (one across, one down)
// come from the screen, since the screen under the window shows the window itself.
struct DragStep {
    struct Strip {
        QRect into;   // in the stored copy, pixels
        QPoint from;  // on the screen, pixels
    };
    QPoint shift;  // the stored copy's pixel at (x + shift.x, y + shift.y) moves to (x, y)
    std::vector<Strip> strips;
    QPoint moveTo;  // the window's new top left corner, twips
};

// d: the mouse's move since the button went down, rounded, in twips; window: the window's
// place and size in twips (a borderless window: its inner size is its size).
DragStep dragStep(const QPoint& d, const QRect& window);

}  // namespace suite
