// Kairel, the clock with ten alarms: wires the real services and starts with the main window
// hidden, the character and its menu bubble on the desktop.
#include "kairel/form1.h"
#include "shared/core/platform.h"
#include "shared/services/programwiring.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!suite::prepareDesktop())  // XWayland in a Wayland session; no display: said, and ended
        return suite::NoDisplayExit;
    // The clock repaints a few digits every second. Over X, a shared-memory repaint costs a
    // completion event and a second wake-up each time, more than sending those few pixels.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    suite::prepareApplication(app);
    suite::RealServiceSet real;
    suite::kairel::Form1 form1(real.services(), suite::primaryScreenPixels());
    return app.exec();
}
