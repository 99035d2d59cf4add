#pragma once

#include "formats/SkeletonRig.h"
#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

// The rig every pet shares, dressed in `look`: the bones ("root" at the feet centre,
// "body", "head", "drink" at the mouth, "arm_r", "arm_l", "foot_r", "foot_l", ears,
// tail, mouth, sparkle, shadow), the pet's own slots and the twelve outfit slots in one
// draw order, the pictures and the eight animations.
formats::SkeletonRig buildPetRig(const PetLook& look);

}  // namespace content::scenes::pet
