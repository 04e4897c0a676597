// Kairel's splash, shown for 2.5 s with the start sound before the main window opens.
#include "kairel/form6.h"

#include "places/kairel_places.h"

#include <QPalette>

namespace suite::kairel {

Form6::Form6(Services& services, std::function<void()> showMainWindow)
    : SplashWindow(services.sound, places::KairelSplash::Window.width(), places::KairelSplash::Window.height(),
                   QStringLiteral("\\image\\kairel-splash.bmp"),
                   std::move(showMainWindow))
{
    // The window is a pixel wider than its picture: that column takes the picture's edge colour.
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0x2a, 0x74, 0x86));
    setPalette(back);
    setAutoFillBackground(true);
}

}  // namespace suite::kairel
