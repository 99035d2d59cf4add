#pragma once

#include <cstdint>

namespace content::drawing {

// Repeatable pseudo-random numbers for scattering decorations: the same seed always gives
// the same sequence on every machine (splitmix64, no library distributions).
class Scatter {
  public:
    explicit Scatter(std::uint64_t seed) : state_(seed) {}

    // In [0, 1).
    double next();
    double between(double low, double high) { return low + (high - low) * next(); }

  private:
    std::uint64_t state_;
};

}  // namespace content::drawing
