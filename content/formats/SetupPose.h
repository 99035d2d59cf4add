#pragma once

#include <map>
#include <string>

#include "formats/SkeletonRig.h"

namespace content::formats {

// A 2D affine map, y up: (x, y) -> (a x + b y + x0, c x + d y + y0).
struct RigAffine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    RigAffine then(const RigAffine& local) const;
    void apply(float px, float py, float& ox, float& oy) const;
    RigAffine inverse() const;
    // The angle the local x axis is turned to, degrees counter-clockwise.
    float rotationDegrees() const;
};

// Position, rotation (degrees counter-clockwise) and scale, applied scale first.
RigAffine rigPlacement(float x, float y, float degrees, float scaleX, float scaleY);

// Each bone's setup transform into root space (the skeleton's origin), by bone name.
std::map<std::string, RigAffine> setupBoneWorld(const SkeletonRig& rig);

// The setup attachment of a slot: the default skin's, else the first skin's that has it;
// null when the slot shows nothing.
const RigRegion* setupRegion(const SkeletonRig& rig, const RigSlot& slot);

}  // namespace content::formats
