/*
 * Holds the basic operations on sample buffers: converting between seconds and samples, mixing,
 * levelling, fading and closing loops. Times go through samplesFor, so they are rounded to whole
 * samples and negative ones count as 0. Apart from the conversions, silence and peakOf, the
 * functions change the buffer they are given.
 */
#include "sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

std::size_t samplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double secondsOf(const Signal& signal) {
    return static_cast<double>(signal.size()) / kSampleRate;
}

Signal silence(double seconds) {
    return Signal(samplesFor(seconds), 0.0f);
}

void mixInto(Signal& target, const Signal& source, double atSeconds, float gain) {
    const std::size_t start = samplesFor(atSeconds);
    if (target.size() < start + source.size())
        target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * gain;
}

void mixIntoLoop(Signal& target, const Signal& source, double atSeconds, float gain) {
    if (target.empty())
        return;
    // A start beyond the end wraps as well: 5 s into a 4 s loop lands at 1 s.
    const std::size_t start = samplesFor(atSeconds) % target.size();
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[(start + i) % target.size()] += source[i] * gain;
    }
}

void scale(Signal& signal, float gain) {
    for (float& sample : signal)
        sample *= gain;
}

float peakOf(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

void normalize(Signal& signal, float peak) {
    const float current = peakOf(signal);
    // A silent signal has a peak of 0, and dividing by it would fill the buffer with invalid
    // samples.
    if (current > 0.0f)
        scale(signal, peak / current);
}

void softClip(Signal& signal) {
    for (float& sample : signal)
        sample = std::tanh(sample);
}

void fadeIn(Signal& signal, double seconds) {
    const std::size_t length = std::min(samplesFor(seconds), signal.size());
    for (std::size_t i = 0; i < length; ++i) {
        // The gain runs from 0 to just under 1, so the first untouched sample continues the ramp.
        signal[i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

void fadeOut(Signal& signal, double seconds) {
    const std::size_t length = std::min(samplesFor(seconds), signal.size());
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

void foldLoop(Signal& signal, double overlapSeconds) {
    // Capping at half the signal keeps the tail being read clear of the head being overwritten.
    const std::size_t overlap = std::min(samplesFor(overlapSeconds), signal.size() / 2);
    if (overlap == 0)
        return;
    const std::size_t loopLength = signal.size() - overlap;
    for (std::size_t i = 0; i < overlap; ++i) {
        // Equal-power curves keep the level steady across uncorrelated material such as noise.
        const double angle = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(overlap);
        // At i = 0 the gains are 0 and 1, so the new first sample is the one that followed the new
        // last sample in the render. That continuity hides the seam, and by the end of the overlap
        // the original start has taken over.
        signal[i] = static_cast<float>(signal[i] * std::sin(angle) +
                                       signal[loopLength + i] * std::cos(angle));
    }
    signal.resize(loopLength);
}

}  // namespace content::sound
