/*
 * Computes the moving-sprite scene from the sprite index and the time alone, with no stored state,
 * so every caller gets the same picture.
 */
#include "MovingSprites.h"

#include <cmath>

#include "GLStage.h"

namespace bench::moving_sprites {

namespace {
const std::uint8_t kColors[kTextureCount][3] = {
    {255, 80, 80}, {80, 255, 80}, {80, 80, 255}, {255, 255, 255}};
}  // namespace

Placement placement(int sprite) {
    // Sprite 40 gets x = 1480 % 1363 = 117, y = 2120 % 768 = 584 and rotation 40.
    return {static_cast<float>((sprite * 37) % kFrameWidth),
            static_cast<float>((sprite * 53) % kFrameHeight), static_cast<float>(sprite % 360)};
}

int textureOf(int sprite) {
    return sprite % kTextureCount;
}

std::vector<std::uint8_t> discPixels(int texture) {
    const int size = kTextureSize;
    const std::uint8_t* color = kColors[texture % kTextureCount];
    std::vector<std::uint8_t> pixels(size * size * 4);
    for (int i = 0; i < size * size; ++i) {
        int x = i % size - size / 2, y = i / size - size / 2;
        std::uint8_t alpha = x * x + y * y < (size / 2) * (size / 2) ? 255 : 0;
        for (int c = 0; c < 3; ++c)
            pixels[i * 4 + c] = static_cast<std::uint8_t>(color[c] * alpha / 255);
        pixels[i * 4 + 3] = alpha;
    }
    return pixels;
}

void swayOffset(float seconds, float& dx, float& dy) {
    // At 3.5 seconds the phase is 1.5 and `out` is 0.5, which gives an offset of 15 x 5.
    float phase = std::fmod(seconds, 2.0f);
    float out = phase < 1 ? phase : 2 - phase;
    dx = kSwayX * out;
    dy = kSwayY * out;
}

}  // namespace bench::moving_sprites
