/*
 * Filters a signal in place, sample by sample, with either simple one-pole smoothing or two-pole
 * sections whose frequency can glide. The gliding filters share one loop, which takes a function
 * that sets the coefficients for a given frequency. Filter memory starts at zero on each call, so
 * a signal has to be filtered whole and not in pieces.
 */
#include "sound/Filter.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

// The coefficients are already divided by a0. The x and y fields hold the last two inputs and
// outputs, and setters leave them alone so that a glide continues without a break.
struct Biquad {
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    float run(float input) {
        const double y = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = input;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }
};

// Keeps frequencies below half the sample rate, where the formulas would stop making sense.
double clampHz(double hz) {
    return std::clamp(hz, 10.0, 0.45 * kSampleRate);
}

void setBandPass(Biquad& filter, double hz, double q) {
    const double w = 2.0 * kPi * clampHz(hz) / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    filter.b0 = alpha / a0;
    filter.b1 = 0.0;
    filter.b2 = -alpha / a0;
    filter.a1 = -2.0 * std::cos(w) / a0;
    filter.a2 = (1.0 - alpha) / a0;
}

void setLowPass(Biquad& filter, double hz) {
    const double w = 2.0 * kPi * clampHz(hz) / kSampleRate;
    // A Q of 0.7071 gives the flattest passband, without a peak at the cutoff.
    const double alpha = std::sin(w) / (2.0 * 0.7071);
    const double a0 = 1.0 + alpha;
    const double cosw = std::cos(w);
    filter.b0 = (1.0 - cosw) / 2.0 / a0;
    filter.b1 = (1.0 - cosw) / a0;
    filter.b2 = filter.b0;
    filter.a1 = -2.0 * cosw / a0;
    filter.a2 = (1.0 - alpha) / a0;
}

// Runs a biquad whose coefficients follow a glide, recomputed every few samples.
template <typename Setter>
void sweep(Signal& signal, double startHz, double endHz, Setter set) {
    Biquad filter;
    // Equal times give equal ratios: from 300 to 2500 Hz the halfway point is about 866 Hz, not
    // 1400. Neither end may be zero.
    const double ratio = endHz / startHz;
    const double length = static_cast<double>(std::max<std::size_t>(signal.size(), 1));
    constexpr std::size_t kBlock = 32;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The sine, cosine and power are costly, so they are worked out once per 32 samples.
        if (i % kBlock == 0)
            set(filter, startHz * std::pow(ratio, static_cast<double>(i) / length));
        signal[i] = filter.run(signal[i]);
    }
}

}  // namespace

void lowPass(Signal& signal, double cutoffHz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * clampHz(cutoffHz) / kSampleRate);
    double state = 0.0;
    for (float& sample : signal) {
        state += a * (sample - state);
        sample = static_cast<float>(state);
    }
}

void highPass(Signal& signal, double cutoffHz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * clampHz(cutoffHz) / kSampleRate);
    double low = 0.0;
    for (float& sample : signal) {
        // Tracks the slow part of the signal and subtracts it, leaving the fast part.
        low += a * (sample - low);
        sample = static_cast<float>(sample - low);
    }
}

void bandPass(Signal& signal, double startHz, double endHz, double q) {
    sweep(signal, startHz, endHz, [q](Biquad& filter, double hz) { setBandPass(filter, hz, q); });
}

void bandPass(Signal& signal, double hz, double q) {
    bandPass(signal, hz, hz, q);
}

void sweepLowPass(Signal& signal, double startHz, double endHz) {
    sweep(signal, startHz, endHz, [](Biquad& filter, double hz) { setLowPass(filter, hz); });
}

}  // namespace content::sound
