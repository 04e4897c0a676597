#pragma once
#include <QTime>

namespace suite {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QTime now() const = 0;  // time of day
};

}  // namespace suite
