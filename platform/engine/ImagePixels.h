#pragma once

#include <cstddef>
#include <cstdint>

// Internal to the engine: alpha conversions on RGBA8 buffers.
namespace engine::pixels {

// Colour channels times alpha / 255, rounded.
void premultiply(std::uint8_t* rgba, std::size_t pixelCount);
// The inverse, rounded and clamped; fully transparent pixels become 0,0,0,0.
void unpremultiply(std::uint8_t* rgba, std::size_t pixelCount);

}  // namespace engine::pixels
