#pragma once
// The keys records_child (tests/recordschild.cpp) misses in each unit it writes, each due and
// missed a number of times of its own: every unit stored whole has a row of key_errors for each,
// and the keys' totals are these times the units written.
#include "tavomi/records/practicerecord.h"

#include <vector>

namespace suite::tavomi::test {

inline std::vector<KeyCount> childUnitKeys()
{
    const char* const keys[] = {"z", "x", "c", "v", "b", "n", "m", "1"};
    std::vector<KeyCount> out;
    for (int i = 0; i < 8; ++i)
        out.push_back({{QString::fromLatin1(keys[i]), i % 2 == 1}, 2 + i, 1 + i % 2});
    return out;
}

}  // namespace suite::tavomi::test
