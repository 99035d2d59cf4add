/*
 * Sends the gift-box game's page, physics shapes and skeletons, in that order, through one shared
 * writer.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p008/GiftScreens.h"

namespace content {

void writeGiftBoxGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p008::giftScreen());
    scenes::p008::writeGiftShapes(writer);
    scenes::p008::writeGiftRigs(writer);
}

}  // namespace content
