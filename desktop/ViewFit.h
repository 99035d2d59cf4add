#pragma once

namespace desktop {

constexpr float kDesignWidth = 1363;
constexpr float kDesignHeight = 768;

// Gives the director's view a new frame size in pixels and fits the 1363 x 768
// design to it under the no-border policy.
void fitViewToFrame(int frameWidth, int frameHeight);

}  // namespace desktop
