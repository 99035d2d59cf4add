/*
 * Writes the room game's screen, then the wand's skeleton, through one writer.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p006/RoomScreens.h"

namespace content {

void writeRoomGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p006::roomScreen());
    scenes::p006::writeWandRig(writer);
}

}  // namespace content
