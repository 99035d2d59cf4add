/*
 * Builds the dress-up screen and passes it on to be written.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/dressup/DressUpScreens.h"

namespace content {

void writeDressUpRoom(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::dressup::dressUpScreen());
}

}  // namespace content
