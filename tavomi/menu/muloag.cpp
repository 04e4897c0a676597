// Tavomi's splash (muloag): the title picture shown while the program starts.
#include "tavomi/menu/muloag.h"

namespace suite::tavomi {

muloag::muloag(Services& services, std::function<void()> showMainMenu)
    : SplashWindow(services.sound, 4500, 2985, QStringLiteral("\\image\\splash.bmp"), std::move(showMainMenu))
{
}

}  // namespace suite::tavomi
