/*
 * Converts RGBA8 pixels in place between straight and premultiplied alpha, using integer
 * arithmetic and leaving the alpha byte unchanged.
 */
#include "engine/ImagePixels.h"

#include <algorithm>

namespace engine::pixels {

void premultiply(std::uint8_t* rgba, std::size_t pixelCount) {
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned alpha = rgba[3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101.
            rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
        }
    }
}

void unpremultiply(std::uint8_t* rgba, std::size_t pixelCount) {
    for (std::size_t i = 0; i < pixelCount; ++i, rgba += 4) {
        const unsigned alpha = rgba[3];
        // Alpha 0 would divide by zero below, and the original colour is lost anyway.
        if (alpha == 0) {
            std::fill_n(rgba, 3, 0);
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            const unsigned value = (rgba[c] * 255u + alpha / 2) / alpha;
            // A colour above its alpha would overflow the byte: 200 at alpha 100 gives 510, stored
            // as 255.
            rgba[c] = static_cast<std::uint8_t>(std::min(value, 255u));
        }
    }
}

}  // namespace engine::pixels
