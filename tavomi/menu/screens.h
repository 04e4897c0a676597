#pragma once
#include "mumain.h"

namespace suite::tavomi {

// Builds each mode's window for the main menu.
ModeScreen* createScreen(Screen screen, ScreenHost& menu);

}  // namespace suite::tavomi
