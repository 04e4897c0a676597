// The passage menu of the typing test: five passages to choose from.
#include "form11.h"

#include "form5.h"
#include "screenhost.h"
#include "passages.h"

namespace suite::tavomi {
namespace {

ModeScreen::Layout form11Layout()
{
    return {QStringLiteral("Form11"), 5265, 3765, QStringLiteral("\\image\\form11.bmp"), {},
            ReturnOrder::MenuUnloadStop, false};
}

}  // namespace

Form11::Form11(ScreenHost& menu)
    : PassageList(menu, form11Layout(),
                  {QRect(1800, 1200, 1575, 375), QRect(1800, 1560, 1455, 375), QRect(2040, 2040, 1095, 375),
                   QRect(1440, 2400, 2175, 375), QRect(2160, 2880, 855, 375)})
{
    // This menu is not centred: the windowing system places it as it places any new window.
    setAttribute(Qt::WA_Moved, false);
}

void Form11::LabelClick(int passage)
{
    menu_.passageState().passageText = testPassage(passage);
    if (auto* test = qobject_cast<Form5*>(menu_.openScreen(Screen::Form5))) {
        test->Text2->hide();
        test->Text2->setEnabled(false);
        test->fillPage();
        test->Timer1->setEnabled(false);
    }
    unload();
}

}  // namespace suite::tavomi
