#pragma once

#include <cstdint>

namespace desktop {

// The game always advances in steps of 1/60 s, whatever the display does.
constexpr int kFramesPerSecond = 60;
constexpr float kFrameStep = 1.0f / kFramesPerSecond;

// Milliseconds from the start at which frame n begins: 16 or 17 ms apart, so
// that every 60 frames make exactly one second.
constexpr std::int64_t frameStartMs(std::int64_t frame) {
    return (frame * 1000 * 2 + kFramesPerSecond) / (2 * kFramesPerSecond);
}

}  // namespace desktop
