#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace desktop {

// The game always advances in steps of 1/60 s, whatever the display does.
constexpr int kFramesPerSecond = 60;
constexpr float kFrameStep = 1.0f / kFramesPerSecond;

// Milliseconds from the start at which frame n begins: 16 or 17 ms apart, so
// that every 60 frames make exactly one second.
constexpr std::int64_t frameStartMs(std::int64_t frame) {
    return (frame * 1000 * 2 + kFramesPerSecond) / (2 * kFramesPerSecond);
}

// The most frames a run can count: frameStartMs() of every one still fits.
constexpr std::int64_t kMaxFrames =
    (std::numeric_limits<std::int64_t>::max() - kFramesPerSecond) / 2000;

// Whole frames in `seconds`, rounded; none for a time that is negative, not a
// number, or too long to count in frames and milliseconds.
inline std::optional<std::int64_t> framesIn(double seconds) {
    const double frames = seconds * kFramesPerSecond;
    if (!(frames >= 0 && frames <= static_cast<double>(kMaxFrames)))
        return std::nullopt;
    return std::llround(frames);
}

}  // namespace desktop
