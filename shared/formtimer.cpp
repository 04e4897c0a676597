#include "formtimer.h"

namespace suite {

FormTimer::FormTimer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    // The tick is delivered once the timer's own call has returned. Qt never fires a timer again
    // while its handler runs, so a handler waiting in a message box would otherwise stop its own
    // clock; this way the timer goes on ticking inside the box's loop. A tick still on its way
    // when the timer is stopped or restarted is dropped.
    connect(&timer_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this, run = run_] {
                if (run == run_)
                    emit tick();
            },
            Qt::QueuedConnection);
    });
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
    ++run_;
    if (!enabled_ || interval_ <= 0) {
        timer_.stop();
        return;
    }
    timer_.setTimerType(interval_ < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer_.start(interval_);  // restarts the count, as re-enabling a form timer does
}

}  // namespace suite
