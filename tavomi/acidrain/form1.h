#pragma once
// Acid Rain (산성비): seven words fall, the player types them away before they land.
#include "shared/core/formtimer.h"
#include "shared/core/hangul/hangultextbox.h"
#include "tavomi/acidrain/acidrainround.h"
#include "tavomi/screen/modescreen.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <array>

namespace suite::tavomi {

// Acid Rain's screen: the round's words, counters and level in its controls, its rain driven by
// Timer1, and what the round reports turned into boxes. "점수보기" keeps the table of the ten
// best hit counts. Which list the words come from is kept in the enabled flags of
// Command5/Command6.
class Form1 : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Slots = AcidRainRound::Slots;

    explicit Form1(ScreenHost& menu);

    // Handlers, named as the form's events.
    void Label11Click();  // choose Korean
    void Label12Click();  // choose English
    void Label13Click();  // start a game
    void Label9Click();   // the high scores for the round's hit count
    // The high scores for a hit count: recorded when it beats a listed score, the table written
    // back and listed.
    void showScores(int hits);
    void Timer1Tick();    // one rain tick
    void Timer2Tick();    // the choice lock
    void Text1KeyPress(int& keyAscii);

    // A slot's height in twips from the top of the form.
    int slotTop(int slot) const { return round_.slot(slot).top; }
    bool koreanMode() const { return !Command5->isEnabled(); }

    // Controls, bottom-most first as they stack (Image1 and the back hot-spot come from the
    // mode screen).
    QFrame* Line1;
    std::array<QLabel*, Slots> Label1{};
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label10;
    HangulTextBox* Text1;
    HotSpot* Label11;
    HotSpot* Label12;
    HotSpot* Label13;
    HotSpot* Label9;
    HotSpot* Label6;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QPushButton* Command5;
    QPushButton* Command6;
    FormTimer* Timer1;
    FormTimer* Timer2;

private:
    void load();
    void chooseList(bool korean);
    void setKoreanMode(bool korean);
    Difficulty difficulty() const;
    void showRound();
    void recordGame();

    AcidRainRound round_;
    bool gameRecorded_ = true;  // no game played yet
};

}  // namespace suite::tavomi
