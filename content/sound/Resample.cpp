/*
 * Maps each output sample back to a fractional position in the input and interpolates there,
 * repeating the first or last sample where the curve needs points beyond the ends.
 */
#include "sound/Resample.h"

#include <cmath>

namespace content::sound {

Signal resample(const Signal& input, double inRate, double outRate) {
    // The empty check also keeps size() - 1 below from wrapping around, and front() and back()
    // valid.
    if (input.empty() || inRate <= 0.0 || outRate <= 0.0)
        return {};
    const double step = inRate / outRate;
    // The last output must not lie past the last input sample: 5 samples going from 22050 to 44100
    // have a step of 0.5, giving 4 / 0.5 + 1 = 9 outputs, the ninth at position 4.
    const auto length = static_cast<std::size_t>(std::floor((input.size() - 1) / step)) + 1;
    const auto at = [&input](long index) {
        if (index < 0)
            return input.front();
        if (index >= static_cast<long>(input.size()))
            return input.back();
        return input[static_cast<std::size_t>(index)];
    };
    Signal out(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double position = static_cast<double>(i) * step;
        const long index = static_cast<long>(std::floor(position));
        const double f = position - static_cast<double>(index);
        const double p0 = at(index - 1), p1 = at(index), p2 = at(index + 1), p3 = at(index + 2);
        // Catmull-Rom spline through the four neighbours.
        const double value =
            p1 + 0.5 * f *
                     (p2 - p0 +
                      f * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3 + f * (3.0 * (p1 - p2) + p3 - p0)));
        out[i] = static_cast<float>(value);
    }
    return out;
}

}  // namespace content::sound
