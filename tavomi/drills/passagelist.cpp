// What both passage menus share: five titles, each opening its drill.
#include "tavomi/drills/passagelist.h"

namespace suite::tavomi {

PassageList::PassageList(ScreenHost& menu, const Layout& layout, const std::array<QRect, 5>& titles)
    : ModeScreen(menu, layout)
{
    for (size_t i = 0; i < titles.size(); ++i) {
        Label[i] = new HotSpot(this, titles[i]);
        connect(Label[i], &HotSpot::clicked, this, [this, i] { LabelClick(static_cast<int>(i) + 1); });
    }
}

}  // namespace suite::tavomi
