#include "shared/core/formtimer.h"

#include <QAbstractEventDispatcher>
#include <QList>

#include <utility>

namespace suite {
namespace {

// The timers whose handler is running now. Qt never fires a timer again while its handler runs,
// so a handler waiting in a message box would stop its own clock. A handler that waits does so
// in a nested event loop, which is about to block: each timer on this list is then started
// afresh, and ticks again inside the box's loop. A handler that does not wait costs nothing more.
QList<FormTimer*> running;

FormTimer::TickWatch tickWatch = nullptr;

}  // namespace

FormTimer::FormTimer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    static const bool watching = [] {
        if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance())
            connect(loop, &QAbstractEventDispatcher::aboutToBlock, &FormTimer::restartWaiting);
        return true;
    }();
    Q_UNUSED(watching);
    connect(&timer_, &QTimer::timeout, this, &FormTimer::deliver);
    apply();
}

FormTimer::~FormTimer()
{
    running.removeAll(this);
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

void FormTimer::deliver()
{
    running.append(this);
    emit tick();
    running.removeOne(this);
    if (tickWatch)
        tickWatch(*this);
}

void FormTimer::setTickWatch(TickWatch watch) { tickWatch = watch; }

void FormTimer::restartWaiting()
{
    for (FormTimer* timer : std::exchange(running, {}))
        if (timer->timer_.isActive())
            timer->timer_.start();
}

}  // namespace suite
