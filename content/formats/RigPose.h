#pragma once

#include <string>
#include <vector>

#include "formats/Picture.h"
#include "formats/SkeletonRig.h"

namespace content::formats {

// A whole picture shown on a slot instead of its setup picture, stretched into the
// setup region's place, rotation and size, as the game puts on a worn item.
struct SlotPicture {
    std::string slot;
    Picture picture;
};

// The rig's setup pose drawn into a width x height picture: the setup bounds scaled to
// fit, the root (the feet) at the bottom centre. Slots draw in setup order with their
// alpha; tints are not applied.
Picture drawSetupPose(const SkeletonRig& rig, int width, int height,
                      const std::vector<SlotPicture>& worn = {});

}  // namespace content::formats
