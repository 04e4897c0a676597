#pragma once
// The timed typing test (타자검정): a passage typed against a countdown.
#include "tavomi/drills/passagescreen.h"

#include <QLineEdit>

namespace suite::tavomi {

// The timed typing test "타자검정": the long-text drill's pages against a countdown.
class Form5 : public PassageScreen {
    Q_OBJECT
public:
    explicit Form5(ScreenHost& menu);

    void Label1Click();  // start
    void Timer2Tick();   // countdown

    double timeLeft = 0;  // seconds; a limit such as 2.5 never meets 0 and runs on below it

    HotSpot* Label10;  // back
    QLabel* Label9;
    QLineEdit* Text2;  // the time limit
    QLabel* Label7;
    QLabel* Label6;    // seconds left
    QLabel* Label8;
    FormTimer* Timer2;

private:
    void load();
    void timeUp();
    void pageTyped(const TypingTally& page) override;
    void setCountdownShown(bool shown);

    TypingTally run_;        // the pages of this run left so far
    double runSeconds_ = 0;  // the run's time limit
};

}  // namespace suite::tavomi
