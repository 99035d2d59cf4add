/*
 * Builds the Santa rig and writes its skeleton and atlas files, marking the writer as failed if a
 * check or the write goes wrong.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/santa/SantaRig.h"

namespace content {

void writeSantaRig(AssetWriter& writer) {
    using scenes::santa::kSantaRig;
    const formats::SkeletonRig rig = scenes::santa::santaRig();
    // A failed name check does not return early, so the files are still attempted.
    if (!formats::hasRequiredNames(rig, kSantaRig,
                                   {{}, {}, {"aniIdle", "aniHappy", "aniTalk", "aniSad"}}))
        writer.markFailed();
    if (!formats::writeSkeleton(writer, kSantaRig + ".json", kSantaRig + ".atlas", rig))
        writer.markFailed();
}

}  // namespace content
