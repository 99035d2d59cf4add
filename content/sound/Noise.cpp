/*
 * Generates seeded white or pink noise, one random draw per sample. White uses the draw directly,
 * while pink feeds it through a bank of running filters whose state lasts for the one call. A
 * final pass limits both to [-1, 1].
 */
#include "sound/Noise.h"

#include "sound/Random.h"

namespace content::sound {

Signal noise(NoiseColor color, double seconds, std::uint32_t seed) {
    Random random(seed);
    Signal out(samplesFor(seconds));
    // Pink: a sum of first-order filters giving about -3 dB per octave (after P. Kellet).
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, b3 = 0.0, b4 = 0.0, b5 = 0.0, b6 = 0.0;
    for (float& sample : out) {
        const double white = random.bipolar();
        if (color == NoiseColor::White) {
            sample = static_cast<float>(white);
            continue;
        }
        b0 = 0.99886 * b0 + white * 0.0555179;
        b1 = 0.99332 * b1 + white * 0.0750759;
        b2 = 0.96900 * b2 + white * 0.1538520;
        b3 = 0.86650 * b3 + white * 0.3104856;
        b4 = 0.55000 * b4 + white * 0.5329522;
        b5 = -0.7616 * b5 - white * 0.0168980;
        const double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + white * 0.5362;
        // Set after the sum, so the next sample hears this one's white value: a one-sample delay.
        b6 = white * 0.115926;
        sample = static_cast<float>(pink * 0.11);
    }
    // The scaled pink sum has no hard bound of its own, so rare peaks are cut here.
    for (float& sample : out)
        sample = sample > 1.0f ? 1.0f : (sample < -1.0f ? -1.0f : sample);
    return out;
}

}  // namespace content::sound
