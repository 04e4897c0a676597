#pragma once
#include <QElapsedTimer>
#include <QString>

namespace suite::tavomi {

// Counts a timer's ticks and, once a second, prints how many arrived per second to stderr, when
// the environment variable it is given is set to 1 (the benchmark sets it). Otherwise idle.
class TickRate {
public:
    TickRate(const char* variable, QString label);
    void tick();

private:
    bool on_;
    QString label_;
    QElapsedTimer since_;
    int ticks_ = 0;
};

}  // namespace suite::tavomi
