#pragma once
// Long-text practice (긴글연습): a passage typed page by page.
#include "tavomi/drills/passagescreen.h"

#include <QElapsedTimer>

namespace suite::tavomi {

// The long-text drill "긴글": a passage page by page, no score and no timing.
class Form4 : public PassageScreen {
    Q_OBJECT
public:
    explicit Form4(ScreenHost& menu);

    void Label1Click();  // start

    HotSpot* Label6;  // back

private:
    void load();
    void pageTyped(const TypingTally& page) override;

    QElapsedTimer pageClock_;  // since the page could first be typed
};

}  // namespace suite::tavomi
