// The passage menu of the long-text practice: five passages to choose from.
#include "tavomi/drills/form10.h"

#include "places/drills_places.h"
#include "tavomi/drills/form4.h"
#include "tavomi/drills/passages.h"
#include "tavomi/screen/screenhost.h"

namespace suite::tavomi {
namespace {

using Places = places::Form10;

ModeScreen::Layout form10Layout()
{
    return {QStringLiteral("Form10"), 5265, 3735, QStringLiteral("\\image\\form10.bmp"), {},
            ReturnOrder::MenuUnloadStop, false};
}

}  // namespace

Form10::Form10(ScreenHost& menu)
    : PassageList(menu, form10Layout(),
                  {Places::Label1, Places::Label2, Places::Label3, Places::Label4, Places::Label5})
{
    menu_.passageState().passagePosition = 1;
}

void Form10::LabelClick(int passage)
{
    menu_.passageState().passageText = tavomi::passage(passage);
    // Opening loads the drill if it is not loaded yet, which starts the passage from its top.
    if (auto* drill = qobject_cast<Form4*>(menu_.openScreen(Screen::Form4)))
        drill->fillPage();
    unload();
}

}  // namespace suite::tavomi
