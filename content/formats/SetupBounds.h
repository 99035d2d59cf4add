#pragma once

#include "formats/SkeletonRig.h"

namespace content::formats {

struct RigBounds {
    float x = 0;  // lower-left corner, y up
    float y = 0;
    float width = 0;
    float height = 0;
};

// The box around every setup attachment in the setup pose, with the root at
// the origin. A rig showing nothing gives an empty box at the origin.
RigBounds setupBounds(const SkeletonRig& rig);

// The size an attachment is shown at: its own, or its image's when it gives none.
void attachmentSize(const SkeletonRig& rig, const RigRegion& region, float& width, float& height);

}  // namespace content::formats
