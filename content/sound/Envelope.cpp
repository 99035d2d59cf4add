/*
 * Computes gain curves over time and multiplies signals by them in place, either as a staged note
 * envelope or as a struck shape with an exponential fall. Both work in whole samples and bring the
 * last sample to zero.
 */
#include "sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

std::vector<float> adsrCurve(const Adsr& adsr, std::size_t length) {
    std::vector<float> curve(length, 0.0f);
    if (length == 0)
        return curve;
    double attack = static_cast<double>(samplesFor(adsr.attack));
    double decay = static_cast<double>(samplesFor(adsr.decay));
    double release = static_cast<double>(samplesFor(adsr.release));
    const double stages = attack + decay + release;
    // Stages adding up to 200 samples in a 100-sample note are all halved, leaving no sustain.
    if (stages > static_cast<double>(length)) {
        const double shrink = static_cast<double>(length) / stages;
        attack *= shrink;
        decay *= shrink;
        release *= shrink;
    }
    const double sustain = std::clamp(adsr.sustain, 0.0, 1.0);
    // Zero-length stages are harmless here, because their condition is never true and the division
    // is not reached.
    const auto beforeRelease = [&](double t) {
        if (t < attack)
            return t / attack;
        if (t < attack + decay)
            return 1.0 - (1.0 - sustain) * (t - attack) / decay;
        return sustain;
    };
    const double releaseStart = static_cast<double>(length) - release;
    // Release starts from the level actually reached, so there is no jump even when rounding
    // leaves the decay unfinished.
    const double releaseLevel = beforeRelease(releaseStart);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i);
        double level = beforeRelease(t);
        if (release > 0.0 && t >= releaseStart) {
            // Dividing by release - 1 makes the last sample land exactly on 0, since t -
            // releaseStart is release - 1 there.
            level = releaseLevel * (1.0 - (t - releaseStart) / std::max(release - 1.0, 1.0));
        }
        curve[i] = static_cast<float>(std::clamp(level, 0.0, 1.0));
    }
    return curve;
}

void applyAdsr(Signal& signal, const Adsr& adsr) {
    const std::vector<float> curve = adsrCurve(adsr, signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= curve[i];
}

void applyStrike(Signal& signal, double attackSeconds, double decaySeconds) {
    const std::size_t attack = std::max<std::size_t>(samplesFor(attackSeconds), 1);
    // Falls to 1/e, about 37 percent, after each decaySeconds. The lower bound avoids a division
    // by zero.
    const double rate = 1.0 / (std::max(decaySeconds, 1e-4) * kSampleRate);
    const std::size_t length = signal.size();
    // The last few milliseconds ramp to zero so a cut-off tail never clicks.
    const std::size_t tail = std::min<std::size_t>(length, samplesFor(0.005));
    for (std::size_t i = 0; i < length; ++i) {
        double gain = i < attack ? static_cast<double>(i) / static_cast<double>(attack)
                                 : std::exp(-rate * static_cast<double>(i - attack));
        if (i + tail >= length && tail > 0) {
            gain *= static_cast<double>(length - 1 - i) / static_cast<double>(tail);
        }
        signal[i] *= static_cast<float>(gain);
    }
}

}  // namespace content::sound
