/*
 * Builds, checks and writes the rig of each pet in turn. A failed check marks the writer but the
 * rig is still written and the loop goes on, so one run covers all pets.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "formats/SkeletonFile.h"
#include "scenes/pet/rig/PetRigCheck.h"
#include "scenes/pet/rig/PetRigs.h"

namespace content {

void writePetRigs(AssetWriter& writer) {
    using namespace scenes::pet;
    for (int pet = 1; pet <= kPetCount; ++pet) {
        const formats::SkeletonRig rig = petRig(pet);
        if (!checkPetRig(rig, petSkeletonPath(pet)))
            writer.markFailed();
        formats::writeSkeleton(writer, petSkeletonPath(pet), petAtlasPath(pet), rig);
    }
}

}  // namespace content
