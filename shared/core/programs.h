#pragma once
#include <QString>

namespace suite {

// Starting another program by path and ending this one.
class Programs {
public:
    virtual ~Programs() = default;
    // Detached, no shell, no arguments; the outcome is not looked at.
    virtual void start(const QString& path) = 0;
    virtual void quit() = 0;  // ends this program
};

}  // namespace suite
