/*
 * Produces periodic waves at a fixed or changing frequency. The tone functions describe pitch as a
 * function of time and hand it to oscillate, which advances a phase between 0 and 1 and asks
 * sampleOf for the value at each point. chord mixes several fixed tones at equal level.
 */
#include "sound/Oscillator.h"

#include <cmath>

namespace content::sound {

namespace {

// Rounds the corners of a step so square and saw waves do not alias into harsh whistles.
double polyBlep(double phase, double step) {
    // Just after the jump the correction goes from -1 to 0 within one sample step. A saw at phase
    // 0 becomes -1 + 1 = 0, the middle of its jump.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    // Just before the jump it goes from 0 to 1, which pulls the saw's end from 1 down to 0.
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double sampleOf(Waveform waveform, double phase, double step) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2.0 * kPi * phase);
        case Waveform::Triangle:
            // Runs from -1 at phase 0 to 1 at 0.5 and back; it has no jump, so it needs no
            // correction.
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Waveform::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, step);
        case Waveform::Square: {
            double value = phase < 0.5 ? 1.0 : -1.0;
            value += polyBlep(phase, step);
            // The falling edge lies half a period later, so the phase is shifted by 0.5 and the
            // correction has the opposite sign.
            value -= polyBlep(std::fmod(phase + 0.5, 1.0), step);
            return value;
        }
    }
    return 0.0;
}

}  // namespace

double noteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

Signal oscillate(Waveform waveform, double seconds, const std::function<double(double)>& hzAt) {
    Signal out(samplesFor(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double step = std::fabs(hzAt(static_cast<double>(i) / kSampleRate)) / kSampleRate;
        out[i] = static_cast<float>(sampleOf(waveform, phase, step > 0.0 ? step : 1e-9));
        // Adding up the phase keeps the wave continuous while the pitch changes; computing it from
        // frequency times time would make it jump.
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Signal tone(Waveform waveform, double startHz, double endHz, double seconds) {
    // Equal times give equal pitch ratios: a glide from 130 to 48 Hz passes about 79 Hz halfway.
    // Both ends should be positive.
    const double ratio = endHz / startHz;
    return oscillate(waveform, seconds, [=](double t) {
        return seconds > 0.0 ? startHz * std::pow(ratio, t / seconds) : startHz;
    });
}

Signal tone(Waveform waveform, double hz, double seconds) {
    return oscillate(waveform, seconds, [hz](double) { return hz; });
}

Signal vibratoTone(Waveform waveform, double hz, double seconds, double rateHz, double depth) {
    return oscillate(waveform, seconds, [=](double t) {
        return hz * (1.0 + depth * std::sin(2.0 * kPi * rateHz * t));
    });
}

Signal chord(Waveform waveform, const std::vector<double>& hz, double seconds) {
    Signal out(samplesFor(seconds), 0.0f);
    // Returns silence before the division by the number of tones.
    if (hz.empty())
        return out;
    const float gain = 1.0f / static_cast<float>(hz.size());
    for (double frequency : hz)
        mixInto(out, tone(waveform, frequency, seconds), 0.0, gain);
    return out;
}

}  // namespace content::sound
