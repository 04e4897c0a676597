// War: the round's timers as the screen's table gives them (the line, the player's soldiers, the
// enemy's), in the screen's order; a lost war waits behind two boxes, a won one behind one.
#include "bench/soak/soaks.h"
#include "bench/soak/typist.h"
#include "tavomi/war/warround.h"

#include <functional>
#include <vector>

namespace suite::soak {
namespace {

// Drives one WarRound through a Schedule. Every game timer is switched on together when a war
// starts and off together on a reset or an end, and check() compares the line's timer with
// running(). The player's chain of typed words runs only while a war runs. Each playerIn()
// replaces the pending move, so ending a war also cancels the next word.
class WarSoak {
public:
    // typist_ refers to player_ and words_, which are declared before it. The player's generator
    // gets a seed that differs from the round's.
    WarSoak(quint64 seed, WordList words)
        : roundRandom_(seed), player_(seed ^ 0x5A5A), words_(std::move(words)),
          typist_(player_, words_, tavomi::WarRound::WordCount), round_(roundRandom_)
    {
        // The enemy's strength and the settings lock only show on the screen: the round has no
        // step for them.
        using Step = tavomi::WarRound::Step;
        for (const tavomi::WarRound::Timer& timer : tavomi::WarRound::Timers) {
            std::function<void()> tick;
            switch (timer.step) {
            case Step::Line: tick = [this] { lineTick(); }; break;
            case Step::Unit: tick = [this, slot = timer.index] { unitTick(slot); }; break;
            case Step::Enemy: tick = [this, slot = timer.index] { enemyTick(slot); }; break;
            case Step::Strength:
            case Step::SettingsLock: continue;
            }
            // Timers are added in table order, so timers due together tick in the screen's order.
            const int id = schedule_.add(timer.intervalMs, std::move(tick));
            timers_.push_back(id);
            // The line's id is kept for check(); line_ stays -1 if the table had no Line timer.
            if (timer.step == Step::Line)
                line_ = id;
        }
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("War");
        // The words are loaded before the first start, and check() then expects a non-blank word
        // at every step.
        round_.load(words_);
        schedule_.playerIn(1500, [this] { startWar(); });
        runHour(schedule_, hour, [this] { check(); }, report);
        report.tally = QStringLiteral("%1 wars (%2 won, %3 lost, %4 reset), %5 answers, %6 hits, %7 arrivals")
                           .arg(wars_)
                           .arg(won_)
                           .arg(lost_)
                           .arg(resets_)
                           .arg(sent_)
                           .arg(hits_)
                           .arg(arrivals_);
        report.method = QStringLiteral("WarRound's %1 game timers every %2 ms in the screen's order; the three "
                                       "creep options, typists of 40 to 95 % accuracy at 0.4 to 3 s a word, answers "
                                       "also between wars; boxes closed after 1 to 4 s, a reset in mid-war now and "
                                       "then")
                            .arg(timers_.size())
                            .arg(timerFor(tavomi::WarRound::Timers, tavomi::WarRound::Step::Line)->intervalMs);
        return report;
    }

private:
    // Switching on restarts every timer's count from now.
    void setGameTimers(bool on)
    {
        for (int id : timers_)
            schedule_.setEnabled(id, on);
    }

    void startWar()
    {
        // The creep bound comes from a random difficulty and is passed to every line tick of this
        // war.
        bound_ = tavomi::creepBound(static_cast<tavomi::Difficulty>(player_.below(tavomi::Difficulties)));
        // Accuracy falls in [0.4, 0.95) and the slowest gap in 400 to 3000 ms.
        accuracy_ = 0.4 + 0.55 * player_.next();
        slowest_ = player_.between(400, 3000);
        round_.start();
        ++wars_;
        setGameTimers(true);
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void typeWord()
    {
        // A reset is tried only while the war runs; the next start comes 1 to 4 s later.
        if (round_.running() && player_.chance(0.003)) {
            // Reset: the line goes back and the war waits for the next start.
            round_.reset();
            setGameTimers(false);
            ++resets_;
            schedule_.playerIn(player_.between(1000, 4000), [this] { startWar(); });
            return;
        }
        const tavomi::WarRound::Answer answer = round_.submit(typist_.type(round_.word(), typist_.kind(accuracy_)));
        ++sent_;
        // A right answer must name a soldier slot of the player's, and a wrong one an enemy slot.
        if (answer.verdict == tavomi::WarRound::Verdict::Right
            && (answer.slot < 0 || answer.slot >= tavomi::WarRound::Units))
            fail(QStringLiteral("a soldier sent to slot %1").arg(answer.slot));
        if (answer.verdict == tavomi::WarRound::Verdict::Wrong
            && (answer.slot < 0 || answer.slot >= tavomi::WarRound::Enemies))
            fail(QStringLiteral("an enemy sent to slot %1").arg(answer.slot));
        // Once the war has ended, the chain stops; startWar() begins a new one.
        if (round_.running())
            schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void lineTick()
    {
        const tavomi::WarRound::LineReport report = round_.lineTick(bound_);
        if (report.outcome == tavomi::WarRound::Outcome::None) {
            const int line = round_.line();
            // With no outcome, a running war's line must stay strictly between WonAt and LostAt.
            if (round_.running() && (line >= tavomi::WarRound::LostAt || line <= tavomi::WarRound::WonAt))
                fail(QStringLiteral("the war goes on with the line at %1").arg(round_.line()));
            return;
        }
        if (round_.phase() != tavomi::WarRound::Phase::Ended)
            fail(QStringLiteral("a war ended, the phase is %1").arg(int(round_.phase())));
        const bool lost = report.outcome == tavomi::WarRound::Outcome::Lost;
        (lost ? lost_ : won_)++;
        // A lost war keeps the field until the boxes close 2 to 8 s later. A won war clears it at
        // once and finishes 1 to 4 s later. Either way, the timers go off first, so no tick lands
        // during the boxes.
        if (lost) {
            // The war stands still behind two boxes, then the field is cleared.
            setGameTimers(false);
            schedule_.playerIn(player_.between(2000, 8000), [this] {
                round_.clearField();
                round_.finish();
                afterWar();
            });
        } else {
            setGameTimers(false);
            round_.clearField();
            schedule_.playerIn(player_.between(1000, 4000), [this] {
                round_.finish();
                afterWar();
            });
        }
    }

    void afterWar()
    {
        // finish() must bring the score back to 0.
        if (round_.score() != 0)
            fail(QStringLiteral("a finished war keeps the score %1").arg(round_.score()));
        // Now and then an answer typed while no war runs: it is judged all the same.
        if (player_.chance(0.3))
            round_.submit(typist_.type(round_.word(), typist_.kind(0.5)));
        schedule_.playerIn(player_.between(1000, 5000), [this] { startWar(); });
    }

    void unitTick(int slot)
    {
        const int before = round_.score();
        if (round_.unitTick(slot)) {
            ++hits_;
            // A hit must add exactly the current damage. For example, score 5 with damage 3 must
            // give 8.
            if (round_.score() != before + round_.damage())
                fail(QStringLiteral("a hit of %1 moved the score from %2 to %3")
                         .arg(round_.damage())
                         .arg(before)
                         .arg(round_.score()));
        }
    }

    void enemyTick(int slot)
    {
        const int before = round_.score();
        if (round_.enemyTick(slot)) {
            ++arrivals_;
            // An arrival must take exactly the current reinforcement off the score.
            if (round_.score() != before - round_.reinforcement())
                fail(QStringLiteral("reinforcements of %1 moved the score from %2 to %3")
                         .arg(round_.reinforcement())
                         .arg(before)
                         .arg(round_.score()));
        }
    }

    void check()
    {
        using Phase = tavomi::WarRound::Phase;
        const Phase phase = round_.phase();
        if (phase != Phase::Idle && phase != Phase::Running && phase != Phase::Ended)
            fail(QStringLiteral("phase %1").arg(int(phase)));
        // The line's timer is on exactly while the round runs, so a war never ends without its
        // timers stopping.
        if (round_.running() != schedule_.enabled(line_))
            fail(QStringLiteral("the line's timer and the phase disagree"));
        if (round_.word().trimmed().isEmpty())
            fail(QStringLiteral("a blank word to type"));
        for (int i = 0; i < tavomi::WarRound::Units; ++i) {
            const tavomi::WarRound::Soldier& u = round_.unit(i);
            // No soldier of the player's may stand right of where soldiers set out.
            if (u.left > tavomi::WarRound::UnitStart)
                fail(QStringLiteral("soldier %1 at %2, right of where soldiers set out").arg(i).arg(u.left));
            // A cleared field keeps the soldiers' flags: the next start calls the player's off,
            // while an enemy in flight marches on with an empty label.
            if (round_.running() && u.active && u.text.isEmpty())
                fail(QStringLiteral("soldier %1 marches with no word").arg(i));
        }
        for (int j = 0; j < tavomi::WarRound::Enemies; ++j) {
            const tavomi::WarRound::Soldier& e = round_.enemy(j);
            // No enemy may stand left of EnemyFirst.
            if (e.left < tavomi::WarRound::EnemyFirst)
                fail(QStringLiteral("enemy %1 at %2").arg(j).arg(e.left));
        }
        if (round_.damage() < 0 || round_.reinforcement() < 0)
            fail(QStringLiteral("damage %1, reinforcement %2").arg(round_.damage()).arg(round_.reinforcement()));
    }

    // Throws a Fault tagged "War" and the simulated time, ending the whole run.
    [[noreturn]] void fail(const QString& what) { fault(QStringLiteral("War"), schedule_.now(), what); }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList words_;
    Typist typist_;
    tavomi::WarRound round_;
    Schedule schedule_;
    std::vector<int> timers_;
    int line_ = -1;
    // This is overwritten by startWar() before the first line tick.
    int bound_ = 20;
    double accuracy_ = 0.8;
    Ms slowest_ = 2000;
    int wars_ = 0, won_ = 0, lost_ = 0, resets_ = 0;
    qint64 sent_ = 0, hits_ = 0, arrivals_ = 0;
};

}  // namespace

// WarSoak keeps its own copy of the list for the whole run, and typist_ refers to that copy.
Report soakWar(quint64 seed, const WordList& words, Ms hour) { return WarSoak(seed, words).run(hour); }

}  // namespace suite::soak
