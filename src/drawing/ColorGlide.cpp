/*
 * Steps a position through a cyclic palette and blends the colour found there. The position is an
 * index plus a step; the step's share of steps_ weighs the colour at the index against its
 * successor.
 */
#include "drawing/ColorGlide.h"

#include <algorithm>
#include <cstdlib>

namespace {

// C++ keeps the sign of the dividend, so -1 in a palette of 5 gives -1 and is lifted to 4.
int wrapped(int index, int count) {
    const int r = index % count;
    return r < 0 ? r + count : r;
}

std::uint8_t blendChannel(std::uint8_t from, std::uint8_t to, float share) {
    // From 200 to 100 at a share of 0.25 gives 175; fractions are cut off.
    const float value = from + (static_cast<float>(to) - from) * share;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
}

}  // namespace

void ColorGlide::advance(const Palette& palette) {
    if (palette.empty())
        return;
    // The last step already shows the next colour in full, so going to step 0 of that colour makes
    // no jump.
    if (++step_ > steps_) {
        step_ = 0;
        index_ = wrapped(index_ + 1, static_cast<int>(palette.size()));
    }
}

void ColorGlide::moveTo(const Palette& palette, int index, int step) {
    if (palette.empty())
        return;
    if (std::abs(step) > steps_) {
        index += step / steps_;
        step %= steps_;
        if (step <= 0)
            step += steps_;
    }
    index_ = wrapped(index, static_cast<int>(palette.size()));
    step_ = step;
}

engine::Color3B ColorGlide::color(const Palette& palette) const {
    if (palette.empty())
        return engine::Color3B::white();
    const int count = static_cast<int>(palette.size());
    // Wrapped again because the palette given here may be shorter than the one the index was set
    // with.
    const engine::Color3B& from = palette[wrapped(index_, count)];
    const engine::Color3B& to = palette[wrapped(index_ + 1, count)];
    const float share = static_cast<float>(step_) / steps_;
    return {blendChannel(from.r, to.r, share), blendChannel(from.g, to.g, share),
            blendChannel(from.b, to.b, share)};
}
