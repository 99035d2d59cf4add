/*
 * Lengthens a sound by overlap-adding windowed pieces of it, spaced evenly in the output but taken
 * from closer together in the input. Each piece may shift slightly from its nominal place to where
 * the waveform best matches what would have followed the previous piece. The summed windows are
 * tracked alongside and divided out at the end.
 */
#include "sound/TimeStretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::sound {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> hannWindow(std::size_t size) {
    std::vector<float> window(size);
    // Rises from 0 at the edges to about 1 in the middle, so pieces overlapping by half add up to
    // a nearly even level.
    for (std::size_t i = 0; i < size; ++i)
        window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * kPi * i / (size - 1)));
    return window;
}

// How alike two stretches of the input are, on every second sample: enough to tell them apart.
double likeness(const Signal& input, std::size_t a, std::size_t b, std::size_t length) {
    // A plain sum of products: large when both stretches swing the same way together, negative
    // when they oppose each other.
    double sum = 0;
    for (std::size_t k = 0; k < length; k += 2)
        sum += static_cast<double>(input[a + k]) * input[b + k];
    return sum;
}

}  // namespace

Signal timeStretched(const Signal& input, double factor, int sampleRate) {
    // At 22050 Hz a piece has 661 samples, the hop is 330 and the search reaches 88 samples either
    // way.
    const std::size_t frame = static_cast<std::size_t>(0.03 * sampleRate);
    const std::size_t hop = frame / 2;
    const std::size_t tolerance = static_cast<std::size_t>(0.004 * sampleRate);
    // The length check also guarantees that input.size() - frame below cannot wrap around.
    if (factor <= 1.0 || input.size() < frame + 2 * tolerance)
        return input;
    const std::size_t outputSize = static_cast<std::size_t>(std::lround(input.size() * factor));
    const std::vector<float> window = hannWindow(frame);
    // The last piece may start just before outputSize, so a spare frame gives it room; the excess
    // is cut off at the end.
    Signal output(outputSize + frame, 0.0f);
    std::vector<float> weight(output.size(), 0.0f);
    std::size_t previous = 0;
    for (std::size_t at = 0; at < outputSize; at += hop) {
        // With a factor of 1.5, output sample 3000 comes from around input sample 2000.
        const double nominal = at / factor;
        const std::size_t last = input.size() - frame;
        std::size_t best = std::min(static_cast<std::size_t>(nominal), last);
        if (at > 0) {
            // The piece that would follow the previous one in the input, and the candidate
            // near the nominal place that looks most like it.
            const std::size_t natural = std::min(previous + hop, last);
            // Both limits are clamped so that every candidate leaves a full frame to read; the
            // guard on low avoids unsigned wrap-around.
            const std::size_t low = best > tolerance ? best - tolerance : 0;
            const std::size_t high = std::min(best + tolerance, last);
            double bestLikeness = -1e30;
            for (std::size_t candidate = low; candidate <= high; ++candidate) {
                const double value = likeness(input, natural, candidate, hop);
                if (value > bestLikeness) {
                    bestLikeness = value;
                    best = candidate;
                }
            }
        }
        for (std::size_t k = 0; k < frame; ++k) {
            output[at + k] += input[best + k] * window[k];
            weight[at + k] += window[k];
        }
        previous = best;
    }
    for (std::size_t i = 0; i < output.size(); ++i) {
        // The window starts at 0, so the outermost samples have almost no weight and dividing by
        // it would be meaningless.
        if (weight[i] > 1e-3f)
            output[i] /= weight[i];
    }
    output.resize(outputSize);
    return output;
}

}  // namespace content::sound
