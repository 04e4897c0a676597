#pragma once
// A property every input must keep: a broken one ends the run as a crash does, with the input.
#include <cstdio>
#include <cstdlib>

namespace suite::fuzz {

inline void check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace suite::fuzz
