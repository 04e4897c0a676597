#pragma once
// The passage menu of the typing test: five passages to choose from.
#include "tavomi/drills/passagelist.h"

namespace suite::tavomi {

// The typing test's passage menu: the chosen passage opens in Form5 with the time field hidden,
// so the test runs for the field's 100 seconds.
class Form11 : public PassageList {
    Q_OBJECT
public:
    explicit Form11(ScreenHost& menu);
    void LabelClick(int passage) override;
};

}  // namespace suite::tavomi
