#pragma once
// The table that builds each mode's screen for the main menu.
#include "tavomi/screen/screenhost.h"

namespace suite::tavomi {

// Builds each mode's window for the main menu.
ModeScreen* createScreen(Screen screen, ScreenHost& menu);

}  // namespace suite::tavomi
