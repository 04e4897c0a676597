// The passage menu of the typing test: five passages to choose from.
#include "tavomi/drills/form11.h"

#include "places/drills_places.h"
#include "tavomi/drills/form5.h"
#include "tavomi/drills/passages.h"
#include "tavomi/screen/screenhost.h"

namespace suite::tavomi {
namespace {

using Places = places::Form11;

ModeScreen::Layout form11Layout()
{
    return {QStringLiteral("Form11"), 5265, 3765, QStringLiteral("\\image\\form11.bmp"), {},
            ReturnOrder::MenuUnloadStop, false};
}

}  // namespace

Form11::Form11(ScreenHost& menu)
    : PassageList(menu, form11Layout(),
                  {Places::Label1, Places::Label2, Places::Label3, Places::Label4, Places::Label5})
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
