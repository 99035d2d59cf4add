#include "scenes/pet/rig/PetRigCheck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "scenes/pet/OutfitGeometry.h"

namespace content::scenes::pet {

namespace {

template <typename Item>
bool has(const std::vector<Item>& items, const std::string& name, std::string Item::*field) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.*field == name; });
}

bool require(bool present, const std::string& source, const char* kind, const char* name) {
    if (!present)
        engine::logError(engine::kLogTag, "%s: '%s': no %s '%s'", "pet::checkPetRig",
                         source.c_str(), kind, name);
    return present;
}

}  // namespace

bool checkPetRig(const formats::SkeletonRig& rig, const std::string& source) {
    bool ok = true;
    for (const OutfitRegion& outfit : kOutfitRegions)
        ok = require(has(rig.slots, outfit.slot, &formats::RigSlot::name), source, "slot",
                     outfit.slot) &&
             ok;
    for (const char* bone : {"root", "drink"})
        ok = require(has(rig.bones, bone, &formats::RigBone::name), source, "bone", bone) && ok;
    for (const char* animation : kPetAnimationNames)
        ok = require(has(rig.animations, animation, &formats::RigAnimation::name), source,
                     "animation", animation) &&
             ok;
    return ok;
}

}  // namespace content::scenes::pet
