#pragma once
#include <QImage>
#include <QRect>

namespace suite {

// Reads a rectangle of the X root window, in the X server's own pixels, straight from the
// server: one request for just those pixels. (Qt 6.4's screen grab fetches the whole screen
// and cuts the rectangle out of it, megabytes for every call.) The rectangle must lie on the
// root window. A null image when the program does not run on X, the server refuses, or its
// pixels are not 32-bit RGB in the usual order: the caller then asks Qt.
QImage grabRootPixels(const QRect& native);

// Whether the program's X server is XWayland, a rootless server inside a Wayland session: its
// root window is black, whatever the screen shows. Asked of the server once.
bool xServerIsXWayland();

}  // namespace suite
