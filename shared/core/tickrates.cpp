/*
 * Counts each form timer's ticks in a table keyed by the timer and prints its rate once at least a
 * second has passed; printTickRates hands count to FormTimer as its tick watch.
 */
#include "shared/core/tickrates.h"

#include "shared/core/formtimer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include <cstdio>

namespace suite {
namespace {

struct Count {
    QElapsedTimer since;
    int ticks = 0;
};

QHash<const FormTimer*, Count> counts;

QString labelOf(const FormTimer& timer)
{
    QString window;
    if (auto* form = qobject_cast<QWidget*>(timer.parent()))
        window = form->window()->windowTitle();
    return QStringLiteral("%1, %2 ms timer").arg(window).arg(timer.interval());
}

void count(FormTimer& timer)
{
    auto found = counts.find(&timer);
    if (found == counts.end()) {
        found = counts.insert(&timer, {});
        found->since.start();
        // Drops the entry when the timer goes, so a later timer at the same address starts fresh.
        QObject::connect(&timer, &QObject::destroyed, [key = &timer] { counts.remove(key); });
    }
    ++found->ticks;
    const qint64 elapsed = found->since.elapsed();
    if (elapsed < 1000)
        return;
    // E.g. 101 ticks in 1012 ms prints 99.8 ticks/s.
    std::fprintf(stderr, "%s: %.1f ticks/s\n", qPrintable(labelOf(timer)), found->ticks * 1000.0 / double(elapsed));
    std::fflush(stderr);
    found->ticks = 0;
    found->since.restart();
}

}  // namespace

void printTickRates() { FormTimer::setTickWatch(&count); }

}  // namespace suite
