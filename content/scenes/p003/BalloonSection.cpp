/*
 * Writes the balloon game's screen, then its shapes, routes and rigs, all through the one writer
 * passed in.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p003/BalloonScreens.h"

namespace content {

void writeBalloonGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p003::balloonScreen());
    scenes::p003::writeBalloonShapes(writer);
    scenes::p003::writeBalloonRoutes(writer);
    scenes::p003::writeBalloonRigs(writer);
}

}  // namespace content
