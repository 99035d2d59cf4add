/*
 * Writes the feeding game's page, then its foods' physics shapes, through one writer.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p001/FeedingScreens.h"

namespace content {

void writeFeedingGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p001::feedingScreen());
    scenes::p001::writeFoodShapes(writer);
}

}  // namespace content
