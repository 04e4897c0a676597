#include "formtimer.h"

namespace suite {

FormTimer::FormTimer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    connect(&timer_, &QTimer::timeout, this, &FormTimer::tick);
    apply();
}

void FormTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    apply();
}

void FormTimer::setInterval(int ms)
{
    interval_ = ms;
    apply();
}

void FormTimer::apply()
{
    if (!enabled_ || interval_ <= 0) {
        timer_.stop();
        return;
    }
    timer_.setTimerType(interval_ < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_.start(interval_);  // restarts the count, as re-enabling a form timer does
}

}  // namespace suite
