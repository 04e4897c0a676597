// The passage menu of the long-text practice: five passages to choose from.
#include "form10.h"

#include "form4.h"
#include "screenhost.h"
#include "passages.h"

namespace suite::tavomi {
namespace {

ModeScreen::Layout form10Layout()
{
    return {QStringLiteral("Form10"), 5265, 3735, QStringLiteral("\\image\\form10.bmp"), {},
            ReturnOrder::MenuUnloadStop, false};
}

}  // namespace

Form10::Form10(ScreenHost& menu)
    : PassageList(menu, form10Layout(),
                  {QRect(1800, 1200, 1455, 255), QRect(1800, 1560, 1455, 375), QRect(2040, 2040, 1095, 375),
                   QRect(1560, 2400, 2055, 375), QRect(2160, 2880, 855, 375)})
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
