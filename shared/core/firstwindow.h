#pragma once
#include <QWidget>

namespace suite {

// Shows a program's first window so that it maps before its child widgets are shown. Showing a
// child is what first asks Qt's accessibility bridge about a widget; the bridge then connects to
// the session bus (on a desktop without one, dbus-launch is tried first), which holds up the
// window's map by milliseconds. Shown after the map, the children still take part in the
// window's first paint. Children hidden on purpose stay hidden.
void showFirstWindow(QWidget& window);

}  // namespace suite
