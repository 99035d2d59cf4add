/*
 * Writes the street page, the choose dialog and the one rig that all the houses share.
 */
#include <string>

#include "AssetWriter.h"
#include "Sections.h"
#include "formats/SkeletonFile.h"
#include "scenes/street/HouseRig.h"
#include "scenes/street/StreetGeometry.h"
#include "scenes/street/StreetScreens.h"

namespace content {

void writeStreetScene(AssetWriter& writer) {
    using namespace scenes::street;
    layout::writeScreen(writer, streetScreen());
    layout::writeScreen(writer, chooseDialog());
    const formats::SkeletonRig rig = houseRig();
    const std::string path = kHouseRig;
    // The check comes before writing but does not stop it: a rig lacking a name is written and the
    // writer marked as failed.
    if (!formats::hasRequiredNames(rig, path, houseRigNames()))
        writer.markFailed();
    formats::writeSkeleton(writer, path + ".json", path + ".atlas", rig);
}

}  // namespace content
