#pragma once

#include <cstdint>

#include "sound/Signal.h"

namespace content::sound {

// Building blocks shared by the effect recipes.

// A sine sweeping exponentially from startHz to endHz, struck and dying away with the given
// time constant.
Signal chirp(double startHz, double endHz, double seconds, double decaySeconds);
// A struck burst of band-passed white noise.
Signal noiseBurst(double seconds, double hz, double q, double decaySeconds, std::uint32_t seed);
// Multiplies the signal by gainAt(t), t in seconds from its start.
template <typename GainAt>
void modulate(Signal& signal, GainAt gainAt) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= static_cast<float>(gainAt(static_cast<double>(i) / kSampleRate));
    }
}
// A pitch factor that sets variants of one recipe apart.
double variantPitch(int variant);

}  // namespace content::sound
