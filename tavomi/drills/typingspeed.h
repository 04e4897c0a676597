#pragma once
// The short-sentence practice's typing speed.
#include <optional>

namespace suite::tavomi {

// The short-sentence drill's speed: characters of the sentence per minute, scaled by a factor
// that rewards quick lines.

// The factor for a line typed in this many whole seconds (1 or more); none from 22 seconds on,
// where the previous line's factor stays.
std::optional<double> speedFactorFor(int seconds);

// factor x 60 x length / seconds, rounded to the nearest integer, halves to the even neighbour.
// No factor yet counts as 0.
int typingSpeed(std::optional<double> factor, int length, int seconds);

}  // namespace suite::tavomi
