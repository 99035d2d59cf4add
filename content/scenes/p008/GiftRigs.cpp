/*
 * Builds each skeleton of the gift-box page, checks that it has the names the game plays, and
 * writes it as a ".json" and ".atlas" pair. A table joins path, builder and required animations,
 * so a new skeleton needs just one more row.
 */
#include <string>

#include "AssetWriter.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/p008/GiftGeometry.h"
#include "scenes/p008/GiftScreens.h"
#include "scenes/p008/ToyRigs.h"

namespace content::scenes::p008 {

namespace {

struct GiftRig {
    std::string path;
    // Called inside the loop, so a rig exists only while its own row is handled.
    formats::SkeletonRig (*build)();
    formats::RigNames names;  // what the game plays on it
};

}  // namespace

void writeGiftRigs(AssetWriter& writer) {
    const GiftRig rigs[] = {
        {toyRig(kMusicBox), musicBoxRig, {{}, {}, {kToyAnimation}}},
        {toyRig(kXylophone), xylophoneRig, {{}, {}, {kToyAnimation}}},
        {toyRig(kRockingHorse), rockingHorseRig, {{}, {}, {kToyAnimation, kHorseFinale}}},
        {toyRig(kSqueakyDuck), squeakyDuckRig, {{}, {}, {kToyAnimation}}},
        {kSmokeRig, magicSmokeRig, {{}, {}, {kSmokeAnimation}}},
    };
    for (const GiftRig& entry : rigs) {
        const formats::SkeletonRig rig = entry.build();
        // A failed check marks the writer but does not stop the loop: the rig is still written and
        // the remaining rows are still checked.
        if (!formats::hasRequiredNames(rig, entry.path, entry.names))
            writer.markFailed();
        if (!formats::writeSkeleton(writer, entry.path + ".json", entry.path + ".atlas", rig))
            writer.markFailed();
    }
}

}  // namespace content::scenes::p008
