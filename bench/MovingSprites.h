#pragma once

#include <cstdint>
#include <vector>

namespace bench {

// The moving-sprite scene both the engine and the SDL peer draw: sprites on four
// 32 x 32 disc textures, each swaying 30 x 10 units out in a second and back in
// the next, drawn texture by texture.
namespace moving_sprites {

constexpr int kTextureCount = 4;
constexpr int kTextureSize = 32;
constexpr float kSwayX = 30;
constexpr float kSwayY = 10;

struct Placement {
    float x, y;      // design units, y up
    float rotation;  // degrees, clockwise
};

Placement placement(int sprite);
int textureOf(int sprite);
// Premultiplied RGBA8 rows of the disc for one texture.
std::vector<std::uint8_t> discPixels(int texture);
// Where a sprite is moved from its placement `seconds` into the sway.
void swayOffset(float seconds, float& dx, float& dy);

}  // namespace moving_sprites
}  // namespace bench
