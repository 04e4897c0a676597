// Kairel's splash: the picture and start sound shown before the main window opens.
#pragma once
#include "shared/core/services.h"
#include "shared/core/splashwindow.h"

namespace suite::kairel {

// The splash shown each time the main window opens: its picture and the start sound for 2.5 s,
// then it unloads and the main window shows.
class Form6 : public SplashWindow {
    Q_OBJECT
public:
    Form6(Services& services, std::function<void()> showMainWindow);
};

}  // namespace suite::kairel
