#pragma once

#include <cstdint>

namespace engine {

// A 48-bit linear congruential generator with the arithmetic of the POSIX
// drand48 family, so a seed replays the same sequence on every platform.
class Random48 {
  public:
    // Starts from the same state as the C library before any srand48 call.
    Random48() = default;
    explicit Random48(long seedValue) { seed(seedValue); }

    // Like srand48: the low 32 bits of the seed become the high 32 bits of the state.
    void seed(long seedValue);

    // A run that must repeat fixes the seed: the generator starts from it now
    // and every later seedFromClock() leaves the sequence alone.
    void fixSeed(long seedValue);
    // How the game re-seeds from a clock reading; ignored once a seed is fixed.
    void seedFromClock(long clockValue);

    // Non-negative, 31 bits, like lrand48.
    int32_t nextInt();
    // Full signed 32 bits, like mrand48.
    int32_t nextSignedInt();
    // In [0, 1), like drand48.
    double nextDouble();
    // In [0, n); 0 when n <= 0.
    int32_t nextIntBelow(int32_t n);

  private:
    uint64_t step();

    uint64_t state_ = 0x1234ABCD330EULL;
    bool seedFixed_ = false;
};

// The generator shared by game code.
Random48& random48();

}  // namespace engine
