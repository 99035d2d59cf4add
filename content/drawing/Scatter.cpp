/*
 * Steps a 64-bit counter and scrambles a copy of it into each number.
 */
#include "drawing/Scatter.h"

namespace content::drawing {

double Scatter::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace content::drawing
