#pragma once

namespace suite {

// For the benchmark: from now on, every form timer counts its ticks and, once a second, prints
// to stderr how many arrived, as "산성비, 10 ms timer: 99.8 ticks/s" (its window's title and its
// interval). Nothing is counted unless this is called.
void printTickRates();

}  // namespace suite
