#pragma once
// The real services of the programs (the sound layer and the character live in their own
// folders).
#include "shared/core/clock.h"
#include "shared/core/dialogs.h"
#include "shared/core/programs.h"
#include "shared/core/random.h"

#include <random>

class QWidget;

namespace suite {

class QtDialogs : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    QString input(const QString& prompt, const QString& title, const QString& initial) override;
    QString saveFileName(const QString& title, const QString& suggested, const QString& filter) override;
    void beep() override;
};

class SystemClock : public Clock {
public:
    QTime now() const override;
};

class StdRandom : public Random {
public:
    StdRandom();
    double next() override;
    void seedFromClock() override;

private:
    std::mt19937_64 engine_;
};

class ProcessPrograms : public Programs {
public:
    void start(const QString& path) override;
    void quit() override;
};

}  // namespace suite
