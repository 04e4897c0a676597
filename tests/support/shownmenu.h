#pragma once
// The main menu on test doubles, shown as a user first sees it: where the tests of Tavomi's
// screens start from. For tests that link the screens.
#include "tavomi/menu/mumain.h"
#include "tavomi/menu/screens.h"
#include "tests/support/fakes.h"

#include <QtTest>
#include <memory>

namespace suite::test {

// A 1024 x 768 screen; null if the menu never came on screen.
inline std::unique_ptr<tavomi::mumain> shownMenu(FakeServices& fakes)
{
    auto menu = std::make_unique<tavomi::mumain>(fakes.services, tavomi::createScreen, QSize(1024, 768));
    menu->showMenu();
    if (!QTest::qWaitForWindowExposed(menu.get()))
        return nullptr;
    return menu;
}

}  // namespace suite::test
