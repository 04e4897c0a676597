/*
 * Measures how often a timer fires: each tick is counted, and once a second has passed the rate
 * goes to stderr and the count starts over.
 */
#include "tickrate.h"

#include <cstdio>

namespace suite::tavomi {

// Only an integer value of exactly 1 turns it on; unset or non-numeric reads 0.
TickRate::TickRate(const char* variable, QString label)
    : on_(qEnvironmentVariableIntValue(variable) == 1), label_(std::move(label))
{
}

void TickRate::tick()
{
    if (!on_)
        return;
    if (!since_.isValid())
        since_.start();
    ++ticks_;
    const qint64 elapsed = since_.elapsed();
    if (elapsed < 1000)
        return;
    // 33 ticks over 1020 ms prints 32.4 ticks/s.
    std::fprintf(stderr, "%s: %.1f ticks/s\n", qPrintable(label_), ticks_ * 1000.0 / double(elapsed));
    std::fflush(stderr);
    ticks_ = 0;
    since_.restart();
}

}  // namespace suite::tavomi
