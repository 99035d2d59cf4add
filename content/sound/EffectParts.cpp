/*
 * Small generators that effect recipes layer into fuller sounds.
 */
#include "sound/EffectParts.h"

#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"

namespace content::sound {

Signal chirp(double startHz, double endHz, double seconds, double decaySeconds) {
    Signal out = tone(Waveform::Sine, startHz, endHz, seconds);
    applyStrike(out, 0.002, decaySeconds);
    return out;
}

Signal noiseBurst(double seconds, double hz, double q, double decaySeconds, std::uint32_t seed) {
    Signal out = noise(NoiseColor::White, seconds, seed);
    bandPass(out, hz, q);
    // Band-passing removes much of the noise's energy, so the level is restored before the strike
    // shapes it.
    normalize(out, 1.0f);
    applyStrike(out, 0.0005, decaySeconds);
    return out;
}

double variantPitch(int variant) {
    // Variant 0 leaves the pitch alone; variant 3 gives 1.21.
    return 1.0 + 0.07 * variant;
}

}  // namespace content::sound
