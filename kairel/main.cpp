// Kairel, the clock with ten alarms: wires the real services and starts with the main window
// hidden, the character and its menu bubble on the desktop.
#include "character/characterwindow.h"
#include "deferredaudio.h"
#include "form1.h"
#include "koreanui.h"
#include "platform.h"
#include "realservices.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    if (!suite::prepareDesktop())  // XWayland in a Wayland session; no display: said, and ended
        return suite::NoDisplayExit;
    // The clock repaints a few digits every second. Over X, a shared-memory repaint costs a
    // completion event and a second wake-up each time, more than sending those few pixels.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the program ends by its own menus
    suite::installKoreanUi(app);
    if (qEnvironmentVariableIntValue("TAVOMI_FRAME_STATS") == 1)
        suite::CharacterWindow::printFrameCosts();  // the benchmark's view of what each frame of the character costs

    // SDL, FluidSynth and espeak-ng load when first heard, after the first window shows.
    suite::DeferredAudio audio;
    suite::CharacterWindow character(audio);
    suite::QtDialogs dialogs;
    suite::SystemClock clock;
    suite::StdRandom random;
    suite::ProcessPrograms programs;
    suite::Services services{character, audio, dialogs, clock, random, programs};

    const QScreen* screen = QGuiApplication::primaryScreen();
    suite::kairel::Form1 form1(services, screen ? screen->geometry().size() : QSize(1024, 768));
    return app.exec();
}
