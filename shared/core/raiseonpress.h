#pragma once
class QWidget;

namespace suite {

// Brings the window in front of the others whenever a mouse button is pressed anywhere in it,
// as a window manager does; a bare X server never raises a window by itself.
void raiseOnPress(QWidget& window);

}  // namespace suite
