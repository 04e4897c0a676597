#pragma once
// What every game's soak shares: the seeded draws, simulated time with the screen's timers, the
// report of one game and the fault that ends a run.
#include "shared/core/random.h"

#include <QString>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace suite::soak {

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
long rssKb();

// Simulated time: the screen's timers and the player's next move. A timer enabled again, or
// given a new interval, counts afresh from now; one whose interval is 0 never ticks. Timers due
// together tick in the order they were added.
class Schedule {
public:
    static constexpr Ms Never = std::numeric_limits<Ms>::max();

    int add(int intervalMs, std::function<void()> tick);
    void setEnabled(int id, bool on);
    void setInterval(int id, int ms);
    bool enabled(int id) const { return timers_[static_cast<size_t>(id)].enabled; }

    // The player's next move, after the timers due at the same moment.
    void playerIn(Ms delay, std::function<void()> move);

    // Runs every tick and move due up to `end`; `check` after each.
    void runUntil(Ms end, const std::function<void()>& check);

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

// A moment of simulated time as the fault messages give it: m:ss.mmm.
QString at(Ms ms);
// Ends a game's soak: "War at 12:03.400: what broke".
[[noreturn]] void fault(const QString& game, Ms now, const QString& what);

// Runs the hour in two halves, the memory read at the start, in the middle and at the end.
void runHour(Schedule& schedule, Ms hour, const std::function<void()>& check, Report& report);

// The figure line and the method line of one game's soak.
void print(const Report& report, quint64 seed);

}  // namespace suite::soak
