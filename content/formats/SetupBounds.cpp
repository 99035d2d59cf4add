#include "formats/SetupBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace content::formats {

namespace {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    Affine then(const Affine& local) const {
        return {a * local.a + b * local.c,     a * local.b + b * local.d,
                c * local.a + d * local.c,     c * local.b + d * local.d,
                a * local.x + b * local.y + x, c * local.x + d * local.y + y};
    }
    void apply(float px, float py, float& ox, float& oy) const {
        ox = a * px + b * py + x;
        oy = c * px + d * py + y;
    }
};

Affine placement(float x, float y, float degrees, float scaleX, float scaleY) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    return {std::cos(r) * scaleX,
            -std::sin(r) * scaleY,
            std::sin(r) * scaleX,
            std::cos(r) * scaleY,
            x,
            y};
}

// The setup attachment of a slot: the default skin's, else the first skin's that has it.
const RigRegion* setupRegion(const SkeletonRig& rig, const RigSlot& slot) {
    const RigRegion* found = nullptr;
    for (const RigSkin& skin : rig.skins) {
        for (const RigRegion& region : skin.attachments) {
            if (region.slot != slot.name || region.key != slot.attachment)
                continue;
            if (skin.name == "default")
                return &region;
            if (!found)
                found = &region;
        }
    }
    return found;
}

}  // namespace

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
    std::map<std::string, Affine> world;
    for (const RigBone& bone : rig.bones) {
        const auto parent = world.find(bone.parent);
        const Affine base = parent == world.end() ? Affine() : parent->second;
        world[bone.name] =
            base.then(placement(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY));
    }
    float left = std::numeric_limits<float>::max();
    float bottom = left;
    float right = -left;
    float top = -left;
    for (const RigSlot& slot : rig.slots) {
        const RigRegion* region = slot.attachment.empty() ? nullptr : setupRegion(rig, slot);
        const auto bone = world.find(slot.bone);
        if (!region || bone == world.end())
            continue;
        float width = 0;
        float height = 0;
        attachmentSize(rig, *region, width, height);
        const Affine toWorld = bone->second.then(
            placement(region->x, region->y, region->rotation, region->scaleX, region->scaleY));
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
    if (right < left)
        return {};
    return {left, bottom, right - left, top - bottom};
}

}  // namespace content::formats
