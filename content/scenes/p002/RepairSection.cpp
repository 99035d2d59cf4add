/*
 * Writes the yard, dialog and story screens of the house repair through one writer, in that order.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p002/RepairScreens.h"

namespace content {

void writeHouseRepair(AssetWriter& writer) {
    using namespace scenes::p002;
    layout::writeScreen(writer, yardScreen());
    layout::writeScreen(writer, dialogScreen());
    layout::writeScreen(writer, storyScreen());
}

}  // namespace content
