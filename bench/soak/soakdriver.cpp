// The soaks' simulated time, memory readings, reports and fault times.
#include "bench/soak/soakdriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace suite::soak {

// Reads the Linux status file and returns the first field after "VmRSS:". For example, the line
// "VmRSS:   12345 kB" gives 12345. The result is -1 if the file cannot be opened or has no such
// line.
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

int Schedule::add(int intervalMs, std::function<void()> tick)
{
    timers_.push_back({intervalMs, false, Never, std::move(tick)});
    // The id is the timer's index; timers are never removed, so ids stay valid.
    return static_cast<int>(timers_.size()) - 1;
}

void Schedule::setEnabled(int id, bool on)
{
    Timer& t = timers_[static_cast<size_t>(id)];
    // An unchanged state keeps the current due time, so a running timer's count is not restarted.
    if (t.enabled == on)
        return;
    t.enabled = on;
    apply(t);
}

void Schedule::setInterval(int id, int ms)
{
    Timer& t = timers_[static_cast<size_t>(id)];
    t.interval = ms;
    apply(t);
}

void Schedule::playerIn(Ms delay, std::function<void()> move)
{
    // Only one move is pending; a new call overwrites both its time and its action.
    playerAt_ = now_ + delay;
    move_ = std::move(move);
}

void Schedule::runUntil(Ms end, const std::function<void()>& check)
{
    for (;;) {
        Timer* next = nullptr;
        // The strict comparison keeps the first-added of timers due together, which gives the
        // screen's order.
        for (Timer& t : timers_)
            if (t.due != Never && (!next || t.due < next->due))
                next = &t;
        const Ms timerAt = next ? next->due : Never;
        const Ms at = std::min(timerAt, playerAt_);
        // An event due exactly at `end` still runs in this call. The next call continues from
        // `end`.
        if (at > end) {
            now_ = end;
            return;
        }
        now_ = at;
        // A timer due at the same moment as the player's move ticks first.
        if (timerAt <= playerAt_) {
            // The due time is advanced before the tick, so a tick that calls setEnabled() or
            // setInterval() recomputes it from now and that wins. For example, with interval 50
            // and due 100, the timer is due at 150 before the tick runs.
            next->due += next->interval;
            ++ticks_;
            next->tick();
        } else {
            playerAt_ = Never;
            // The move is taken out before it runs, so it can call playerIn() for the next move
            // without overwriting the function being executed.
            std::function<void()> move = std::move(move_);
            move();
            ++moves_;
        }
        check();
    }
}

QString at(Ms ms)
{
    // For example, 754321 ms gives 12 min, 754 % 60 = 34 s and 321 ms, so "12:34.321".
    return QStringLiteral("%1:%2.%3")
        .arg(ms / 60000)
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

void fault(const QString& game, Ms now, const QString& what)
{
    throw Fault(QStringLiteral("%1 at %2: %3").arg(game, at(now), what).toStdString());
}

void runHour(Schedule& schedule, Ms hour, const std::function<void()>& check, Report& report)
{
    QElapsedTimer real;
    report.rssStart = rssKb();
    real.start();
    schedule.runUntil(hour / 2, check);
    // The real time excludes the middle memory reading: the first half is read before it, and the
    // timer is restarted after it.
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

void print(const Report& r, quint64 seed)
{
    const auto minutes = [](Ms ms) { return QString::number(ms / 60000.0, 'g', 4); };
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

}  // namespace suite::soak
