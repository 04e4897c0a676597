// Word Catch's rules: the slots' rise and fall, the words caught and the countdown.
#include "tavomi/wordcatch/wordcatchround.h"

#include "shared/core/text/leadingnumber.h"
#include "tavomi/screen/typingmarks.h"

#include <algorithm>

namespace suite::tavomi {
namespace {

// The four rows, top row first, in twips.
struct Row {
    int rest;          // the slot's place on the form, the bottom of its path
    int top;           // the top of its path
    int visibleAbove;  // a slot at or above this height is seen
    int afterReset;    // below the rest, so the first rise of the next game takes longer
};

constexpr std::array<Row, 4> Rows{{
    {600, 0, 50, 840},
    {1440, 600, 720, 2160},
    {2280, 1440, 1560, 3480},
    {3120, 2280, 2400, 4800},
}};

constexpr int StepBound = 100;  // a rise or fall moves 0 to 99 twips

const Row& rowOf(int slot) { return Rows[static_cast<size_t>(slot / 4)]; }

}  // namespace

const std::array<WordCatchRound::Timer, WordCatchRound::Clock> WordCatchRound::Timers = [] {
    std::array<Timer, Clock> table{};
    for (int slot = 0; slot < Slots; ++slot) {
        table[static_cast<size_t>(risingTimer(slot) - 1)] = {risingTimer(slot), 0, Step::Rise, slot};
        table[static_cast<size_t>(fallingTimer(slot) - 1)] = {fallingTimer(slot), 0, Step::Fall, slot};
    }
    table[Clock - 1] = {Clock, ClockInterval, Step::Clock};
    return table;
}();

int WordCatchRound::restHeight(int slot) { return rowOf(slot).rest; }
int WordCatchRound::pathTop(int slot) { return rowOf(slot).top; }
int WordCatchRound::visibleAbove(int slot) { return rowOf(slot).visibleAbove; }
int WordCatchRound::resetHeight(int slot) { return rowOf(slot).afterReset; }

int WordCatchRound::intervalBound(int timer)
{
    if (timer <= 9)
        return 2000;
    if (timer <= 16)
        return 2500;
    if (timer <= 22)
        return 3000;
    if (timer <= 28)
        return 3500;
    return 4000;
}

double WordCatchRound::limitFrom(const QString& timeField)
{
    return std::clamp(leadingNumber(timeField), -LongestCount, LongestCount);
}

WordCatchRound::WordCatchRound(Random& random) : random_(random) {}

int WordCatchRound::timerInterval(int timer) const
{
    return timer == Clock ? ClockInterval : intervals_[static_cast<size_t>(timer)];
}

void WordCatchRound::load(WordList words, int count)
{
    words_ = std::move(words);
    count_ = count;
    for (int i = 0; i < Slots; ++i)
        at(i) = {QString(), restHeight(i), false};
    stopTimers();
    intervals_.fill(0);
    hits_ = 0;
    secondsLeft_ = 0;
    phase_ = Phase::Idle;
}

void WordCatchRound::start(const QString& timeField)
{
    secondsLeft_ = limitFrom(timeField);
    for (int i = 0; i < Slots; ++i)
        running_[static_cast<size_t>(risingTimer(i))] = true;
    running_[Clock] = true;
    for (Slot& s : slots_) {
        s.word = draw();
        s.visible = false;
    }
    // A slot falling when a game starts again has both its timers running until it reaches
    // either end of its path.
    for (int timer = 1; timer <= SlotTimers; ++timer)
        intervals_[static_cast<size_t>(timer)] = static_cast<int>(intervalBound(timer) * random_.next());
    phase_ = Phase::Playing;
}

void WordCatchRound::slotTimerTick(int timer)
{
    if (timer < 1 || timer > SlotTimers || !timerRunning(timer))
        return;
    if (timer <= Slots)
        rise(slotOf(timer));
    else
        fall(slotOf(timer));
}

void WordCatchRound::rise(int slot)
{
    Slot& s = at(slot);
    s.top -= static_cast<int>(StepBound * random_.next());
    if (s.top <= visibleAbove(slot))
        s.visible = true;
    if (s.top <= pathTop(slot)) {
        s.top = pathTop(slot);
        running_[static_cast<size_t>(risingTimer(slot))] = false;
        running_[static_cast<size_t>(fallingTimer(slot))] = true;
    }
}

void WordCatchRound::fall(int slot)
{
    Slot& s = at(slot);
    // Not held at the bottom: a slot may come to rest up to 98 twips below its place.
    s.top += static_cast<int>(StepBound * random_.next());
    if (s.top >= visibleAbove(slot))
        s.visible = false;
    if (s.top >= restHeight(slot)) {
        running_[static_cast<size_t>(fallingTimer(slot))] = false;
        running_[static_cast<size_t>(risingTimer(slot))] = true;
        s.word = draw();
    }
}

WordCatchRound::ClockReport WordCatchRound::clockTick()
{
    if (secondsLeft_ - 1 < -LongestCount) {
        running_[Clock] = false;
        return ClockReport::Stopped;
    }
    secondsLeft_ -= 1;
    // Only an exact 0 ends a game: a limit that is not a positive whole number counts on below
    // zero until Reset or Back, and so does the clock while the closing messages are open.
    if (secondsLeft_ == 0 && phase_ == Phase::Playing) {
        phase_ = Phase::Ending;
        return ClockReport::TimeUp;
    }
    return ClockReport::Counted;
}

QList<int> WordCatchRound::submit(const QString& typed)
{
    QList<int> caught;
    const QString word = trimBlanks(typed);
    // Nothing typed never catches a slot whose word was caught already.
    if (word.isEmpty())
        return caught;
    for (int i = 0; i < Slots; ++i) {
        if (at(i).word != word)
            continue;
        ++hits_;
        at(i).word.clear();
        caught << i;
    }
    return caught;
}

void WordCatchRound::endGame()
{
    stopTimers();
    for (int i = 0; i < Slots; ++i) {
        at(i).visible = false;
        at(i).word = draw();
        at(i).top = restHeight(i);
    }
    hits_ = 0;
    phase_ = Phase::Idle;
}

void WordCatchRound::reset()
{
    hits_ = 0;
    stopTimers();
    for (int i = 0; i < Slots; ++i) {
        at(i).visible = false;
        at(i).word = draw();
        at(i).top = resetHeight(i);
    }
    phase_ = Phase::Idle;
}

void WordCatchRound::stopTimers() { running_.fill(false); }

QString WordCatchRound::draw() { return words_.at(random_.position(count_)); }

}  // namespace suite::tavomi
