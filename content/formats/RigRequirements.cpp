/*
 * Checks a rig against lists of names and logs every one it lacks. The bone, slot and animation
 * lists go through the same search, told by a member pointer which field holds the name. An empty
 * list passes.
 */
#include "formats/RigRequirements.h"

#include <algorithm>

#include "engine/Log.h"

namespace content::formats {

namespace {

template <typename Item>
bool has(const std::vector<Item>& items, const std::string& name, std::string Item::*field) {
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return item.*field == name; });
}

template <typename Item>
bool hasAll(const std::vector<Item>& items, const std::vector<std::string>& names,
            std::string Item::*field, const std::string& source, const char* kind) {
    bool ok = true;
    // Goes on after a miss, so one run reports all missing names.
    for (const std::string& name : names) {
        if (has(items, name, field))
            continue;
        engine::logError(engine::kLogTag, "%s: '%s': no %s '%s'", "hasRequiredNames",
                         source.c_str(), kind, name.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace

bool hasRequiredNames(const SkeletonRig& rig, const std::string& source, const RigNames& names) {
    // Each result is stored first; joining the calls with && would skip the later lists, and their
    // log lines, after a first failure.
    const bool bones = hasAll(rig.bones, names.bones, &RigBone::name, source, "bone");
    const bool slots = hasAll(rig.slots, names.slots, &RigSlot::name, source, "slot");
    const bool animations =
        hasAll(rig.animations, names.animations, &RigAnimation::name, source, "animation");
    return bones && slots && animations;
}

}  // namespace content::formats
