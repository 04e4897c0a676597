/*
 * Builds the passage menu for one of two drills. The drill picks the window's layout and the
 * screen opened on a choice. Five hot spots each choose a passage from 1 to 5; the number is kept
 * for chosen(), then the drill's screen is opened and this menu unloads.
 */
#include "passagemenu.h"

#include "mumain.h"

namespace suite::tavomi {
namespace {

ModeScreen::Layout menuLayout(PassageMenu::Drill drill)
{
    if (drill == PassageMenu::Drill::LongText)
        return {QStringLiteral("Form10"), 5265, 3735, QStringLiteral("\\image\\form10.bmp"), {}, ReturnOrder::MenuUnloadStop, false};
    return {QStringLiteral("Form11"), 5265, 3765, QStringLiteral("\\image\\form11.bmp"), {}, ReturnOrder::MenuUnloadStop, false};
}

}  // namespace

PassageMenu::PassageMenu(mumain& menu, Drill drill) : ModeScreen(menu, menuLayout(drill)), drill_(drill)
{
    const std::array<QRect, 5> spots{QRect(1800, 1200, 1455, 255), QRect(1800, 1560, 1455, 375),
                                     QRect(2040, 2040, 1095, 375), QRect(1560, 2400, 2055, 375),
                                     QRect(2160, 2880, 855, 375)};
    for (size_t i = 0; i < spots.size(); ++i) {
        Label[i] = new HotSpot(this, spots[i]);
        // i is captured by value, so each spot reports its own index plus one: the third spot (i =
        // 2) chooses passage 3.
        connect(Label[i], &HotSpot::clicked, this, [this, i] { choose(static_cast<int>(i) + 1); });
    }
}

void PassageMenu::choose(int passage)
{
    chosen_ = passage;
    menu_.openScreen(drill_ == Drill::LongText ? Screen::Form4 : Screen::Form5);
    unload();
}

}  // namespace suite::tavomi
