// The short-sentence practice's typing speed.
#include "tavomi/drills/typingspeed.h"

#include <array>
#include <cmath>

namespace suite::tavomi {

std::optional<double> speedFactorFor(int seconds)
{
    struct Row {
        int upTo;  // the last second of the row
        double factor;
    };
    static constexpr std::array<Row, 11> Rows{{{2, 2}, {4, 1.9}, {6, 1.8}, {7, 1.7}, {9, 1.6}, {11, 1.5},
                                                {13, 1.4}, {15, 1.3}, {17, 1.2}, {19, 1.1}, {21, 1}}};
    if (seconds < 1)
        return std::nullopt;
    for (const Row& row : Rows)
        if (seconds <= row.upTo)
            return row.factor;
    return std::nullopt;
}

int typingSpeed(std::optional<double> factor, int length, int seconds)
{
    if (seconds < 1)
        return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(factor.value_or(0) * 60 * length / seconds));
}

}  // namespace suite::tavomi
