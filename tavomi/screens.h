#pragma once
#include "mumain.h"

namespace suite::tavomi {

// Builds each mode's window for the main menu.
ModeScreen* createScreen(Screen screen, mumain& menu);

}  // namespace suite::tavomi
