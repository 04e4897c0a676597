#pragma once
// Word Catch (단어 잡기): sixteen words bob up and down, the player catches them against the clock.
#include "shared/core/formtimer.h"
#include "shared/core/hangul/hangultextbox.h"
#include "tavomi/screen/modescreen.h"
#include "tavomi/wordcatch/wordcatchround.h"

#include <QLabel>
#include <QLineEdit>
#include <array>

namespace suite::tavomi {

// Word Catch's screen: the round's sixteen slots, hit count and clock in its controls, its 33
// timers following the round (Timer1 to Timer16 raise the slots, Timer17 to Timer32 lower them,
// Timer33 is the clock), and the end of a game turned into its two messages.
class Form8 : public ModeScreen {
    Q_OBJECT
public:
    static constexpr int Slots = WordCatchRound::Slots;
    static constexpr int Timers = WordCatchRound::Clock;

    explicit Form8(ScreenHost& menu);

    // Handlers, named as the form's events.
    void Label8Click();  // start
    void Label6Click();  // reset
    void TimerTick(int timer);  // Timer1 to Timer33
    void Timer33Tick();         // the clock
    void Text1KeyPress(int& keyAscii);

    // Timer1 to Timer33 by number.
    FormTimer* Timer(int timer) const { return Timers_[static_cast<size_t>(timer - 1)]; }
    // A slot's height in twips from the top of the form.
    int slotTop(int slot) const { return round_.slot(slot).top; }
    const WordCatchRound& round() const { return round_; }

    // Controls, bottom-most first as they stack (Image1 and the back hot-spot Label7 come from
    // the mode screen).
    std::array<QLabel*, Slots> Label1{};
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label9;
    QLabel* Label5;
    QLabel* Label4;
    HangulTextBox* Text1;
    QLineEdit* Text2;
    HotSpot* Label8;
    HotSpot* Label6;
    HotSpot* Label7;

private:
    void load();
    void showIdle();
    void showSlot(int slot);
    void showSlots();
    void followSlotTimers(int slot);
    void followTimers();
    void stopTimers();

    WordCatchRound round_;
    double timeLimit_ = 0;  // the game's limit, as its start read it
    std::array<FormTimer*, Timers> Timers_{};
};

}  // namespace suite::tavomi
