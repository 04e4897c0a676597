#pragma once
#include "modescreen.h"

#include <array>

namespace suite::tavomi {

// The passage menus Form10 (long-text drill) and Form11 (typing test): five titles; choosing
// one opens the drill's screen and unloads the menu.
class PassageMenu : public ModeScreen {
    Q_OBJECT
public:
    enum class Drill { LongText, Test };
    PassageMenu(mumain& menu, Drill drill);

    void choose(int passage);  // 1 to 5
    int chosen() const { return chosen_; }

    std::array<HotSpot*, 5> Label{};  // Label1 to Label5

private:
    Drill drill_;
    int chosen_ = 0;
};

}  // namespace suite::tavomi
