#include "shared/services/programwiring.h"

#include "shared/core/koreanui.h"
#include "shared/services/heaptrim.h"

#include <QApplication>
#include <QScreen>

namespace suite {

void prepareApplication(QApplication& app)
{
    app.setQuitOnLastWindowClosed(false);
    installKoreanUi(app);
    new HeapTrim(&app);  // the start-up burst's freed pages go back to the system
    if (qEnvironmentVariableIntValue("TAVOMI_FRAME_STATS") == 1)
        CharacterWindow::printFrameCosts();  // the benchmark's view of what each frame of the character costs
}

QSize primaryScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

RealServiceSet::RealServiceSet()
    : services_{character_, audio_, dialogs_, clock_, random_, programs_}
{
}

}  // namespace suite
