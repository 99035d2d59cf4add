#pragma once

#include <cstdint>

namespace content::sound {

// A small seeded generator whose sequence is the same on every platform and library, unlike
// the standard distributions.
class Random {
  public:
    explicit Random(std::uint32_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    // Uniform in [low, high).
    double range(double low, double high);
    // Uniform in [-1, 1).
    float bipolar();
    // Uniform integer in [0, count); 0 when count is not positive.
    int below(int count);

  private:
    std::uint64_t state_;
};

}  // namespace content::sound
