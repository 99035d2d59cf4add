/*
 * Builds the balloon, deer, sleigh and decoration rigs, checks each for the names the page looks
 * up, and writes it as a ".json" and ".atlas" pair.
 */
#include <string>

#include "AssetWriter.h"
#include "Sections.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/street/StreetGeometry.h"
#include "scenes/street/StreetRigs.h"

namespace content {

namespace {

// One row per rig; `build` is called only when the loop reaches the row.
struct StreetRig {
    const char* path;
    formats::SkeletonRig (*build)();
    formats::RigNames names;  // what the street page looks up in it
};

}  // namespace

void writeStreetRigs(AssetWriter& writer) {
    using namespace scenes::street;
    const StreetRig rigs[] = {
        {kBalloonRig,
         balloonRig,
         {{"bone", "bone8", "bone9"}, {}, {"aniIdle", "anir", "aniy", "anib"}}},
        {kDeerRig, deerRig, {{}, {}, {"aniIdle", "aniWalk"}}},
        {kSleighRig, sleighRig, {{}, {}, {"aniSleigh"}}},
        {kDecorationRig, decorationRig, {{}, {}, {"aniIdle"}}},
    };
    for (const StreetRig& entry : rigs) {
        const formats::SkeletonRig rig = entry.build();
        const std::string path = entry.path;
        // A missing name marks the whole run as failed, but the rig is still written and the
        // remaining rigs are still checked.
        if (!formats::hasRequiredNames(rig, path, entry.names))
            writer.markFailed();
        formats::writeSkeleton(writer, path + ".json", path + ".atlas", rig);
    }
}

}  // namespace content
