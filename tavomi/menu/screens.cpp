// The table that builds each mode's screen for the main menu.
#include "tavomi/menu/screens.h"

#include "tavomi/acidrain/form1.h"
#include "tavomi/drills/form10.h"
#include "tavomi/drills/form11.h"
#include "tavomi/drills/form3.h"
#include "tavomi/drills/form4.h"
#include "tavomi/drills/form5.h"
#include "tavomi/drills/form6.h"
#include "tavomi/race/form9.h"
#include "tavomi/war/form7.h"
#include "tavomi/wordcatch/form8.h"

namespace suite::tavomi {

// Builds a new window for the chosen mode on the given menu host; mumain keeps the result in a
// QPointer slot per mode and deletes it in its destructor.
ModeScreen* createScreen(Screen screen, ScreenHost& menu)
{
    // Each listed mode gets its own class, so each call creates a fresh window.
    switch (screen) {
    case Screen::Form1: return new Form1(menu);
    case Screen::Form3: return new Form3(menu);
    case Screen::Form4: return new Form4(menu);
    case Screen::Form5: return new Form5(menu);
    case Screen::Form6: return new Form6(menu);
    case Screen::Form7: return new Form7(menu);
    case Screen::Form8: return new Form8(menu);
    case Screen::Form9: return new Form9(menu);
    case Screen::Form10: return new Form10(menu);
    case Screen::Form11: return new Form11(menu);
    }
    // Any other Screen value yields nullptr, and openScreen then returns nullptr without showing
    // anything.
    return nullptr;
}

}  // namespace suite::tavomi
