#pragma once
class QRect;
class QSize;
class QWidget;

namespace suite {

// Every screen is a fixed-size borderless window, centred on the screen and kept out of the
// task bar; its size comes in twips.
void setupScreenWindow(QWidget& window, int widthTwips, int heightTwips);

// Where a window of `size` lies centred over `over`, kept inside `room` (a screen's available
// area) where it fits; a window larger than the room starts at its top left.
QRect centredOver(const QRect& over, const QSize& size, const QRect& room);
// Moves a new window of its own (not yet shown) over another window of the program, on that
// window's screen, rather than where the window manager puts a new window.
void placeOver(QWidget& window, const QWidget& over);

}  // namespace suite
