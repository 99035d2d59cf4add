/*
 * Writes the packing game's two screens and then the elf's skeleton and atlas.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/p010/PackingGeometry.h"
#include "scenes/p010/PackingScreens.h"

namespace content {

void writePackingGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p010::packingScreen());
    layout::writeScreen(writer, scenes::p010::storyScreen());
    // The page refers to the elf by this same base path, so the files written here are the ones it
    // loads.
    const std::string& path = scenes::p010::kElfRig;
    const formats::SkeletonRig rig = scenes::p010::elfRig();
    // A missing animation marks the writer failed, yet the rig is still written.
    if (!formats::hasRequiredNames(
            rig, path, {{}, {}, {"aniIdle", "aniHappy", "aniCheer", "aniSad", "aniMagic"}}))
        writer.markFailed();
    if (!formats::writeSkeleton(writer, path + ".json", path + ".atlas", rig))
        writer.markFailed();
}

}  // namespace content
