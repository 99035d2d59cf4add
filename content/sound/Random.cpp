/*
 * Advances a 64-bit state by a fixed step and scrambles it for output; every other draw is derived
 * from next(), so any added or removed draw shifts all later values.
 */
#include "sound/Random.h"

namespace content::sound {

Random::Random(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}

std::uint64_t Random::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform() {
    // Keeps the top 53 bits, a double's full precision; the largest result is 1 - 2^-53, so 1.0 is
    // never returned.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Random::range(double low, double high) {
    return low + (high - low) * uniform();
}

float Random::bipolar() {
    return static_cast<float>(2.0 * uniform() - 1.0);
}

int Random::below(int count) {
    if (count <= 0)
        return 0;
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

}  // namespace content::sound
