// One hour of simulated play of each game's round and of Kairel's alarms, as fast as the CPU
// allows: soak SUITE_DIR [SEED] [MINUTES] (60 minutes unless told, a day at most).
//
// The rounds need no clock: their timers are simulated here, ticking at the intervals the
// screens give them (a new interval or a timer enabled again starts its count afresh, an
// interval of 0 never ticks, timers due together tick in the order the screen made them), and
// the time jumps straight to the next tick or the next move of the player. The player is drawn
// from a seeded generator: words typed right and wrong, blanks, games started again when they
// end, difficulties changed between games, boxes closed after a while. After every tick and move
// the round's invariants are checked; the first that breaks ends the run with a message and a
// non-zero exit. For each game it prints the simulated and the real time, the ticks, and the
// resident memory at the start, half way and at the end.
#include "acidrainround.h"
#include "alarmfiring.h"
#include "alarmslots.h"
#include "clocktext.h"
#include "programfolder.h"
#include "itemreader.h"
#include "raceround.h"
#include "warround.h"
#include "wordcatchround.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace suite::soak {
namespace {

using Ms = qint64;

struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One generator for a round, another for the player: the player's choices never shift the
// round's draws. A fault is replayed with the same seed.
class SeededRandom : public Random {
public:
    explicit SeededRandom(quint64 seed) : engine_(seed) {}
    // 53 random bits: uniform in [0, 1), never 1 itself.
    double next() override { return double(engine_() >> 11) * 0x1.0p-53; }
    void seedFromClock() override {}  // the seed stays: the run must be the same every time
    int below(int n) { return static_cast<int>(n * next()); }
    Ms between(Ms low, Ms high) { return low + static_cast<Ms>((high - low) * next()); }
    bool chance(double p) { return next() < p; }

private:
    std::mt19937_64 engine_;
};

// Resident memory of this process in kB.
long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Simulated time: the screen's timers and the player's next move. A timer enabled again, or
// given a new interval, counts afresh from now; one whose interval is 0 never ticks.
class Schedule {
public:
    static constexpr Ms Never = std::numeric_limits<Ms>::max();

    int add(int intervalMs, std::function<void()> tick)
    {
        timers_.push_back({intervalMs, false, Never, std::move(tick)});
        return static_cast<int>(timers_.size()) - 1;
    }
    void setEnabled(int id, bool on)
    {
        Timer& t = timers_[static_cast<size_t>(id)];
        if (t.enabled == on)
            return;
        t.enabled = on;
        apply(t);
    }
    void setInterval(int id, int ms)
    {
        Timer& t = timers_[static_cast<size_t>(id)];
        t.interval = ms;
        apply(t);
    }
    bool enabled(int id) const { return timers_[static_cast<size_t>(id)].enabled; }

    // The player's next move, after the timers due at the same moment.
    void playerIn(Ms delay, std::function<void()> move)
    {
        playerAt_ = now_ + delay;
        move_ = std::move(move);
    }

    // Runs every tick and move due up to `end`; `check` after each.
    void runUntil(Ms end, const std::function<void()>& check)
    {
        for (;;) {
            Timer* next = nullptr;
            for (Timer& t : timers_)
                if (t.due != Never && (!next || t.due < next->due))
                    next = &t;
            const Ms timerAt = next ? next->due : Never;
            const Ms at = std::min(timerAt, playerAt_);
            if (at > end) {
                now_ = end;
                return;
            }
            now_ = at;
            if (timerAt <= playerAt_) {
                next->due += next->interval;
                ++ticks_;
                next->tick();
            } else {
                playerAt_ = Never;
                std::function<void()> move = std::move(move_);
                move();
                ++moves_;
            }
            check();
        }
    }

    Ms now() const { return now_; }
    qint64 ticks() const { return ticks_; }
    qint64 moves() const { return moves_; }

private:
    struct Timer {
        int interval;
        bool enabled;
        Ms due;
        std::function<void()> tick;
    };
    void apply(Timer& t) { t.due = t.enabled && t.interval > 0 ? now_ + t.interval : Never; }

    std::vector<Timer> timers_;
    Ms now_ = 0;
    Ms playerAt_ = Never;
    std::function<void()> move_;
    qint64 ticks_ = 0;
    qint64 moves_ = 0;
};

// What the player sends: the word meant, the word with blanks around it, a slip of it,
// another word of the list, a long line of nonsense, or blanks only.
class Typist {
public:
    enum class Kind { Right, Padded, Slip, Other, Nonsense, Blank };

    Typist(SeededRandom& random, const WordList& words, int positions)
        : random_(random), words_(words), positions_(positions)
    {
    }

    // accuracy: the share of words meant right.
    Kind kind(double accuracy)
    {
        const double r = random_.next();
        if (r < accuracy)
            return random_.chance(0.1) ? Kind::Padded : Kind::Right;
        const double rest = (r - accuracy) / (1 - accuracy);
        if (rest < 0.4)
            return Kind::Slip;
        if (rest < 0.7)
            return Kind::Other;
        if (rest < 0.8)
            return Kind::Nonsense;
        return Kind::Blank;
    }

    QString type(const QString& meant, Kind kind)
    {
        switch (kind) {
        case Kind::Right: return meant;
        case Kind::Padded: return QStringLiteral(" ") + meant + QStringLiteral("  ");
        case Kind::Slip: {
            QString typed = meant;
            if (!typed.isEmpty() && random_.chance(0.5))
                typed.remove(random_.below(static_cast<int>(typed.size())), 1);
            else
                typed.insert(random_.below(static_cast<int>(typed.size()) + 1), QChar(0xAC00 + random_.below(11172)));
            return typed;
        }
        case Kind::Other: return words_.at(random_.below(positions_) + 1);
        case Kind::Nonsense: {
            QString typed;
            const int length = 5 + random_.below(40);
            for (int i = 0; i < length; ++i)
                typed += random_.chance(0.2) ? QChar(u' ') : QChar(0xAC00 + random_.below(11172));
            return typed;
        }
        case Kind::Blank: return QString(random_.below(3), u' ');
        }
        return meant;
    }

    // A pause between two words at a pace: the slowest gap in ms.
    Ms pause(Ms slowest) { return random_.between(slowest / 4, slowest); }

private:
    SeededRandom& random_;
    const WordList& words_;
    int positions_;
};

// What one game's soak measured.
struct Report {
    QString name;
    Ms simulated = 0;
    double realSeconds = 0;
    qint64 ticks = 0;
    qint64 moves = 0;
    long rssStart = 0, rssMiddle = 0, rssEnd = 0;
    QString tally;   // what was played, in a few words
    QString method;  // how it was driven
};

QString minutes(Ms ms) { return QString::number(ms / 60000.0, 'g', 4); }

QString at(Ms ms)
{
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000)
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// Runs the hour in two halves, the memory read at the start, in the middle and at the end.
void runHour(Schedule& schedule, Ms hour, const std::function<void()>& check, Report& report)
{
    QElapsedTimer real;
    report.rssStart = rssKb();
    real.start();
    schedule.runUntil(hour / 2, check);
    const qint64 firstHalf = real.nsecsElapsed();
    report.rssMiddle = rssKb();
    real.restart();
    schedule.runUntil(hour, check);
    report.realSeconds = (firstHalf + real.nsecsElapsed()) / 1e9;
    report.rssEnd = rssKb();
    report.simulated = hour;
    report.ticks = schedule.ticks();
    report.moves = schedule.moves();
}

// ---------------------------------------------------------------------------------------------
// Acid Rain: the rain timer at 10 ms; the level messages and "Game over" stop it until closed.

class AcidRainSoak {
public:
    AcidRainSoak(quint64 seed, WordList korean, WordList english)
        : roundRandom_(seed), player_(seed ^ 0xA5A5), korean_(std::move(korean)), english_(std::move(english)),
          typistKorean_(player_, korean_, KoreanCount), typistEnglish_(player_, english_, EnglishCount),
          round_(roundRandom_)
    {
        rain_ = schedule_.add(10, [this] { rainTick(); });
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Acid Rain");
        chooseList(true);
        schedule_.playerIn(1500, [this] { startGame(); });
        runHour(schedule_, hour, [this] { check(); }, report);
        report.tally = QStringLiteral("%1 games, %2 words sent (%3 between games), %4 cleared, %5 level messages, "
                                      "highest level %6")
                           .arg(games_)
                           .arg(sent_)
                           .arg(typedBetween_)
                           .arg(cleared_)
                           .arg(levelMessages_)
                           .arg(highestLevel_);
        report.method = QStringLiteral(
            "AcidRainRound ticked every 10 ms while the rain falls; Korean and English lists, the three "
            "difficulties, typists of 50 to 95 % accuracy at 0.4 to 3 s a word; Game over and level boxes "
            "closed after 1 to 4 s, the high scores now and then in mid-game, words typed between games");
        return report;
    }

private:
    static constexpr int KoreanCount = 200;
    static constexpr int EnglishCount = 100;

    void chooseList(bool korean)
    {
        korean_mode_ = korean;
        round_.chooseList(korean ? korean_ : english_, korean ? KoreanCount : EnglishCount);
        schedule_.setEnabled(rain_, false);
        expectedHits_ = 0;
    }

    void startGame()
    {
        // Between games the player may take the other list and another difficulty.
        if (player_.chance(0.2))
            chooseList(!korean_mode_);
        difficulty_ = static_cast<tavomi::Difficulty>(player_.below(3));
        accuracy_ = 0.5 + 0.45 * player_.next();
        slowest_ = player_.between(400, 3000);
        round_.start(korean_mode_);
        expectedHits_ = 0;
        ++games_;
        schedule_.setEnabled(rain_, true);
        schedule_.playerIn(typist().pause(slowest_), [this] { typeWord(); });
    }

    Typist& typist() { return korean_mode_ ? typistKorean_ : typistEnglish_; }

    void rainTick()
    {
        const tavomi::AcidRainRound::TickReport report = round_.tick(difficulty_);
        if (report.overAt >= 0) {
            if (round_.phase() != tavomi::AcidRainRound::Phase::Stopped)
                fail(QStringLiteral("the game ended at slot %1 but the phase is not Stopped").arg(report.overAt));
            if (round_.lives() > 0)
                fail(QStringLiteral("the game ended with %1 lives left").arg(round_.lives()));
            schedule_.setEnabled(rain_, false);
            // "Game over", then now and then the high scores, then the next game.
            schedule_.playerIn(player_.between(1000, 4000), [this] {
                if (player_.chance(0.3))
                    round_.stop();
                afterGame();
            });
        }
        for (int i = 0; i < tavomi::AcidRainRound::Slots && report.overAt < 0; ++i) {
            const int top = round_.slot(i).top;
            if (top < 0 || top > tavomi::AcidRainRound::Ground)
                fail(QStringLiteral("slot %1 stands at %2 twips after a tick").arg(i).arg(top));
        }
    }

    void typeWord()
    {
        if (!round_.raining())
            return;
        if (player_.chance(0.005)) {
            // The high scores in mid-game: the rain stops where it is.
            round_.stop();
            schedule_.setEnabled(rain_, false);
            schedule_.playerIn(player_.between(1000, 4000), [this] { afterGame(); });
            return;
        }
        if (!sendWord())
            schedule_.playerIn(typist().pause(slowest_), [this] { typeWord(); });
    }

    // Between games the box still takes words, and they still count: now and then the player
    // types a few before the next start. A level reached that way starts the rain again.
    void afterGame()
    {
        if (player_.chance(0.3))
            typeBetweenGames(1 + player_.below(5));
        else
            schedule_.playerIn(player_.between(500, 3000), [this] { startGame(); });
    }

    void typeBetweenGames(int words)
    {
        if (words == 0) {
            schedule_.playerIn(player_.between(500, 3000), [this] { startGame(); });
            return;
        }
        ++typedBetween_;
        if (!sendWord())
            schedule_.playerIn(typist().pause(slowest_), [this, words] { typeBetweenGames(words - 1); });
    }

    // One word sent: a word seen on the screen, typed right or wrong. True when it reached a
    // level, whose message is closed later and the rain goes on.
    bool sendWord()
    {
        QString meant;
        for (int tries = 0; tries < 7 && meant.isEmpty(); ++tries) {
            const tavomi::AcidRainRound::Slot& s = round_.slot(player_.below(tavomi::AcidRainRound::Slots));
            if (s.visible)
                meant = s.word;
        }
        const QString typed = typist().type(meant, typist().kind(accuracy_));
        const tavomi::AcidRainRound::SubmitReport report = round_.submit(typed);
        ++sent_;
        cleared_ += report.cleared.size();
        expectedHits_ += static_cast<int>(report.cleared.size());
        for (int slot : report.cleared)
            if (slot < 0 || slot >= tavomi::AcidRainRound::Slots)
                fail(QStringLiteral("slot %1 cleared").arg(slot));
        if (report.levelReached.isEmpty())
            return false;
        if (round_.phase() != tavomi::AcidRainRound::Phase::LevelMessage)
            fail(QStringLiteral("level %1 reached outside its message").arg(report.levelReached));
        ++levelMessages_;
        schedule_.setEnabled(rain_, false);
        schedule_.playerIn(player_.between(1000, 4000), [this] {
            round_.levelMessageClosed();
            highestLevel_ = std::max(highestLevel_, levelNumber(round_.level()));
            schedule_.setEnabled(rain_, true);
            schedule_.playerIn(typist().pause(slowest_), [this] { typeWord(); });
        });
        return true;
    }

    static int levelNumber(const QString& level)
    {
        const int n = level.section(u'단', 0, 0).toInt();
        return n > 0 ? n : 11;  // "마지막 단계"
    }

    void check()
    {
        using Phase = tavomi::AcidRainRound::Phase;
        const Phase phase = round_.phase();
        if (phase != Phase::Ready && phase != Phase::Raining && phase != Phase::LevelMessage && phase != Phase::Stopped)
            fail(QStringLiteral("phase %1").arg(int(phase)));
        if (round_.raining() != schedule_.enabled(rain_))
            fail(QStringLiteral("the rain timer runs %1 while the round is %2raining")
                     .arg(schedule_.enabled(rain_))
                     .arg(round_.raining() ? QString() : QStringLiteral("not ")));
        if (round_.hits() != expectedHits_)
            fail(QStringLiteral("%1 hits counted, %2 words cleared").arg(round_.hits()).arg(expectedHits_));
        if (round_.lives() > tavomi::AcidRainRound::Lives || round_.lives() < -tavomi::AcidRainRound::Slots)
            fail(QStringLiteral("%1 lives").arg(round_.lives()));
        if (tavomi::rainStepLimit(tavomi::Difficulty::Expert, round_.level()) <= 0)
            fail(QStringLiteral("unknown level \"%1\"").arg(round_.level()));
        for (int i = 0; i < tavomi::AcidRainRound::Slots; ++i) {
            const tavomi::AcidRainRound::Slot& s = round_.slot(i);
            if (s.word.trimmed().isEmpty())
                fail(QStringLiteral("slot %1 holds a blank word").arg(i));
            if (s.top < 0 || s.top > tavomi::AcidRainRound::Ground + 50)
                fail(QStringLiteral("slot %1 at %2 twips").arg(i).arg(s.top));
        }
    }

    [[noreturn]] void fail(const QString& what)
    {
        throw Fault(QStringLiteral("Acid Rain at %1: %2").arg(at(schedule_.now()), what).toStdString());
    }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList korean_, english_;
    Typist typistKorean_, typistEnglish_;
    tavomi::AcidRainRound round_;
    Schedule schedule_;
    int rain_ = -1;
    bool korean_mode_ = true;
    tavomi::Difficulty difficulty_ = tavomi::Difficulty::Intermediate;
    double accuracy_ = 0.8;
    Ms slowest_ = 2000;
    int expectedHits_ = 0;
    int games_ = 0;
    qint64 sent_ = 0, cleared_ = 0;
    int levelMessages_ = 0;
    int highestLevel_ = 1;
    int typedBetween_ = 0;
};

// ---------------------------------------------------------------------------------------------
// War: timers 1 to 16 at 100 ms (1 the line, 2 to 13 the player's soldiers, 15 and 16 the
// enemy's), in the screen's order; a lost war waits behind two boxes, a won one behind one.

class WarSoak {
public:
    WarSoak(quint64 seed, WordList words)
        : roundRandom_(seed), player_(seed ^ 0x5A5A), words_(std::move(words)),
          typist_(player_, words_, tavomi::WarRound::WordCount), round_(roundRandom_)
    {
        // The screen's timer n for each soldier: slot 0 is timer 9, slots 1 to 7 timers 2 to 8,
        // slots 8 to 11 timers 10 to 13.
        std::array<int, 17> byNumber{};
        byNumber.fill(-1);
        for (int n = 1; n <= 16; ++n) {
            if (n == 1)
                byNumber[1] = schedule_.add(100, [this] { lineTick(); });
            else if (n >= 2 && n <= 13) {
                const int slot = n == 9 ? 0 : (n <= 8 ? n - 1 : n - 2);
                byNumber[static_cast<size_t>(n)] = schedule_.add(100, [this, slot] { unitTick(slot); });
            } else if (n >= 15) {
                const int slot = n - 15;
                byNumber[static_cast<size_t>(n)] = schedule_.add(100, [this, slot] { enemyTick(slot); });
            }
        }
        for (int id : byNumber)
            if (id >= 0)
                timers_.push_back(id);
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("War");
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
        report.method = QStringLiteral(
            "WarRound's 15 game timers every 100 ms in the screen's order; the three creep options, typists of "
            "40 to 95 % accuracy at 0.4 to 3 s a word, answers also between wars; boxes closed after 1 to 4 s, "
            "a reset in mid-war now and then");
        return report;
    }

private:
    void setGameTimers(bool on)
    {
        for (int id : timers_)
            schedule_.setEnabled(id, on);
    }

    void startWar()
    {
        bound_ = tavomi::creepBound(1 + player_.below(3));
        accuracy_ = 0.4 + 0.55 * player_.next();
        slowest_ = player_.between(400, 3000);
        round_.start();
        ++wars_;
        setGameTimers(true);
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void typeWord()
    {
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
        if (answer.verdict == tavomi::WarRound::Verdict::Right
            && (answer.slot < 0 || answer.slot >= tavomi::WarRound::Units))
            fail(QStringLiteral("a soldier sent to slot %1").arg(answer.slot));
        if (answer.verdict == tavomi::WarRound::Verdict::Wrong
            && (answer.slot < 0 || answer.slot >= tavomi::WarRound::Enemies))
            fail(QStringLiteral("an enemy sent to slot %1").arg(answer.slot));
        if (round_.running())
            schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void lineTick()
    {
        const tavomi::WarRound::LineReport report = round_.lineTick(bound_);
        if (report.outcome == tavomi::WarRound::Outcome::None) {
            const int line = round_.line();
            if (round_.running() && (line >= tavomi::WarRound::LostAt || line <= tavomi::WarRound::WonAt))
                fail(QStringLiteral("the war goes on with the line at %1").arg(round_.line()));
            return;
        }
        if (round_.phase() != tavomi::WarRound::Phase::Ended)
            fail(QStringLiteral("a war ended, the phase is %1").arg(int(round_.phase())));
        const bool lost = report.outcome == tavomi::WarRound::Outcome::Lost;
        (lost ? lost_ : won_)++;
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
        if (round_.running() != schedule_.enabled(timers_.front()))
            fail(QStringLiteral("the line's timer and the phase disagree"));
        if (round_.word().trimmed().isEmpty())
            fail(QStringLiteral("a blank word to type"));
        for (int i = 0; i < tavomi::WarRound::Units; ++i) {
            const tavomi::WarRound::Soldier& u = round_.unit(i);
            if (u.left > tavomi::WarRound::UnitStart)
                fail(QStringLiteral("soldier %1 at %2, right of where soldiers set out").arg(i).arg(u.left));
            // A cleared field keeps the soldiers' flags: the next start calls the player's off,
            // while an enemy in flight marches on with an empty label.
            if (round_.running() && u.active && u.text.isEmpty())
                fail(QStringLiteral("soldier %1 marches with no word").arg(i));
        }
        for (int j = 0; j < tavomi::WarRound::Enemies; ++j) {
            const tavomi::WarRound::Soldier& e = round_.enemy(j);
            if (e.left < tavomi::WarRound::EnemyFirst)
                fail(QStringLiteral("enemy %1 at %2").arg(j).arg(e.left));
        }
        if (round_.damage() < 0 || round_.reinforcement() < 0)
            fail(QStringLiteral("damage %1, reinforcement %2").arg(round_.damage()).arg(round_.reinforcement()));
    }

    [[noreturn]] void fail(const QString& what)
    {
        throw Fault(QStringLiteral("War at %1: %2").arg(at(schedule_.now()), what).toStdString());
    }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList words_;
    Typist typist_;
    tavomi::WarRound round_;
    Schedule schedule_;
    std::vector<int> timers_;  // the line's first
    int bound_ = 20;
    double accuracy_ = 0.8;
    Ms slowest_ = 2000;
    int wars_ = 0, won_ = 0, lost_ = 0, resets_ = 0;
    qint64 sent_ = 0, hits_ = 0, arrivals_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Word Catch: 32 slot timers at the intervals the round draws, the clock at 1 s; behind the two
// closing boxes everything goes on moving.

class WordCatchSoak {
public:
    WordCatchSoak(quint64 seed, WordList words)
        : roundRandom_(seed), player_(seed ^ 0x3C3C), words_(std::move(words)), typist_(player_, words_, WordCount),
          round_(roundRandom_)
    {
        using Round = tavomi::WordCatchRound;
        for (int timer = 1; timer <= Round::Clock; ++timer)
            timers_[static_cast<size_t>(timer)] = schedule_.add(
                timer == Round::Clock ? Round::ClockInterval : 0, [this, timer] { tick(timer); });
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Word Catch");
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
        report.method = QStringLiteral(
            "WordCatchRound's 32 slot timers at the intervals it draws and its 1 s clock; limits of 10 to 120 s "
            "and odd ones (0, 2.5, -5, none) that never reach 0, ended by Reset; typists of 50 to 95 % accuracy "
            "at 0.4 to 3 s a word; the closing boxes open 1 to 4 s each while the words move on, words typed "
            "between games");
        return report;
    }

private:
    using Round = tavomi::WordCatchRound;
    static constexpr int WordCount = 200;

    int timer(int n) const { return timers_[static_cast<size_t>(n)]; }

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
        const bool oddLimit = player_.chance(0.1);
        const QString field = oddLimit ? odd.at(player_.below(static_cast<int>(odd.size())))
                                       : plain.at(player_.below(static_cast<int>(plain.size())));
        accuracy_ = 0.5 + 0.45 * player_.next();
        slowest_ = player_.between(400, 3000);
        round_.start(field);
        expectedHits_ = round_.hits();  // the count stays across a start
        for (int n = 1; n <= Round::SlotTimers; ++n)
            schedule_.setInterval(timer(n), round_.timerInterval(n));
        followTimers();
        ++games_;
        // A limit that never reaches 0 runs until the player gives up and resets.
        giveUpAt_ = oddLimit ? schedule_.now() + player_.between(10000, 60000) : Schedule::Never;
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void tick(int n)
    {
        if (n != Round::Clock) {
            round_.slotTimerTick(n);
            const int slot = Round::slotOf(n);
            for (int t : {Round::risingTimer(slot), Round::fallingTimer(slot)})
                schedule_.setEnabled(timer(t), round_.timerRunning(t));
            return;
        }
        const Round::ClockReport report = round_.clockTick();
        schedule_.setEnabled(timer(Round::Clock), round_.timerRunning(Round::Clock));
        if (report != Round::ClockReport::TimeUp)
            return;
        if (round_.phase() != Round::Phase::Ending)
            fail(QStringLiteral("time up, the phase is %1").arg(int(round_.phase())));
        ++timeUps_;
        // The two boxes: the words go on moving and the clock counting below zero.
        schedule_.playerIn(player_.between(2000, 8000), [this] {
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
        if (words == 0) {
            schedule_.playerIn(player_.between(1000, 5000), [this] { startGame(); });
            return;
        }
        sendWord(round_.slot(player_.below(Round::Slots)).word);
        ++typedIdle_;
        schedule_.playerIn(typist_.pause(slowest_), [this, words] { typeIdle(words - 1); });
    }

    void sendWord(const QString& meant)
    {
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
        if (round_.phase() != Round::Phase::Playing)
            return;
        if (schedule_.now() >= giveUpAt_ || player_.chance(0.002)) {
            round_.reset();
            expectedHits_ = 0;
            followTimers();
            ++resets_;
            typeIdle(player_.chance(0.3) ? 1 + player_.below(4) : 0);
            return;
        }
        QString meant;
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
        if (round_.hits() != expectedHits_ || round_.hits() < 0)
            fail(QStringLiteral("%1 hits counted, %2 words caught").arg(round_.hits()).arg(expectedHits_));
        if (round_.secondsLeft() < -Round::LongestCount || round_.secondsLeft() > Round::LongestCount)
            fail(QStringLiteral("%1 seconds left").arg(round_.secondsLeft()));
        for (int n = 1; n <= Round::Clock; ++n) {
            if (schedule_.enabled(timer(n)) != round_.timerRunning(n))
                fail(QStringLiteral("timer %1 and the round disagree").arg(n));
            if (n <= Round::SlotTimers
                && (round_.timerInterval(n) < 0 || round_.timerInterval(n) >= Round::intervalBound(n)))
                fail(QStringLiteral("timer %1 at %2 ms").arg(n).arg(round_.timerInterval(n)));
        }
        for (int i = 0; i < Round::Slots; ++i) {
            const Round::Slot& s = round_.slot(i);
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
            if (moving != round_.playing())
                fail(QStringLiteral("slot %1 %2 while the round is %3")
                         .arg(i)
                         .arg(moving ? QStringLiteral("moves") : QStringLiteral("stands"))
                         .arg(round_.playing() ? QStringLiteral("playing") : QStringLiteral("idle")));
        }
    }

    [[noreturn]] void fail(const QString& what)
    {
        throw Fault(QStringLiteral("Word Catch at %1: %2").arg(at(schedule_.now()), what).toStdString());
    }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList words_;
    Typist typist_;
    Round round_;
    Schedule schedule_;
    std::array<int, Round::Clock + 1> timers_{};
    double accuracy_ = 0.8;
    Ms slowest_ = 2000;
    Ms giveUpAt_ = Schedule::Never;
    int expectedHits_ = 0;
    int games_ = 0, timeUps_ = 0, resets_ = 0, typedIdle_ = 0;
    qint64 sent_ = 0, caught_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The race: five runners and the player's watch at 30 ms, the pace at 100 ms, the commentary at
// 200 ms, the clock at 1 s, the animation at 10 ms, each while the round says it runs.

class RaceSoak {
public:
    RaceSoak(quint64 seed, WordList words)
        : roundRandom_(seed), player_(seed ^ 0xC3C3), words_(std::move(words)),
          typist_(player_, words_, Round::WordPositions), round_(roundRandom_)
    {
        for (int i = 0; i < Round::Player; ++i)
            runnerTimers_[static_cast<size_t>(i)] =
                schedule_.add(30, [this, i] { afterStep(i, round_.runnerTick(i)); });
        runnerTimers_[Round::Player] = schedule_.add(30, [this] { afterStep(Round::Player, round_.playerWatch()); });
        pace_ = schedule_.add(100, [this] { round_.pace(); });
        commentary_ = schedule_.add(200, [this] { commentaryTick(); });
        clock_ = schedule_.add(1000, [this] { round_.clockTick(); });
        animation_ = schedule_.add(10, [this] { round_.animate(); });
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Race");
        round_.setWords(words_);
        schedule_.playerIn(1500, [this] { go(); });
        runHour(schedule_, hour, [this] { check(); }, report);
        report.tally = QStringLiteral("%1 races, %2 finished, %3 won by the player, %4 sendings-off, %5 words sent")
                           .arg(races_)
                           .arg(finished_)
                           .arg(victories_)
                           .arg(sendOffs_)
                           .arg(sent_);
        report.method = QStringLiteral(
            "RaceRound's runner, pace, commentary, clock and animation timers at 30, 100, 200, 1000 and 10 ms; "
            "the three difficulties, typists of 10 to 95 % accuracy (the worst get sent off) at 0.3 to 2 s a "
            "word; Re set or GO again after each race, now and then in mid-race");
        return report;
    }

private:
    using Round = tavomi::RaceRound;

    void runTimers()
    {
        for (int i = 0; i < Round::Runners; ++i)
            schedule_.setEnabled(runnerTimers_[static_cast<size_t>(i)], round_.runner(i).racing);
        for (int t : {pace_, commentary_, clock_})
            schedule_.setEnabled(t, round_.timing());
        schedule_.setEnabled(animation_, round_.animating());
    }

    void go()
    {
        if (round_.locked()) {
            schedule_.playerIn(player_.between(500, 2000), [this] { go(); });
            return;
        }
        if (player_.chance(0.3))
            round_.setDifficulty(static_cast<Round::Difficulty>(player_.below(3)));
        // Most players type well; a few type so badly that they are sent off.
        accuracy_ = player_.chance(0.15) ? 0.1 : 0.5 + 0.45 * player_.next();
        slowest_ = player_.between(300, 2000);
        if (!round_.start())
            fail(QStringLiteral("GO refused with a word list"));
        ++races_;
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
            if (round_.runner(Round::Player).left != before + report.moved)
                fail(QStringLiteral("the player moved %1 for a step of %2")
                         .arg(round_.runner(Round::Player).left - before)
                         .arg(report.moved));
        }
        schedule_.playerIn(typist_.pause(slowest_), [this] { typeWord(); });
    }

    void afterStep(int runner, const Round::Finish& finish)
    {
        if (finish.victory && (runner != Round::Player || finish.place != 1))
            fail(QStringLiteral("a victory for runner %1 in place %2").arg(runner).arg(finish.place));
        if (round_.runner(runner).racing)
            return;
        runTimers();
        victories_ += finish.victory;
        if (finish.place == 1) {
            // The board keeps the best time of each difficulty: never more than the first one.
            const int record = round_.record(round_.difficulty()).seconds();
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
        if (!round_.commentaryTick())
            return;
        ++sendOffs_;
        if (round_.phase() != Round::Phase::SendingOff)
            fail(QStringLiteral("sent off, the phase is %1").arg(int(round_.phase())));
        runTimers();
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
        unsigned places = 0;  // a bit for each place taken
        for (int i = 0; i < Round::Runners; ++i) {
            const Round::Runner& r = round_.runner(i);
            anyRacing = anyRacing || r.racing;
            if (schedule_.enabled(runnerTimers_[static_cast<size_t>(i)]) != r.racing)
                fail(QStringLiteral("runner %1's timer and the round disagree").arg(i + 1));
            if (r.place < 0 || r.place > Round::Runners)
                fail(QStringLiteral("runner %1 in place %2").arg(i + 1).arg(r.place));
            if (r.place > 0) {
                if (places & (1u << r.place))
                    fail(QStringLiteral("two runners in place %1").arg(r.place));
                places |= 1u << r.place;
            }
            if (r.frame < 1 || r.frame > Round::Frames)
                fail(QStringLiteral("runner %1 shows picture %2").arg(i + 1).arg(r.frame));
            if (i != Round::Player && (r.left < Round::StartLine || r.left > Round::AfterFinish))
                fail(QStringLiteral("runner %1 at %2 twips").arg(i + 1).arg(r.left));
        }
        if (anyRacing != (phase == Round::Phase::Racing))
            fail(QStringLiteral("phase %1 with %2 runner racing").arg(int(phase)).arg(anyRacing ? "a" : "no"));
        if (round_.timing() && phase != Round::Phase::Racing && phase != Round::Phase::Finished)
            fail(QStringLiteral("the clock runs in phase %1").arg(int(phase)));
        if (round_.seconds() < 0)
            fail(QStringLiteral("%1 seconds on the clock").arg(round_.seconds()));
        for (int i = 0; i < Round::Runners - 1; ++i)
            if (round_.speed(i) < 0 || round_.speed(i) >= 40)
                fail(QStringLiteral("runner %1's speed %2").arg(i + 1).arg(round_.speed(i)));
        if (round_.word().trimmed().isEmpty() && round_.wordShown())
            fail(QStringLiteral("a blank word shown"));
    }

    [[noreturn]] void fail(const QString& what)
    {
        throw Fault(QStringLiteral("Race at %1: %2").arg(at(schedule_.now()), what).toStdString());
    }

    SeededRandom roundRandom_;
    SeededRandom player_;
    WordList words_;
    Typist typist_;
    Round round_;
    Schedule schedule_;
    std::array<int, Round::Runners> runnerTimers_{};
    int pace_ = -1, commentary_ = -1, clock_ = -1, animation_ = -1;
    double accuracy_ = 0.8;
    Ms slowest_ = 1500;
    int races_ = 0, finished_ = 0, victories_ = 0, sendOffs_ = 0;
    qint64 sent_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Kairel: the clock ticks every second from 23:30 over midnight; the ten alarms are set across
// the hour, fire at second 01 and are dismissed after a while, during which the clock ticks on
// and checks again, as it does behind a real box.

class KairelSoak {
public:
    explicit KairelSoak(quint64 seed)
        : player_(seed ^ 0x7E7E),
          firing_(alarms_, [] { return QStringLiteral("01"); }, sound_, assistant_, dialogs_, clock_)
    {
        dialogs_.owner = this;
    }

    Report run(Ms hour)
    {
        Report report;
        report.name = QStringLiteral("Kairel alarms");
        end_ = static_cast<int>(hour / 1000);
        clock_.time = Start;
        setAll();
        QElapsedTimer real;
        report.rssStart = rssKb();
        real.start();
        while (second_ < end_) {
            userMoves();
            ++second_;
            tick();
            if (report.rssMiddle == 0 && second_ >= end_ / 2)
                report.rssMiddle = rssKb();
        }
        report.realSeconds = real.nsecsElapsed() / 1e9;
        report.rssEnd = rssKb();
        // Whatever was set for a time the hour passed has fired, or lost its turn to an alarm
        // of the same minute whose box held the check past the second.
        for (int i = 0; i < AlarmSlots::Count; ++i)
            if (expected_[static_cast<size_t>(i)].pending && expected_[static_cast<size_t>(i)].dueAt > 0
                && expected_[static_cast<size_t>(i)].dueAt <= end_)
                fail(QStringLiteral("slot %1, set for %2, never fired").arg(i).arg(expected_[size_t(i)].key));
        if (sound_.plays != soundFired_ || assistant_.spoken != voiceFired_)
            fail(QStringLiteral("%1 sounds played and %2 messages spoken for %3 sound and %4 voice alarms")
                     .arg(sound_.plays)
                     .arg(assistant_.spoken)
                     .arg(soundFired_)
                     .arg(voiceFired_));
        report.simulated = hour;
        report.ticks = ticks_;
        report.moves = stores_;
        report.tally = QStringLiteral("%1 alarms set, %2 fired (%3 sound, %4 voice, %5 inside another's box), %6 "
                                      "passed behind a box of the same minute, %7 mistyped never due")
                           .arg(stores_)
                           .arg(soundFired_ + voiceFired_)
                           .arg(soundFired_)
                           .arg(voiceFired_)
                           .arg(nestedFired_)
                           .arg(passed_)
                           .arg(mistyped_);
        report.method = QStringLiteral(
            "AlarmSlots and AlarmFiring with a fake clock from 23:30:00 stepping a second a tick; the ten "
            "alarms set across the hour (some sharing a minute, some voice messages reading 소리), set again "
            "as they fire, overwritten, emptied and cleared; each box dismissed after 1 to 150 s while the clock "
            "checks on");
        return report;
    }

private:
    using AlarmSlots = kairel::AlarmSlots;
    static inline const QTime Start{23, 30, 0};

    struct FakeClock : Clock {
        QTime time;
        QTime now() const override { return time; }
    };
    struct FakePlayer : SoundPlayer {
        int plays = 0;
        void setFile(const QString&) override {}
        void open() override {}
        void play() override { ++plays; }
        void prev() override {}
        void close() override {}
    };
    struct FakeAssistant : Assistant {
        int spoken = 0;
        void load() override {}
        void setSoundEffectsOn(bool) override {}
        void setLanguageId(int) override {}
        int languageId() const override { return Korean; }
        int left() const override { return 0; }
        int top() const override { return 0; }
        int width() const override { return 128; }
        int height() const override { return 128; }
        bool isVisible() const override { return true; }
        void setLeft(int) override {}
        void setTop(int) override {}
        void show() override {}
        void hide() override {}
        void setAutoPopupMenu(bool) override {}
        void setBalloonStyle(int) override {}
        void play(const QString&) override {}
        void speak(const QString&) override { ++spoken; }
        void moveTo(int, int) override {}
        void stop() override {}
    };
    // A box stays open while the player reads it; the clock ticks on meanwhile.
    struct BoxDialogs : Dialogs {
        KairelSoak* owner = nullptr;
        Answer message(const QString& text, const QString&, Buttons, Icon) override
        {
            owner->boxShown(text);
            return Answer::Ok;
        }
        QString input(const QString&, const QString&, const QString&) override { return {}; }
        void beep() override {}
    };

    struct Expected {
        QString key;        // the clock text at which it fires
        QString shown;      // the box's text
        bool sound = false;
        bool pending = false;
        int dueAt = 0;      // the second of the hour it is due; 0 when never within it
        bool fired = false; // in its box now
    };

    QString clockText() const { return kairel::koreanClockText(clock_.time); }

    // One tick of the clock: the time shown and checked, as the main window does every second.
    // A box opened by this check ticks on inside it; what fired in this very check is gathered
    // apart from what fired in those.
    void tick()
    {
        clock_.time = Start.addSecs(second_);
        const QString now = clockText();
        ++ticks_;
        const QList<int> outer = std::exchange(firedThisCheck_, {});
        firing_.check(now);
        const QList<int> firedHere = std::exchange(firedThisCheck_, outer);
        for (int i : firedHere) {
            if (!alarms_.at(i).line.isEmpty())
                fail(QStringLiteral("slot %1 still listed after it fired").arg(i));
            expected_[size_t(i)].pending = false;
            expected_[size_t(i)].fired = false;
        }
        // An alarm due now that did not fire can only have lost its turn to one of the same
        // minute, whose box held the check past the second.
        for (int i = 0; i < AlarmSlots::Count; ++i) {
            Expected& e = expected_[size_t(i)];
            if (!e.pending || e.fired || e.key != now)
                continue;
            const bool sameMinuteFired = std::any_of(firedHere.begin(), firedHere.end(),
                                                     [&](int j) { return firedKeys_.value(j) == now; });
            if (!sameMinuteFired)
                fail(QStringLiteral("slot %1, due at %2, did not fire").arg(i).arg(now));
            ++passed_;
            e.pending = false;  // it waits for the same time tomorrow
            e.dueAt = 0;
        }
    }

    void boxShown(const QString& text)
    {
        const QString now = clockText();
        int slot = -1;
        for (int i = 0; i < AlarmSlots::Count && slot < 0; ++i) {
            const Expected& e = expected_[size_t(i)];
            if (e.pending && !e.fired && e.key == now && e.shown == text)
                slot = i;
        }
        if (slot < 0)
            fail(QStringLiteral("a box \"%1\" at %2 for no alarm due").arg(text, now));
        Expected& e = expected_[size_t(slot)];
        e.fired = true;
        firedKeys_[slot] = e.key;
        (e.sound ? soundFired_ : voiceFired_)++;
        if (depth_ > 0)
            ++nestedFired_;
        // The player reads the box; the clock ticks on behind it and checks again.
        ++depth_;
        const int readFor = 1 + player_.below(player_.chance(0.2) ? 150 : 20);
        for (int s = 0; s < readFor && second_ < end_; ++s) {
            ++second_;
            tick();
        }
        --depth_;
        firedThisCheck_ << slot;
    }

    // The player's alarm: a time within the rest of the hour, typed as the clock writes it (now
    // and then a minute without its leading zero, which the clock never shows).
    void store(int slot, int secondOfHour)
    {
        const QTime when = Start.addSecs(secondOfHour);
        const QString amPm = when.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후");
        const QString hour = QString::number(when.hour() % 12 == 0 ? 12 : when.hour() % 12);
        const bool mistyped = when.minute() < 10 && player_.chance(0.05);
        const QString minute = mistyped ? QString::number(when.minute())
                                        : QStringLiteral("%1").arg(when.minute(), 2, 10, QLatin1Char('0'));
        static const QStringList messages{QStringLiteral("회의"), QStringLiteral("점심 먹기"),
                                          QStringLiteral("메세지 없음"), QStringLiteral("소리"),
                                          QStringLiteral("약 먹을 시간")};
        Expected e;
        e.key = amPm + u' ' + hour + u':' + minute + QStringLiteral(":01");
        e.pending = true;
        e.dueAt = mistyped ? 0 : secondOfHour;
        if (player_.chance(0.5)) {
            alarms_.storeSound(slot, amPm, hour, minute);
            e.sound = true;
            e.shown = QStringLiteral("알람 시각 입니다");
        } else {
            const QString message = messages.at(player_.below(static_cast<int>(messages.size())));
            alarms_.storeVoice(slot, amPm, hour, minute, message);
            // A voice message reading "소리" rings as a sound.
            e.sound = message == QStringLiteral("소리");
            e.shown = e.sound ? QStringLiteral("알람 시각 입니다") : message;
        }
        mistyped_ += mistyped;
        expected_[size_t(slot)] = e;
        ++stores_;
        if (alarms_.at(slot).key(QStringLiteral("01")) != e.key)
            fail(QStringLiteral("slot %1 stored for %2, typed %3")
                     .arg(slot)
                     .arg(alarms_.at(slot).key(QStringLiteral("01")), e.key));
    }

    // A time at second 01 of a minute still ahead, or 0 when none is left.
    int laterMinute()
    {
        const int firstMinute = second_ / 60 + 1;
        const int minutesLeft = end_ / 60 - firstMinute;
        if (minutesLeft <= 0)
            return 0;
        return (firstMinute + player_.below(minutesLeft)) * 60 + 1;
    }

    void setAll()
    {
        int shared = 0;
        for (int i = 0; i < AlarmSlots::Count; ++i) {
            // Every third alarm shares the minute of the one before it.
            const int when = (i % 3 == 2 && shared > 0) ? shared : laterMinute();
            if (when > 0) {
                store(i, when);
                shared = when;
            }
        }
    }

    // Every few minutes the player looks at the list: sets the emptied slots again, changes or
    // empties one, and once, half way, clears them all and sets ten anew.
    void userMoves()
    {
        if (!clearedHalfWay_ && second_ >= end_ / 2) {
            clearedHalfWay_ = true;
            alarms_.clearAll();
            for (Expected& e : expected_)
                e.pending = false;
            setAll();
            return;
        }
        if (second_ % 180 != 90)
            return;
        for (int i = 0; i < AlarmSlots::Count; ++i) {
            if (alarms_.at(i).line.isEmpty() && player_.chance(0.7)) {
                if (const int when = laterMinute())
                    store(i, when);
            }
        }
        const int slot = player_.below(AlarmSlots::Count);
        if (player_.chance(0.3)) {
            alarms_.empty(slot);
            expected_[size_t(slot)].pending = false;
        } else if (const int when = laterMinute(); when > 0 && player_.chance(0.5)) {
            store(slot, when);  // over whatever the slot held
        }
    }

    [[noreturn]] void fail(const QString& what)
    {
        const QString when = at(Ms(second_) * 1000);
        throw Fault(QStringLiteral("Kairel at %1 (%2): %3").arg(when, clockText(), what).toStdString());
    }

    SeededRandom player_;
    FakeClock clock_;
    FakePlayer sound_;
    FakeAssistant assistant_;
    BoxDialogs dialogs_;
    kairel::AlarmSlots alarms_;
    kairel::AlarmFiring firing_;
    std::array<Expected, kairel::AlarmSlots::Count> expected_{};
    QHash<int, QString> firedKeys_;
    QList<int> firedThisCheck_;
    int second_ = 0;
    int end_ = 3600;
    int depth_ = 0;
    bool clearedHalfWay_ = false;
    qint64 ticks_ = 0;
    int stores_ = 0, soundFired_ = 0, voiceFired_ = 0, nestedFired_ = 0, passed_ = 0, mistyped_ = 0;
};

void print(const Report& r, quint64 seed)
{
    const auto mb = [](long kb) { return QString::number(kb / 1024.0, 'f', 1); };
    const QString line = QStringLiteral("Soak, %1: %2 min simulated in %3 s real (%4x), %5 ticks; VmRSS %6 MB at the "
                                        "start, %7 MB half way, %8 MB at the end (%9 kB growth)")
                             .arg(r.name, minutes(r.simulated))
                             .arg(r.realSeconds, 0, 'f', 2)
                             .arg(qRound64(r.simulated / 1000.0 / std::max(r.realSeconds, 1e-9)))
                             .arg(r.ticks)
                             .arg(mb(r.rssStart), mb(r.rssMiddle), mb(r.rssEnd))
                             .arg(r.rssEnd - r.rssStart);
    std::printf("%s\n   method: %s, seed %llu; played: %s\n", qPrintable(line), qPrintable(r.method),
                static_cast<unsigned long long>(seed), qPrintable(r.tally));
    std::fflush(stdout);
}

}  // namespace
}  // namespace suite::soak

int main(int argc, char* argv[])
{
    using namespace suite;
    using namespace suite::soak;
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SUITE_DIR [SEED] [MINUTES]\n", argv[0]);
        return 2;
    }
    setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const quint64 seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // At most a day: Kairel's alarms come round again the next day at the same clock text.
    const Ms hour = (argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 24 * 60) : 60) * Ms(60000);

    // The lists the games read from the program folder.
    const WordList korean(readItems(QStringLiteral("\\txt\\타자글.txt"), 200));
    const WordList english(readItems(QStringLiteral("\\txt\\타자영문.txt"), 100));
    if (korean.isEmpty() || english.isEmpty()) {
        std::fprintf(stderr, "soak: no word lists in %s/txt\n", argv[1]);
        return 2;
    }

    try {
        print(AcidRainSoak(seed, korean, english).run(hour), seed);
        print(WarSoak(seed, korean).run(hour), seed);
        print(WordCatchSoak(seed, korean).run(hour), seed);
        print(RaceSoak(seed, korean).run(hour), seed);
        print(KairelSoak(seed).run(hour), seed);
    } catch (const Fault& fault) {
        std::printf("Soak FAULT: %s (seed %llu)\n", fault.what(), static_cast<unsigned long long>(seed));
        std::fprintf(stderr, "soak: FAULT: %s (seed %llu)\n", fault.what(), static_cast<unsigned long long>(seed));
        return 1;
    }
    return 0;
}
