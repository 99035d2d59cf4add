#pragma once

#include <string>

#include "formats/SkeletonRig.h"

namespace content::formats {

// The rig with everything a reader could not use left out, each with an error
// log line naming `source`: bones with repeated names or unknown parents, slots
// on missing bones, attachments on missing slots or without an image,
// timelines of missing bones or slots, keys naming unknown attachments or
// events. Keys are put in time order; negative times become 0.
SkeletonRig checkedRig(const SkeletonRig& rig, const std::string& source);

}  // namespace content::formats
