#pragma once
#include "acidrain.h"
#include "formtimer.h"
#include "hangul/hangultextbox.h"
#include "modescreen.h"
#include "tickrate.h"
#include "wordlist.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <array>

namespace suite::tavomi {

// Acid Rain: seven words fall in their columns; a word typed and sent with Space or Enter is
// cleared and counts, a word that lands costs one of ten lives, and the level (with the
// difficulty) sets how fast they fall. "점수보기" keeps the table of the ten best hit counts.
// The game's state lives in its controls: counters in label captions, the word list in the
// enabled flags of Command5/Command6, the rain in Timer1.
class Form1 : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Slots = 7;

    explicit Form1(mumain& menu);

    // Handlers, named as the form's events.
    void Label11Click();  // choose Korean
    void Label12Click();  // choose English
    void Label13Click();  // start a game
    void Label9Click();   // the high scores
    void Timer1Tick();    // one rain tick
    void Timer2Tick();    // the choice lock
    void Text1KeyPress(int& keyAscii);

    // A slot's height in twips from the top of the form.
    int slotTop(int slot) const { return top_[static_cast<size_t>(slot)]; }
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
    const WordList& words() const;
    QString drawWord();
    void setSlotTop(int slot, int twips);
    void resetCounters();
    void levelCheck();
    void gameOver(int slot);

    WordList koreanWords_;
    WordList englishWords_;
    std::array<int, Slots> top_{};
    TickRate tickRate_;
};

}  // namespace suite::tavomi
