#pragma once
// The passage menu of the long-text practice: five passages to choose from.
#include "tavomi/drills/passagelist.h"

namespace suite::tavomi {

// The long-text drill's passage menu: the chosen passage opens in Form4.
class Form10 : public PassageList {
    Q_OBJECT
public:
    explicit Form10(ScreenHost& menu);
    void LabelClick(int passage) override;
};

}  // namespace suite::tavomi
