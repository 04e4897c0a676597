#pragma once
// Tavomi's splash (muloag): the title picture shown while the program starts.
#include "shared/core/services.h"
#include "shared/core/splashwindow.h"

namespace suite::tavomi {

// The splash: the title picture and the start sound for 2.5 s, then the main menu.
class muloag : public SplashWindow {
    Q_OBJECT
public:
    muloag(Services& services, std::function<void()> showMainMenu);
};

}  // namespace suite::tavomi
