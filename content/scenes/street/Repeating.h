#pragma once

#include <cmath>

namespace content::scenes::street {

// The street's layers are cut from worlds that repeat every `period` units, so a tile's
// right edge runs on into its partner's left edge and the last tile's into the first's.

// Calls draw(x') for every copy of an object at x, `reach` wide on either side, that
// falls into the tile [left, left + width).
template <typename Draw>
void forEachCopy(double x, double reach, double period, double left, double width, Draw draw) {
    const double first = x - period * std::ceil((x + reach - left) / period);
    for (double copy = first; copy - reach < left + width; copy += period)
        if (copy + reach > left)
            draw(copy);
}

// A wave that repeats exactly `cycles` times over the period.
inline double periodicWave(double x, double period, int cycles, double phase) {
    constexpr double kTwoPi = 6.28318530717958647692;
    return std::sin(kTwoPi * cycles * x / period + phase);
}

}  // namespace content::scenes::street
