// Tavomi, the typing tutor: wires the real services and starts with the splash.
#include "shared/core/firstwindow.h"
#include "shared/core/platform.h"
#include "shared/core/tickrates.h"
#include "shared/services/programwiring.h"
#include "tavomi/drills/keymarkdelay.h"
#include "tavomi/menu/muloag.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    if (!suite::prepareDesktop())  // XWayland in a Wayland session; no display: said, and ended
        return suite::NoDisplayExit;
    QApplication app(argc, argv);
    suite::prepareApplication(app);
    if (qEnvironmentVariableIntValue("TAVOMI_TICK_STATS") == 1)
        suite::printTickRates();  // the benchmark's view of how regularly the timers tick
    if (qEnvironmentVariableIntValue("TAVOMI_KEY_STATS") == 1)
        suite::tavomi::printKeyToMarkDelays();  // and of how soon a typed key shows in a drill's marks

    suite::RealServiceSet real;
    suite::Services& services = real.services();
    std::unique_ptr<suite::tavomi::mumain> menu;
    auto* splash = new suite::tavomi::muloag(services, [&] {
        menu = std::make_unique<suite::tavomi::mumain>(services, suite::tavomi::createScreen,
                                                       suite::primaryScreenPixels());
        menu->showMenu();
    });
    suite::showFirstWindow(*splash);
    const int code = app.exec();
    menu.reset();
    return code;
}
