#pragma once

#include <cstddef>

namespace engine {

class Renderer;

// What drawing costs, for frame statistics and overlays: the last finished
// frame's submissions and what the texture cache holds.
struct RenderStats {
    unsigned int drawCalls = 0;
    unsigned int quads = 0;
    unsigned int triangles = 0;
    std::size_t textureCount = 0;
    std::size_t textureBytes = 0;  // RGBA8 pixels, whether uploaded yet or not
};

// The renderer may be null (no drawing yet): its counts are then zero.
RenderStats collectRenderStats(const Renderer* renderer);

}  // namespace engine
