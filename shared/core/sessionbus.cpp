/*
 * Decides whether the process should get a session bus address that fails at once, and applies it.
 * sessionBusOverride reads only the environment it is handed; keepSessionBusFromStarting passes
 * the process's own and sets the variable only for a non-empty answer.
 */
#include "shared/core/sessionbus.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace suite {

QByteArray sessionBusOverride(const QProcessEnvironment& environment)
{
    if (!environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty())
        return {};
    // Where libdbus looks when no address is given: the user's own bus socket.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    struct stat bus {};
    // A missing bus, a non-socket or a socket owned by another user counts as no bus.
    if (!runtime.isEmpty() && ::stat(QFile::encodeName(runtime + QStringLiteral("/bus")).constData(), &bus) == 0
        && S_ISSOCK(bus.st_mode) && bus.st_uid == ::getuid())
        return {};
    return "disabled:";
}

void keepSessionBusFromStarting()
{
    const QByteArray address = sessionBusOverride(QProcessEnvironment::systemEnvironment());
    if (!address.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

}  // namespace suite
