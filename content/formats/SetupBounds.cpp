/*
 * Measures a rig in its setup pose by carrying the corners of each shown region through its
 * placement and bone into root space and growing a box around them.
 */
#include "formats/SetupBounds.h"

#include <algorithm>
#include <limits>

#include "formats/SetupPose.h"

namespace content::formats {

// Each side falls back on its own: a 0 x 40 region with a 64 x 32 image becomes 64 x 40.
void attachmentSize(const SkeletonRig& rig, const RigRegion& region, float& width, float& height) {
    width = region.width;
    height = region.height;
    for (const RigImage& image : rig.images) {
        if (image.name != region.imageName())
            continue;
        if (width <= 0)
            width = static_cast<float>(image.picture.width);
        if (height <= 0)
            height = static_cast<float>(image.picture.height);
    }
}

RigBounds setupBounds(const SkeletonRig& rig) {
    const auto world = setupBoneWorld(rig);
    // Starts inside out, so the first corner replaces all four limits.
    float left = std::numeric_limits<float>::max();
    float bottom = left;
    float right = -left;
    float top = -left;
    for (const RigSlot& slot : rig.slots) {
        const RigRegion* region = setupRegion(rig, slot);
        const auto bone = world.find(slot.bone);
        if (!region || bone == world.end())
            continue;
        float width = 0;
        float height = 0;
        attachmentSize(rig, *region, width, height);
        const RigAffine toWorld = bone->second.then(
            rigPlacement(region->x, region->y, region->rotation, region->scaleX, region->scaleY));
        // All four corners are needed, since a rotated region can have any of them outermost.
        for (const float cx : {-0.5f, 0.5f}) {
            for (const float cy : {-0.5f, 0.5f}) {
                float wx = 0;
                float wy = 0;
                toWorld.apply(cx * width, cy * height, wx, wy);
                left = std::min(left, wx);
                right = std::max(right, wx);
                bottom = std::min(bottom, wy);
                top = std::max(top, wy);
            }
        }
    }
    // Still inside out means that no region was measured.
    if (right < left)
        return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace content::formats
