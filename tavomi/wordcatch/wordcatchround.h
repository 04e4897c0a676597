#pragma once
// Word Catch's rules, without a widget: sixteen words bobbing in four rows, each on its own two
// timers, the words caught, and the countdown.
#include "shared/core/random.h"
#include "shared/core/text/wordlist.h"
#include "tavomi/screen/gametimer.h"

#include <QList>
#include <QString>
#include <array>

namespace suite::tavomi {

// One game of Word Catch. Each slot rises out of its resting place on its rising timer, shows
// near the top of its path, sinks back on its falling timer and comes up again with a new word.
// A word typed and sent is caught in every slot that holds it, seen or not. The clock counts
// down from the time field and the game ends when it shows exactly 0.
//
// The 33 timers are numbered as the screen's: 1 to 16 raise slots 0 to 15, 17 to 32 lower them,
// 33 is the clock. The round keeps which of them run and at what interval; the screen's timers
// follow it and call the tick of the timer that fired.
class WordCatchRound {
public:
    static constexpr int Slots = 16;
    static constexpr int SlotTimers = 32;
    static constexpr int Clock = 33;  // the clock's timer
    static constexpr int ClockInterval = 1000;
    // The clock shows at most five digits: a longer limit is held at this, and a clock that has
    // counted this far below zero stands still.
    static constexpr double LongestCount = 99999;

    enum class Phase {
        Idle,     // no game: the time field may be changed
        Playing,  // the slots move and the clock counts down
        Ending,   // the clock showed 0: the closing messages are due; everything still moves
    };

    enum class ClockReport {
        Counted,  // one second less
        TimeUp,   // exactly 0: the game ends once its messages are closed
        Stopped,  // the count would go past what the clock shows: it stands still from now on
    };

    struct Slot {
        QString word;  // empty once caught, until the slot next comes to rest
        int top = 0;   // twips from the top of the form
        bool visible = false;
    };

    // What a tick of one of the screen's timers does: a slot rises or falls, or the clock counts.
    enum class Step { Rise, Fall, Clock };
    using Timer = GameTimer<Step>;
    // The screen's 33 timers by number; a slot timer's interval is 0 until a start draws one.
    static const std::array<Timer, Clock> Timers;

    static int risingTimer(int slot) { return slot + 1; }
    static int fallingTimer(int slot) { return slot + 1 + Slots; }
    // The slot a timer moves, 1 to 32.
    static int slotOf(int timer) { return (timer - 1) % Slots; }

    // The heights of a slot's row, in twips: where it rests (its place on the form), the top of
    // its path, the height above which it is seen, and where Reset puts it.
    static int restHeight(int slot);
    static int pathTop(int slot);
    static int visibleAbove(int slot);
    static int resetHeight(int slot);

    // The upper bound (exclusive) of a slot timer's interval in milliseconds.
    static int intervalBound(int timer);

    // The time field read as a limit: its leading number (0 when it has none), held within the
    // clock's five digits.
    static double limitFrom(const QString& timeField);

    explicit WordCatchRound(Random& random);

    // The form loads: the list the words are drawn from (positions 1 to count), the slots at
    // rest without words, no timer running, no hits.
    void load(WordList words, int count);

    // A game starts (also during one): the clock from the time field, every rising timer and
    // the clock running, a new word for every slot, which hides where it stands, and every slot
    // timer a new interval. The hit count stays.
    void start(const QString& timeField);

    // The tick of slot timer 1 to 32: its slot rises or falls by a random step.
    void slotTimerTick(int timer);

    // The clock's tick: one second less.
    ClockReport clockTick();

    // A word sent with Space or Enter (blanks around it ignored): every slot holding it, hidden
    // or not, is caught and counts. The slots caught.
    QList<int> submit(const QString& typed);

    // The closing messages were shown: every timer stops, each slot hides with a new word at its
    // rest height, and the count starts again from 0.
    void endGame();

    // Reset: every timer stops, the count starts again from 0, and each slot hides with a new
    // word below its rest height.
    void reset();

    Phase phase() const { return phase_; }
    bool playing() const { return phase_ != Phase::Idle; }
    const Slot& slot(int i) const { return slots_[static_cast<size_t>(i)]; }
    int hits() const { return hits_; }
    double secondsLeft() const { return secondsLeft_; }
    bool hasWords() const { return !words_.isEmpty(); }
    // Timer 1 to 33.
    bool timerRunning(int timer) const { return running_[static_cast<size_t>(timer)]; }
    int timerInterval(int timer) const;

private:
    void rise(int slot);
    void fall(int slot);
    void stopTimers();
    QString draw();
    Slot& at(int i) { return slots_[static_cast<size_t>(i)]; }

    Random& random_;
    WordList words_;
    int count_ = 0;
    std::array<Slot, Slots> slots_{};
    std::array<bool, Clock + 1> running_{};       // by timer number; [0] unused
    std::array<int, SlotTimers + 1> intervals_{};  // by timer number; [0] unused
    int hits_ = 0;
    double secondsLeft_ = 0;
    Phase phase_ = Phase::Idle;
};

}  // namespace suite::tavomi
