#pragma once

#include <string>
#include <vector>

#include "formats/RigRequirements.h"
#include "formats/SkeletonRig.h"

namespace content::scenes::street {

// The one rig every house shares: a door that swings on its left edge, windows and an
// attic window that light up, a mitten that waves from the doorway, chimney smoke and
// sparkles. Its root is the house's bottom centre; its space is the house coordinates.
formats::SkeletonRig houseRig();
// What the street scene looks up in it.
formats::RigNames houseRigNames();

// The rig's pictures, by name.
std::vector<formats::RigImage> houseRigImages();

// The four animations the street plays; each starts where the one before it ends.
formats::RigAnimation houseArrivesAnimation();
formats::RigAnimation houseIdleAnimation();
formats::RigAnimation houseEnteredAnimation();
formats::RigAnimation houseRestAnimation();

inline const char* const kHouseAnimationNames[] = {"aniHouse01", "aniHouse02", "aniHouse03",
                                                   "aniHouse04"};

}  // namespace content::scenes::street
