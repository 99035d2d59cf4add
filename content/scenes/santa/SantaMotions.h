#pragma once

#include "formats/SkeletonRig.h"

namespace content::scenes::santa {

// Santa's animations, each starting and ending in his setup pose.
formats::RigAnimation santaIdle();
formats::RigAnimation santaHappy();
formats::RigAnimation santaTalk();
formats::RigAnimation santaSad();

}  // namespace content::scenes::santa
