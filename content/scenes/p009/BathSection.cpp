/*
 * Writes the bath scene's assets through one AssetWriter: the two screens first, then the reindeer
 * rig and the gel rig. Each rig is checked against a list of names before it is written, and a
 * failure is marked on the writer instead of returned, so the work that follows still goes ahead.
 */
#include <string>

#include "AssetWriter.h"
#include "Sections.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"
#include "scenes/p009/ReindeerRig.h"

namespace content {

namespace {

using namespace scenes::p009;

formats::RigNames reindeerNames() {
    formats::RigNames names{{"root"}, {}, {"aniNormal", "aniEnjoy", "aniWind"}};
    for (const char* slot : kZoneSlots)
        names.slots.push_back(slot);
    for (const ThingSpot& thing : kThingSpots)
        names.bones.push_back(thingBone(thing.kind, thing.number));
    return names;
}

void writeRig(AssetWriter& writer, const std::string& path, const formats::SkeletonRig& rig,
              const formats::RigNames& names) {
    // A rig that fails the name check is still written, so one run can report both kinds of
    // failure.
    if (!formats::hasRequiredNames(rig, path, names))
        writer.markFailed();
    if (!formats::writeSkeleton(writer, path + ".json", path + ".atlas", rig))
        writer.markFailed();
}

}  // namespace

void writeReindeerBath(AssetWriter& writer) {
    layout::writeScreen(writer, bathScreen());
    layout::writeScreen(writer, storyWindow());
    writeRig(writer, kReindeerRig, reindeerRig(), reindeerNames());
    writeRig(writer, kGelRig, gelRig(), {{}, {}, {"aniIdle"}});
}

}  // namespace content
