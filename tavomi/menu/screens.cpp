// The table that builds each mode's screen for the main menu.
#include "screens.h"

#include "form1.h"
#include "form10.h"
#include "form11.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form9.h"
#include "modescreen.h"

namespace suite::tavomi {
namespace {

// The modes whose own screens are still to come: their picture and the way back home.
ModeScreen::Layout modeLayout(Screen screen)
{
    const QRect back(9000, 5280, 855, 735);
    const QRect wideBack(9000, 5280, 975, 735);
    using O = ReturnOrder;
    switch (screen) {
    case Screen::Form7: return {QStringLiteral("전쟁"), 10500, 6000, QStringLiteral("\\image\\form7.bmp"), back, O::MenuUnloadStop, true};
    case Screen::Form8: return {QStringLiteral("단어 잡기"), 10500, 6000, QStringLiteral("\\image\\form8.bmp"), wideBack, O::StopMenuUnload, false};
    default: break;
    }
    return {};
}

}  // namespace

ModeScreen* createScreen(Screen screen, ScreenHost& menu)
{
    switch (screen) {
    case Screen::Form1: return new Form1(menu);
    case Screen::Form3: return new Form3(menu);
    case Screen::Form4: return new Form4(menu);
    case Screen::Form5: return new Form5(menu);
    case Screen::Form6: return new Form6(menu);
    case Screen::Form9: return new Form9(menu);
    case Screen::Form10: return new Form10(menu);
    case Screen::Form11: return new Form11(menu);
    default: return new ModeScreen(menu, modeLayout(screen));
    }
}

}  // namespace suite::tavomi
