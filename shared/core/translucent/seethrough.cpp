/*
 * Reads Qt's platform name: any Wayland platform counts as composing, and so does xcb when its
 * server is XWayland.
 */
#include "shared/core/translucent/seethrough.h"

#include "shared/core/translucent/rootgrab.h"

#include <QGuiApplication>

namespace suite {

bool desktopComposesWindows()
{
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    return platform == QLatin1String("xcb") && xServerIsXWayland();
}

}  // namespace suite
