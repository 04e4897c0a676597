#pragma once
// What both passage menus share: five titles, each opening its drill.
#include "tavomi/screen/modescreen.h"

#include <array>

namespace suite::tavomi {

// A passage menu: five titles over the picture, each a hot-spot that opens its passage in the
// menu's own screen.
class PassageList : public ModeScreen {
    Q_OBJECT
public:
    PassageList(ScreenHost& menu, const Layout& layout, const std::array<QRect, 5>& titles);

    virtual void LabelClick(int passage) = 0;  // 1 to 5

    std::array<HotSpot*, 5> Label{};  // Label1 to Label5
};

}  // namespace suite::tavomi
