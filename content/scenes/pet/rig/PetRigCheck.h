#pragma once

#include <string>

#include "formats/SkeletonRig.h"

namespace content::scenes::pet {

// The animations the game plays on every pet.
inline constexpr const char* kPetAnimationNames[] = {"aniIdle", "aniHappy", "aniWow",   "aniSad",
                                                     "aniWalk", "aniEat",   "aniDrink", "aniMagic"};

// True when the rig has every outfit slot of OutfitGeometry.h, the bones "root" and
// "drink" and every animation above; each missing name gets an error log line naming
// `source`.
bool checkPetRig(const formats::SkeletonRig& rig, const std::string& source);

}  // namespace content::scenes::pet
