#pragma once

#include <string>

#include "formats/AtlasWriter.h"
#include "formats/SkeletonRig.h"

namespace content {
class AssetWriter;
}

namespace content::formats {

// Skeleton JSON in the 3.8 layout (skins as an array, Bézier curves as
// curve/c2/c3/c4) for a rig that has been through checkedRig. Values equal to
// the format's defaults are left out; attachment sizes default to their images'.
std::string skeletonJsonText(const SkeletonRig& rig);

// Checks the rig (see checkedRig), then writes the skeleton JSON, the atlas and
// its pages, named after the atlas file ("santa.atlas" -> "santa.png", "santa2.png")
// and kept beside it.
bool writeSkeleton(AssetWriter& writer, const std::string& jsonPath, const std::string& atlasPath,
                   const SkeletonRig& rig, const AtlasSettings& settings = {});

}  // namespace content::formats
