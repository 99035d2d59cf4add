/*
 * Gathers a snapshot by copying the renderer's last finished frame and asking the texture cache
 * for its totals, which are filled in even without a renderer.
 */
#include "engine/RenderStats.h"

#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

RenderStats collectRenderStats(const Renderer* renderer) {
    RenderStats stats;
    if (renderer) {
        const FrameStats& frame = renderer->getLastFrameStats();
        stats.drawCalls = frame.drawCalls;
        stats.quads = frame.quads;
        stats.triangles = frame.triangles;
    }
    const TextureCache& cache = TextureCache::getInstance();
    stats.textureCount = cache.getTextureCount();
    stats.textureBytes = cache.getTotalBytes();
    return stats;
}

}  // namespace engine
