// Tavomi, the typing tutor: wires the real services and starts with the splash.
#include "character/characterwindow.h"
#include "deferredaudio.h"
#include "firstwindow.h"
#include "keymarkdelay.h"
#include "koreanui.h"
#include "platform.h"
#include "muloag.h"
#include "mumain.h"
#include "realservices.h"
#include "screens.h"
#include "tickrates.h"

#include <QApplication>
#include <QScreen>
#include <memory>

int main(int argc, char* argv[])
{
    if (!suite::prepareDesktop())  // XWayland in a Wayland session; no display: said, and ended
        return suite::NoDisplayExit;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the program ends by its own menus
    suite::installKoreanUi(app);
    if (qEnvironmentVariableIntValue("TAVOMI_TICK_STATS") == 1)
        suite::printTickRates();  // the benchmark's view of how regularly the timers tick
    if (qEnvironmentVariableIntValue("TAVOMI_FRAME_STATS") == 1)
        suite::CharacterWindow::printFrameCosts();  // and of what each frame of the character costs
    if (qEnvironmentVariableIntValue("TAVOMI_KEY_STATS") == 1)
        suite::tavomi::printKeyToMarkDelays();  // and of how soon a typed key shows in a drill's marks

    // SDL, FluidSynth and espeak-ng load when first heard, after the first window shows.
    suite::DeferredAudio audio;
    suite::CharacterWindow character(audio);
    suite::QtDialogs dialogs;
    suite::SystemClock clock;
    suite::StdRandom random;
    suite::ProcessPrograms programs;
    suite::Services services{character, audio, dialogs, clock, random, programs};

    std::unique_ptr<suite::tavomi::mumain> menu;
    auto* splash = new suite::tavomi::muloag(services, [&] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        menu = std::make_unique<suite::tavomi::mumain>(services, suite::tavomi::createScreen,
                                                       screen ? screen->geometry().size() : QSize(1024, 768));
        menu->showMenu();
    });
    suite::showFirstWindow(*splash);
    const int code = app.exec();
    menu.reset();
    return code;
}
