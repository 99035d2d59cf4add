#pragma once

#include <cstdint>

#include "sound/Signal.h"

namespace content::sound {

enum class NoiseColor { White, Pink };

// Noise within [-1, 1]; the same seed gives the same samples.
Signal noise(NoiseColor color, double seconds, std::uint32_t seed);

}  // namespace content::sound
