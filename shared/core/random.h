#pragma once

namespace suite {

// One pseudo-random generator per program: uniform numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
    virtual void seedFromClock() = 0;  // what some forms do when they load

    // A position among 1 to n: floor(n * r) + 1.
    int position(int n) { return static_cast<int>(n * next()) + 1; }
};

}  // namespace suite
