// Controls a window keeps beyond its own edge, where no one can see them.
#pragma once
class QWidget;

namespace suite {

// Marks a control that lies beyond its window's edge for good (the launcher's dialogue line and
// its boxes, below the window): the program goes on using it, but assistive technology is told
// it is not showing, as for a hidden control, so a screen reader neither reads nor lists what no
// one sees.
void keepOutOfSight(QWidget& control);

}  // namespace suite
