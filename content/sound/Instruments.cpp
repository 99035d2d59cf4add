/*
 * Renders one note per call into a fresh Signal, keeping nothing between calls. Bell, bar and
 * string are computed sample by sample from their own formulas, while the others layer oscillator
 * tones or seeded noise with mixInto. Envelopes that shape a whole note come after its layers are
 * summed, and where a note is normalized at the end, that is because summing and shaping have
 * changed its peak. Randomness comes from seeds, so equal arguments give equal samples.
 */
#include "sound/Instruments.h"

#include <algorithm>
#include <cmath>

#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Noise.h"
#include "sound/Oscillator.h"
#include "sound/Random.h"

namespace content::sound {

Signal bell(double hz, double seconds) {
    Signal out(samplesFor(seconds));
    const double modulatorHz = hz * 3.5;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The modulation depth falls from 2.5 to about 0.92 after 0.35 s, so the sidebands fade
        // and the tone settles towards a plain sine plus its octave.
        const double index = 2.5 * std::exp(-t / 0.35);
        const double modulator = index * std::sin(2.0 * kPi * modulatorHz * t);
        out[i] = static_cast<float>(0.8 * std::sin(2.0 * kPi * hz * t + modulator) +
                                    0.2 * std::sin(2.0 * kPi * hz * 2.0 * t));
    }
    // A 1.75 s note gets 0.5 here; below 0.175 s the floor of 0.05 takes over, so very short notes
    // keep an audible ring.
    applyStrike(out, 0.002, std::max(seconds / 3.5, 0.05));
    return out;
}

Signal glockenspiel(double hz, double seconds) {
    Signal out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        out[i] =
            static_cast<float>(0.7 * std::sin(2.0 * kPi * hz * t) +
                               0.25 * std::exp(-t / 0.12) * std::sin(2.0 * kPi * hz * 2.76 * t) +
                               0.12 * std::exp(-t / 0.05) * std::sin(2.0 * kPi * hz * 5.4 * t));
    }
    applyStrike(out, 0.001, std::max(seconds / 3.0, 0.04));
    return out;
}

Signal pluck(double hz, double seconds, std::uint32_t seed) {
    Signal out(samplesFor(seconds));
    // The delay line holds one period in whole samples, so a ratio of 100.2 becomes 100 and the
    // pitch shifts slightly. At least 2 keeps next different from position.
    const std::size_t period =
        std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kSampleRate / hz)));
    Signal line = noise(NoiseColor::White, static_cast<double>(period) / kSampleRate, seed);
    // Going through seconds may give a length one sample off, and the loop below indexes the line
    // up to period - 1.
    line.resize(period, 0.0f);
    lowPass(line, 3000.0);
    normalize(line, 1.0f);
    std::size_t position = 0;
    for (float& sample : out) {
        const std::size_t next = (position + 1) % period;
        sample = line[position];
        // Averaging neighbours damps high partials faster than low ones, and the factors sum to
        // 0.996, so the string also loses a little level on each lap.
        line[position] = 0.498f * (line[position] + line[next]);
        position = next;
    }
    fadeOut(out, std::min(0.02, seconds / 2.0));
    return out;
}

Signal pad(const std::vector<double>& hz, double seconds) {
    Signal out(samplesFor(seconds), 0.0f);
    for (double frequency : hz) {
        // The two saws sit 0.6 percent apart and beat slowly against each other, about 2.6 times a
        // second at 440 Hz.
        mixInto(out, tone(Waveform::Saw, frequency * 1.003, seconds), 0.0, 0.5f);
        mixInto(out, tone(Waveform::Saw, frequency * 0.997, seconds), 0.0, 0.5f);
        mixInto(out, tone(Waveform::Triangle, frequency, seconds), 0.0, 0.6f);
    }
    sweepLowPass(out, 1400.0, 1400.0);
    applyAdsr(out, {0.25, 0.3, 0.8, 0.4});
    normalize(out, 1.0f);
    return out;
}

Signal bass(double hz, double seconds) {
    Signal out = tone(Waveform::Triangle, hz, seconds);
    mixInto(out, tone(Waveform::Sine, hz, seconds), 0.0, 0.6f);
    applyAdsr(out, {0.005, 0.12, 0.55, 0.06});
    normalize(out, 1.0f);
    return out;
}

Signal sleighShake(double seconds, std::uint32_t seed) {
    Signal out = noise(NoiseColor::White, seconds, seed);
    highPass(out, 6000.0);
    highPass(out, 6000.0);
    // Pitch, decay and offset are drawn in this order for each ring; adding or reordering draws
    // changes the sound of every seed.
    Random random(seed);
    for (int partial = 0; partial < 5; ++partial) {
        Signal ring = tone(Waveform::Sine, random.range(4200.0, 8200.0), seconds);
        applyStrike(ring, 0.001, random.range(0.03, 0.08));
        mixInto(out, ring, random.range(0.0, 0.02), 0.35f);
    }
    applyStrike(out, 0.004, seconds / 3.0);
    normalize(out, 1.0f);
    return out;
}

Signal woodBlock(double hz) {
    Signal out = tone(Waveform::Sine, hz, 0.12);
    mixInto(out, tone(Waveform::Sine, hz * 2.3, 0.12), 0.0, 0.3f);
    // The fixed seed makes the click start from the same noise on each call, so only hz changes
    // the knock.
    Signal click = noise(NoiseColor::White, 0.01, 7);
    bandPass(click, hz * 3.0, 2.0);
    mixInto(out, click, 0.0, 0.8f);
    applyStrike(out, 0.0005, 0.025);
    normalize(out, 1.0f);
    return out;
}

Signal softKick() {
    Signal out = tone(Waveform::Sine, 130.0, 48.0, 0.25);
    applyStrike(out, 0.002, 0.07);
    return out;
}

}  // namespace content::sound
