#pragma once

#include <string>
#include <vector>

#include "formats/SkeletonRig.h"

namespace content::formats {

// The names the game looks up in a rig.
struct RigNames {
    std::vector<std::string> bones;
    std::vector<std::string> slots;
    std::vector<std::string> animations;
};

// True when the rig has every name; each missing one gets an error log line naming
// `source`, so a generator run tells what the game would miss.
bool hasRequiredNames(const SkeletonRig& rig, const std::string& source, const RigNames& names);

}  // namespace content::formats
