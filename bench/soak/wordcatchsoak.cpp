// Word Catch: the screen's timers by the round's table, the 32 slot timers at the intervals the
// round draws; behind the two closing boxes everything goes on moving.
#include "bench/soak/soaks.h"
#include "bench/soak/typist.h"
#include "tavomi/wordcatch/wordcatchround.h"

#include <algorithm>
#include <array>

namespace suite::soak {
namespace {

// Drives a WordCatchRound through a simulated hour. Each of the round's timers is a schedule entry
// that is switched on and off as the round reports. A seeded player starts games, types words,
// resets and pauses, and check() is handed to runHour to test the round's invariants.
class WordCatchSoak {
    using Round = tavomi::WordCatchRound;

public:
    // The player's stream is seeded from the same seed XOR 0x3C3C, so its draws differ from the
    // round's. typist_ is built after words_ in declaration order, so it sees the moved-in list.
    WordCatchSoak(quint64 seed, WordList words)
        : roundRandom_(seed), player_(seed ^ 0x3C3C), words_(std::move(words)), typist_(player_, words_, WordCount),
          round_(roundRandom_)
    {
        // Each timer is registered at its table interval and its schedule id is stored under its
        // number, so timer(n) maps round numbering to schedule ids. The lambda holds a copy of the
        // table entry.
        for (const Round::Timer& timer : Round::Timers)
            timers_[static_cast<size_t>(timer.number)] =
                schedule_.add(timer.intervalMs, [this, timer] { tick(timer); });
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Word Catch");
        // The words are loaded before followTimers, so the schedule mirrors the round's timers as
        // loading leaves them.
        round_.load(words_, WordCount);
        followTimers();
        schedule_.playerIn(1500, [this] { startGame(); });
        runHour(schedule_, hour, [this] { check(); }, report);
        report.tally = QStringLiteral("%1 games (%2 timed out, %3 reset), %4 words sent (%5 between games), %6 caught")
                           .arg(games_)
                           .arg(timeUps_)
                           .arg(resets_)
                           .arg(sent_)
                           .arg(typedIdle_)
                           .arg(caught_);
        // The clock's interval is shown in whole seconds by integer division; for example, 1000 ms
        // reads as 1.
        report.method = QStringLiteral("WordCatchRound's %1 slot timers at the intervals it draws and its %2 s "
                                       "clock; limits of 10 to 120 s and odd ones (0, 2.5, -5, none) that never reach "
                                       "0, ended by Reset; typists of 50 to 95 % accuracy at 0.4 to 3 s a word; the "
                                       "closing boxes open 1 to 4 s each while the words move on, words typed between "
                                       "games")
                            .arg(Round::SlotTimers)
                            .arg(timerFor(Round::Timers, Round::Step::Clock)->intervalMs / 1000);
        return report;
    }

private:
    static constexpr int WordCount = 200;

    // The schedule id of round timer n. timers_ has Clock + 1 entries, so numbers up to Clock
    // index it directly.
    int timer(int n) const { return timers_[static_cast<size_t>(n)]; }

    // Copies every numbered timer's running state from the round into the schedule. It is called
    // after each step that can switch many timers at once (load, start, endGame, reset), and
    // check() later fails on any mismatch.
    void followTimers()
    {
        for (int n = 1; n <= Round::Clock; ++n)
            schedule_.setEnabled(timer(n), round_.timerRunning(n));
    }

    void startGame()
    {
        static const QStringList odd{QStringLiteral("0"), QStringLiteral("2.5"), QStringLiteral("-5"), QString(),
                                     QStringLiteral("abc")};
        static const QStringList plain{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("60"),
                                       QStringLiteral("90"), QStringLiteral("120")};
        // About one game in ten gets an odd limit, which only a reset ends.
        const bool oddLimit = player_.chance(0.1);
        const QString field = oddLimit ? odd.at(player_.below(static_cast<int>(odd.size())))
                                       : plain.at(player_.below(static_cast<int>(plain.size())));
        // With next() at 0.5, accuracy is 0.5 + 0.225 = 0.725.
        accuracy_ = 0.5 + 0.45 * player_.next();
        slowest_ = player_.between(400, 3000);
        round_.start(field);
        expectedHits_ = round_.hits();  // the count stays across a start
        // Only the slot timers take the intervals the round drew at start; the clock keeps its
        // table interval. The intervals are set before followTimers enables the timers.
        for (int n = 1; n <= Round::SlotTimers; ++n)
            schedule_.setInterval(timer(n), round_.timerInterval(n));
        followTimers();
        ++games_;
        // A limit that never reaches 0 runs until the player gives up and resets.
        giveUpAt_ = oddLimit ? schedule_.now() + player_.between(10000, 60000) : Schedule::Never;
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    // A slot tick re-reads only that slot's rising and falling timers from the round. A clock tick
    // re-reads the clock timer, and on TimeUp it schedules the closing boxes.
    void tick(const Round::Timer& ticked)
    {
        if (ticked.step != Round::Step::Clock) {
            round_.slotTimerTick(ticked.number);
            const int slot = ticked.index;
            for (int t : {Round::risingTimer(slot), Round::fallingTimer(slot)})
                schedule_.setEnabled(timer(t), round_.timerRunning(t));
            return;
        }
        const Round::ClockReport report = round_.clockTick();
        schedule_.setEnabled(timer(Round::Clock), round_.timerRunning(Round::Clock));
        if (report != Round::ClockReport::TimeUp)
            return;
        // A time-up has to leave the round in Ending, which check() also accepts while the slots
        // keep moving.
        if (round_.phase() != Round::Phase::Ending)
            fail(QStringLiteral("time up, the phase is %1").arg(int(round_.phase())));
        ++timeUps_;
        // The two boxes: the words go on moving and the clock counting below zero.
        schedule_.playerIn(player_.between(2000, 8000), [this] {
            // endGame runs only after the boxes' 2 to 8 s, then the expected hits drop to 0 and
            // every timer is re-read.
            round_.endGame();
            expectedHits_ = 0;
            followTimers();
            typeIdle(player_.chance(0.3) ? 1 + player_.below(4) : 0);
        });
    }

    // Between games the box still catches words, hidden as they all are, and the count carries
    // into the next game: now and then the player types a few before the next start.
    void typeIdle(int words)
    {
        // When the count of idle words runs out, the next game starts 1 to 5 s later, which ends
        // this chain.
        if (words == 0) {
            schedule_.playerIn(player_.between(1000, 5000), [this] { startGame(); });
            return;
        }
        // Any slot is picked, hidden or empty, since between games nothing is visible.
        sendWord(round_.slot(player_.below(Round::Slots)).word);
        ++typedIdle_;
        // The remaining count is captured by value. For example, 3 sends three words and then
        // schedules startGame.
        schedule_.playerIn(typist_.pause(slowest_), [this, words] { typeIdle(words - 1); });
    }

    void sendWord(const QString& meant)
    {
        // submit returns the indices of the caught slots. Each one raises expectedHits_, so
        // check() can compare it with the round's own count. A caught slot must be in range and
        // already emptied.
        const QList<int> caught = round_.submit(typist_.type(meant, typist_.kind(accuracy_)));
        ++sent_;
        caught_ += caught.size();
        expectedHits_ += static_cast<int>(caught.size());
        for (int slot : caught)
            if (slot < 0 || slot >= Round::Slots || !round_.slot(slot).word.isEmpty())
                fail(QStringLiteral("slot %1 caught").arg(slot));
    }

    void typeWord()
    {
        // Once the round leaves Playing (time up or reset), this chain stops, and the closing-box
        // or idle path carries on.
        if (round_.phase() != Round::Phase::Playing)
            return;
        if (schedule_.now() >= giveUpAt_ || player_.chance(0.002)) {
            // A reset follows the same steps as endGame: zero hits, re-read every timer, maybe
            // some idle words.
            round_.reset();
            expectedHits_ = 0;
            followTimers();
            ++resets_;
            typeIdle(player_.chance(0.3) ? 1 + player_.below(4) : 0);
            return;
        }
        QString meant;
        // Up to 16 random picks are made for a visible slot. If none is found, an empty word is
        // sent anyway.
        for (int tries = 0; tries < 16 && meant.isEmpty(); ++tries) {
            const Round::Slot& s = round_.slot(player_.below(Round::Slots));
            if (s.visible)
                meant = s.word;
        }
        sendWord(meant);
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void check()
    {
        const Round::Phase phase = round_.phase();
        if (phase != Round::Phase::Idle && phase != Round::Phase::Playing && phase != Round::Phase::Ending)
            fail(QStringLiteral("phase %1").arg(int(phase)));
        // The round's hit count must match the running count of caught words and never go
        // negative.
        if (round_.hits() != expectedHits_ || round_.hits() < 0)
            fail(QStringLiteral("%1 hits counted, %2 words caught").arg(round_.hits()).arg(expectedHits_));
        // A negative count is allowed, because behind the boxes the clock keeps counting below
        // zero.
        if (round_.secondsLeft() < -Round::LongestCount || round_.secondsLeft() > Round::LongestCount)
            fail(QStringLiteral("%1 seconds left").arg(round_.secondsLeft()));
        for (int n = 1; n <= Round::Clock; ++n) {
            if (schedule_.enabled(timer(n)) != round_.timerRunning(n))
                fail(QStringLiteral("timer %1 and the round disagree").arg(n));
            // Each slot timer's interval must lie from 0 up to, but not including, its bound.
            if (n <= Round::SlotTimers
                && (round_.timerInterval(n) < 0 || round_.timerInterval(n) >= Round::intervalBound(n)))
                fail(QStringLiteral("timer %1 at %2 ms").arg(n).arg(round_.timerInterval(n)));
        }
        for (int i = 0; i < Round::Slots; ++i) {
            const Round::Slot& s = round_.slot(i);
            // The lowest allowed top is the lower of the reset height and the rest height plus 99
            // twips. For example, a reset height of 3000 with a rest height of 2950 gives 3049.
            const int lowest = std::max(Round::resetHeight(i), Round::restHeight(i) + 99);
            if (s.top < Round::pathTop(i) || s.top > lowest)
                fail(QStringLiteral("slot %1 at %2 twips, its path %3 to %4")
                         .arg(i)
                         .arg(s.top)
                         .arg(Round::pathTop(i))
                         .arg(lowest));
            if (s.visible && s.top > Round::visibleAbove(i))
                fail(QStringLiteral("slot %1 seen at %2 twips, below %3")
                         .arg(i)
                         .arg(s.top)
                         .arg(Round::visibleAbove(i)));
            const bool moving =
                round_.timerRunning(Round::risingTimer(i)) || round_.timerRunning(Round::fallingTimer(i));
            // Every slot must have a moving timer exactly while the round is playing.
            if (moving != round_.playing())
                fail(QStringLiteral("slot %1 %2 while the round is %3")
                         .arg(i)
                         .arg(moving ? QStringLiteral("moves") : QStringLiteral("stands"))
                         .arg(round_.playing() ? QStringLiteral("playing") : QStringLiteral("idle")));
        }
    }

    // Reports the failure under the program's name with the schedule's current time, and does not
    // return.
    [[noreturn]] void fail(const QString& what) { fault(QStringLiteral("Word Catch"), schedule_.now(), what); }

    // Draws for the round, kept apart from the player's choices so that one does not shift the
    // other.
    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList words_;
    Typist typist_;
    Round round_;
    Schedule schedule_;
    std::array<int, Round::Clock + 1> timers_{};
    // Used by the typist until the first start draws a fresh value.
    double accuracy_ = 0.8;
    Ms slowest_ = 2000;
    Ms giveUpAt_ = Schedule::Never;
    // What the round's hit count should be: the words caught since the last endGame or reset.
    int expectedHits_ = 0;
    int games_ = 0, timeUps_ = 0, resets_ = 0, typedIdle_ = 0;
    qint64 sent_ = 0, caught_ = 0;
};

}  // namespace

// Builds a fresh soak for each call, with its own copy of the word list.
Report soakWordCatch(quint64 seed, const WordList& words, Ms hour) { return WordCatchSoak(seed, words).run(hour); }

}  // namespace suite::soak
