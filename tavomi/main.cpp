// Tavomi, the typing tutor: wires the real services and starts with the splash.
#include "shared/core/firstwindow.h"
#include "shared/core/platform.h"
#include "shared/core/tickrates.h"
#include "shared/services/programwiring.h"
#include "tavomi/drills/keymarkdelay.h"
#include "tavomi/menu/muloag.h"
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tavomi/records/recordwriter.h"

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
    std::unique_ptr<suite::tavomi::RecordWriter> records;
    std::unique_ptr<suite::tavomi::mumain> menu;
    auto* splash = new suite::tavomi::muloag(services, [&] {
        // The records open on their own thread when a mode first opens, so start-up never waits for
        // them and the menu at rest holds no database.
        records = std::make_unique<suite::tavomi::RecordWriter>(suite::tavomi::recordsPath(), nullptr,
                                                                suite::tavomi::RecordWriter::Opening::WhenNeeded);
        QObject::connect(records.get(), &suite::tavomi::RecordWriter::trouble, &app,
                         [&services](const QString& message) {
                             services.dialogs.message(message, QStringLiteral("타자 기록"), suite::Dialogs::Buttons::Ok,
                                                      suite::Dialogs::Icon::Warning);
                         }, Qt::QueuedConnection);
        menu = std::make_unique<suite::tavomi::mumain>(services, suite::tavomi::createScreen,
                                                       suite::primaryScreenPixels(), records.get());
        menu->showMenu();
    });
    suite::showFirstWindow(*splash);
    const int code = app.exec();
    menu.reset();
    records.reset();  // what is queued is written first
    return code;
}
