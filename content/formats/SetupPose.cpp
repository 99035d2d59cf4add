/*
 * Computes where a rig's bones and pictures stand before an animation moves them. Placements
 * become affine maps, and chaining them from parent to child carries a point from bone space to
 * root space. Picking a slot's setup region is separate and needs no transforms.
 */
#include "formats/SetupPose.h"

#include <cmath>

namespace content::formats {

// The product applies local first, then this map. With this map turned 90 degrees at (10, 0) and
// local at (5, 0), the result sits at (10, 5).
RigAffine RigAffine::then(const RigAffine& local) const {
    return {a * local.a + b * local.c,     a * local.b + b * local.d,
            c * local.a + d * local.c,     c * local.b + d * local.d,
            a * local.x + b * local.y + x, c * local.x + d * local.y + y};
}

void RigAffine::apply(float px, float py, float& ox, float& oy) const {
    ox = a * px + b * py + x;
    oy = c * px + d * py + y;
}

RigAffine RigAffine::inverse() const {
    const float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; the identity comes back in place of a
    // division by zero.
    if (det == 0)
        return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * x + ib * y), -(ic * x + id * y)};
}

float RigAffine::rotationDegrees() const {
    return std::atan2(c, a) * 180.0f / static_cast<float>(M_PI);
}

RigAffine rigPlacement(float x, float y, float degrees, float scaleX, float scaleY) {
    const float r = degrees * static_cast<float>(M_PI) / 180.0f;
    return {std::cos(r) * scaleX,
            -std::sin(r) * scaleY,
            std::sin(r) * scaleX,
            std::cos(r) * scaleY,
            x,
            y};
}

std::map<std::string, RigAffine> setupBoneWorld(const SkeletonRig& rig) {
    std::map<std::string, RigAffine> world;
    // One pass is enough because parents come first; a parent name not found in the map counts as
    // root space.
    for (const RigBone& bone : rig.bones) {
        const auto parent = world.find(bone.parent);
        const RigAffine base = parent == world.end() ? RigAffine() : parent->second;
        world[bone.name] =
            base.then(rigPlacement(bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY));
    }
    return world;
}

const RigRegion* setupRegion(const SkeletonRig& rig, const RigSlot& slot) {
    if (slot.attachment.empty())
        return nullptr;
    const RigRegion* found = nullptr;
    for (const RigSkin& skin : rig.skins) {
        for (const RigRegion& region : skin.attachments) {
            if (region.slot != slot.name || region.key != slot.attachment)
                continue;
            // Returns at once, so the default skin wins wherever it stands in the list.
            if (skin.name == "default")
                return &region;
            if (!found)
                found = &region;
        }
    }
    return found;
}

}  // namespace content::formats
