/*
 * Collects the bone, slot and animation names that every pet rig must have and lets
 * hasRequiredNames compare them with the rig. The slots come from kOutfitRegions, so a new outfit
 * region is required automatically.
 */
#include "scenes/pet/rig/PetRigCheck.h"

#include "formats/RigRequirements.h"
#include "scenes/pet/OutfitGeometry.h"

namespace content::scenes::pet {

bool checkPetRig(const formats::SkeletonRig& rig, const std::string& source) {
    formats::RigNames names;
    names.bones = {"root", "drink"};
    for (const OutfitRegion& outfit : kOutfitRegions)
        names.slots.push_back(outfit.slot);
    names.animations.assign(std::begin(kPetAnimationNames), std::end(kPetAnimationNames));
    return formats::hasRequiredNames(rig, source, names);
}

}  // namespace content::scenes::pet
