#pragma once
#include <QByteArray>
#include <QProcessEnvironment>

namespace suite {

// Qt's accessibility bridge looks for the session bus as a program starts. Where there is none,
// libdbus would start one through dbus-launch for the X display, and that daemon stays behind
// after the program ends, one more for every start. A session that has a bus (its address in the
// environment, or the user's bus socket in XDG_RUNTIME_DIR) is left as it is, so screen readers
// reach the programs there.

// The value for DBUS_SESSION_BUS_ADDRESS: "disabled:", an address of no transport, which fails
// without starting anything, where no bus is there; empty where the environment stands.
QByteArray sessionBusOverride(const QProcessEnvironment& environment);

// Applies it to this process, before QApplication is made.
void keepSessionBusFromStarting();

}  // namespace suite
