#pragma once
#include <QTimer>

namespace suite {

// A form's timer: ticks every interval while enabled, also while one of its own handlers waits
// in a message box. An interval of 0 never ticks (a plain QTimer would fire continuously), and
// short intervals use a precise timer.
class FormTimer : public QObject {
    Q_OBJECT
public:
    FormTimer(QObject* parent, int intervalMs, bool enabled);
    ~FormTimer() override;
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    void setInterval(int ms);
    int interval() const { return interval_; }
    // Whether it counts toward a next tick now: enabled, with an interval.
    bool isRunning() const { return timer_.isActive(); }

    // Called after every tick of every form timer; none unless the benchmark asks for one
    // (tickrates.h).
    using TickWatch = void (*)(FormTimer& timer);
    static void setTickWatch(TickWatch watch);

signals:
    void tick();

private:
    void apply();
    void deliver();
    static void restartWaiting();  // a nested loop is about to wait: running timers start afresh
    QTimer timer_;
    int interval_;
    bool enabled_;
};

}  // namespace suite
