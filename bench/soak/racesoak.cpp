// The race: the runners, the player's finish watch, the pace, the commentary, the clock and the
// animation at the intervals of the screen's table, each while the round says it runs.
#include "bench/soak/soaks.h"
#include "bench/soak/typist.h"
#include "tavomi/race/raceround.h"

#include <functional>
#include <utility>
#include <vector>

namespace suite::soak {
namespace {

// Drives one RaceRound through a Schedule. Each timer in the round's table that has a step becomes
// a schedule timer whose tick calls into the round. The player's moves start races, type words and
// close boxes, and check() runs after every tick and move. Timers are switched only by
// runTimers(), which copies round_.runs(timer) into the schedule, and check() fails whenever the
// two disagree. Every playerIn() replaces the pending move, so the player has one chain of moves
// at a time.
class RaceSoak {
    using Round = tavomi::RaceRound;
    using Step = Round::Step;

public:
    // typist_ holds references to player_ and words_, and round_ draws from roundRandom_; all
    // three are declared before the members that use them, so they exist when those are built.
    RaceSoak(quint64 seed, WordList words)
        : roundRandom_(seed), player_(seed ^ 0xC3C3), words_(std::move(words)),
          typist_(player_, words_, Round::WordPositions), round_(roundRandom_)
    {
        // The settings lock only shows on the screen: the round has no step for it.
        for (const Round::Timer& timer : Round::Timers) {
            std::function<void()> tick;
            switch (timer.step) {
            // The runner's index is captured by value, so each runner's timer moves only its own
            // runner and reports that runner to afterStep().
            case Step::Runner: tick = [this, i = timer.index] { afterStep(i, round_.runnerTick(i)); }; break;
            case Step::FinishWatch: tick = [this] { afterStep(Round::Player, round_.playerWatch()); }; break;
            case Step::Pace: tick = [this] { round_.pace(); }; break;
            case Step::Commentary: tick = [this] { commentaryTick(); }; break;
            case Step::Clock: tick = [this] { round_.clockTick(); }; break;
            case Step::Animation: tick = [this] { round_.animate(); }; break;
            // This continue skips the add below, so the settings lock gets no schedule id and
            // check() never compares it.
            case Step::SettingsLock: continue;
            }
            // Schedule::add() creates the timer disabled, so nothing ticks until go() starts a
            // race and calls runTimers().
            timers_.push_back({timer, schedule_.add(timer.intervalMs, std::move(tick))});
        }
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Race");
        // The words are set before the first GO, because go() treats a refused start as a fault.
        round_.setWords(words_);
        schedule_.playerIn(1500, [this] { go(); });
        runHour(schedule_, hour, [this] { check(); }, report);
        report.tally = QStringLiteral("%1 races, %2 finished, %3 won by the player, %4 sendings-off, %5 words sent")
                           .arg(races_)
                           .arg(finished_)
                           .arg(victories_)
                           .arg(sendOffs_)
                           .arg(sent_);
        // Runner 1's interval stands for every runner's.
        const auto interval = [](Step step) {
            return timerFor(Round::Timers, step, step == Step::Runner ? 0 : -1)->intervalMs;
        };
        report.method = QStringLiteral("RaceRound's runner, pace, commentary, clock and animation timers at %1, %2, "
                                       "%3, %4 and %5 ms; the three difficulties, typists of 10 to 95 % accuracy (the "
                                       "worst get sent off) at 0.3 to 2 s a word; Re set or GO again after each race, "
                                       "now and then in mid-race")
                            .arg(interval(Step::Runner))
                            .arg(interval(Step::Pace))
                            .arg(interval(Step::Commentary))
                            .arg(interval(Step::Clock))
                            .arg(interval(Step::Animation));
        return report;
    }

private:
    // Schedule::setEnabled() ignores calls that change nothing, so calling this after every change
    // of state does not restart the count of a timer that stays on; only a timer switched on
    // starts a fresh interval.
    void runTimers()
    {
        for (const auto& [timer, id] : timers_)
            schedule_.setEnabled(id, round_.runs(timer));
    }

    void go()
    {
        // While the round is locked, GO is only tried again 0.5 to 2 s later, and nothing else is
        // drawn.
        if (round_.locked()) {
            schedule_.playerIn(player_.between(500, 2000), [this] { go(); });
            return;
        }
        if (player_.chance(0.3))
            round_.setDifficulty(static_cast<tavomi::Difficulty>(player_.below(tavomi::Difficulties)));
        // Most players type well; a few type so badly that they are sent off.
        accuracy_ = player_.chance(0.15) ? 0.1 : 0.5 + 0.45 * player_.next();
        slowest_ = player_.between(300, 2000);
        if (!round_.start())
            fail(QStringLiteral("GO refused with a word list"));
        ++races_;
        // Switches on the timers that start() made the round run.
        runTimers();
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void reset()
    {
        round_.reset();
        runTimers();
    }

    void typeWord()
    {
        // Outside a race the chain of typing ends without rescheduling; the finish or the send-off
        // handler starts the next race, which begins a new chain.
        if (round_.phase() != Round::Phase::Racing)
            return;
        if (player_.chance(0.002)) {
            reset();
            schedule_.playerIn(player_.between(1000, 3000), [this] { go(); });
            return;
        }
        if (round_.answerOpen()) {
            const int before = round_.runner(Round::Player).left;
            const Round::SubmitReport report = round_.submit(typist_.type(round_.word(), typist_.kind(accuracy_)));
            ++sent_;
            // The player's runner must move by exactly the step the submit reported. For example,
            // starting at 1000 with moved 30, it must stand at 1030.
            if (round_.runner(Round::Player).left != before + report.moved)
                fail(QStringLiteral("the player moved %1 for a step of %2")
                         .arg(round_.runner(Round::Player).left - before)
                         .arg(report.moved));
        }
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void afterStep(int runner, const Round::Finish& finish)
    {
        // Only the player, and only in first place, may win.
        if (finish.victory && (runner != Round::Player || finish.place != 1))
            fail(QStringLiteral("a victory for runner %1 in place %2").arg(runner).arg(finish.place));
        // While the runner still races nothing else is checked; once it stops, its timer may have
        // to go off, hence runTimers().
        if (round_.runner(runner).racing)
            return;
        runTimers();
        victories_ += finish.victory;
        if (finish.place == 1) {
            // The board keeps the best time of each difficulty: never more than the first one.
            const int record = round_.record(round_.difficulty()).seconds();
            // The record must lie in 0 to 99 s and be no slower than this race's time, which it
            // has just beaten or equalled.
            if (record < 0 || record > 99 || record > round_.seconds())
                fail(QStringLiteral("a record of %1 s after a win in %2 s").arg(record).arg(round_.seconds()));
        }
        if (round_.phase() == Round::Phase::Finished) {
            ++finished_;
            // The places read, then Re set and GO, or GO straight away now and then.
            schedule_.playerIn(player_.between(2000, 6000), [this] {
                if (!player_.chance(0.1))
                    reset();
                schedule_.playerIn(player_.between(500, 3000), [this] { go(); });
            });
        }
    }

    void commentaryTick()
    {
        // A true result marks a sending-off; any other tick of the commentary needs no check here.
        if (!round_.commentaryTick())
            return;
        ++sendOffs_;
        if (round_.phase() != Round::Phase::SendingOff)
            fail(QStringLiteral("sent off, the phase is %1").arg(int(round_.phase())));
        runTimers();
        // The box closes 1 to 4 s later and the timers follow the round's new state. The pending
        // typing move is replaced, so no word is typed while the box is open.
        schedule_.playerIn(player_.between(1000, 4000), [this] {
            round_.sendOffClosed();
            runTimers();
            schedule_.playerIn(player_.between(500, 3000), [this] { go(); });
        });
    }

    void check()
    {
        const Round::Phase phase = round_.phase();
        if (phase != Round::Phase::Ready && phase != Round::Phase::Racing && phase != Round::Phase::SendingOff
            && phase != Round::Phase::Finished)
            fail(QStringLiteral("phase %1").arg(int(phase)));
        bool anyRacing = false;
        // Places run from 1 to Runners, with 0 meaning none; place p sets bit p. For example,
        // places 1 and 3 give bits 2 and 8, and a second runner in place 3 finds bit 8 already
        // set.
        unsigned places = 0;  // a bit for each place taken
        for (int i = 0; i < Round::Runners; ++i) {
            const Round::Runner& r = round_.runner(i);
            anyRacing = anyRacing || r.racing;
            if (r.place < 0 || r.place > Round::Runners)
                fail(QStringLiteral("runner %1 in place %2").arg(i + 1).arg(r.place));
            if (r.place > 0) {
                if (places & (1u << r.place))
                    fail(QStringLiteral("two runners in place %1").arg(r.place));
                places |= 1u << r.place;
            }
            if (r.frame < 1 || r.frame > Round::Frames)
                fail(QStringLiteral("runner %1 shows picture %2").arg(i + 1).arg(r.frame));
            // The player's own runner is left out of the position check; its movement is checked
            // per submit in typeWord().
            if (i != Round::Player && (r.left < Round::StartLine || r.left > Round::AfterFinish))
                fail(QStringLiteral("runner %1 at %2 twips").arg(i + 1).arg(r.left));
        }
        for (const auto& [timer, id] : timers_)
            if (schedule_.enabled(id) != round_.runs(timer))
                fail(QStringLiteral("Timer%1 and the round disagree").arg(timer.number));
        if (anyRacing != (phase == Round::Phase::Racing))
            fail(QStringLiteral("phase %1 with %2 runner racing").arg(int(phase)).arg(anyRacing ? "a" : "no"));
        // The clock may still show as running once the race is over, but never in Ready or
        // SendingOff.
        if (round_.timing() && phase != Round::Phase::Racing && phase != Round::Phase::Finished)
            fail(QStringLiteral("the clock runs in phase %1").arg(int(phase)));
        if (round_.seconds() < 0)
            fail(QStringLiteral("%1 seconds on the clock").arg(round_.seconds()));
        // The loop stops one short of Runners, so only the first Runners − 1 runners' speeds are
        // checked.
        for (int i = 0; i < Round::Runners - 1; ++i)
            if (round_.speed(i) < 0 || round_.speed(i) >= 40)
                fail(QStringLiteral("runner %1's speed %2").arg(i + 1).arg(round_.speed(i)));
        if (round_.word().trimmed().isEmpty() && round_.wordShown())
            fail(QStringLiteral("a blank word shown"));
    }

    // Throws a Fault tagged with the game's name and the simulated time, ending the whole run.
    [[noreturn]] void fail(const QString& what) { fault(QStringLiteral("Race"), schedule_.now(), what); }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList words_;
    Typist typist_;
    Round round_;
    Schedule schedule_;
    std::vector<std::pair<Round::Timer, int>> timers_;  // the round's and their ids in the schedule
    // These are overwritten by go() before any word is typed.
    double accuracy_ = 0.8;
    Ms slowest_ = 1500;
    int races_ = 0, finished_ = 0, victories_ = 0, sendOffs_ = 0;
    qint64 sent_ = 0;
};

}  // namespace

// RaceSoak keeps its own copy of the list, which typist_ refers to for the whole run.
Report soakRace(quint64 seed, const WordList& words, Ms hour) { return RaceSoak(seed, words).run(hour); }

}  // namespace suite::soak
