// Portavo, the launcher a user starts first: wires the real dialogs and program start. On a
// machine marked as prepared it hands over to Kairel at once and shows nothing.
#include "portavo/form1.h"
#include "shared/core/koreanui.h"
#include "shared/core/platform.h"
#include "shared/services/realservices.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!suite::prepareDesktop())  // XWayland in a Wayland session; no display: said, and ended
        return suite::NoDisplayExit;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);  // the program ends by finish and exit
    suite::installKoreanUi(app);

    suite::QtDialogs dialogs;
    suite::ProcessPrograms programs;
    suite::portavo::Form1 form1(dialogs, programs);
    if (form1.handedOver())
        return 0;
    return app.exec();
}
