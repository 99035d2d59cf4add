/*
 * A 48-bit linear congruential generator: every draw advances state_ through step() and takes its
 * result from the new state, so equal seeds and equal call sequences give equal numbers.
 */
#include "engine/Random48.h"

#include <cmath>

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask = (1ULL << 48) - 1;
constexpr uint64_t kSeedLowBits = 0x330E;

}  // namespace

void Random48::seed(long seedValue) {
    state_ = (static_cast<uint64_t>(static_cast<uint32_t>(seedValue)) << 16) | kSeedLowBits;
}

void Random48::fixSeed(long seedValue) {
    seed(seedValue);
    seedFixed_ = true;
}

// Has no effect once fixSeed has run, which keeps a fixed run repeatable.
void Random48::seedFromClock(long clockValue) {
    if (!seedFixed_)
        seed(clockValue);
}

uint64_t Random48::step() {
    // Overflow past 64 bits is harmless, as only the low 48 bits are kept.
    state_ = (kMultiplier * state_ + kIncrement) & kMask;
    return state_;
}

int32_t Random48::nextInt() {
    return static_cast<int32_t>(step() >> 17);
}

int32_t Random48::nextSignedInt() {
    return static_cast<int32_t>(static_cast<uint32_t>(step() >> 16));
}

// Every 48-bit state is exactly representable, so this matches drand48 bit for bit.
double Random48::nextDouble() {
    return std::ldexp(static_cast<double>(step()), -48);
}

// Non-positive n returns 0 without advancing the state.
int32_t Random48::nextIntBelow(int32_t n) {
    if (n <= 0)
        return 0;
    return static_cast<int32_t>(nextDouble() * n);
}

Random48& random48() {
    static Random48 generator;
    return generator;
}

}  // namespace engine
