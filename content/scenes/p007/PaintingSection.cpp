/*
 * Writes the painting game's two screens, the painting page first and then the restart dialog.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p007/PaintingScreens.h"

namespace content {

void writePaintingGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p007::paintingScreen());
    layout::writeScreen(writer, scenes::p007::restartDialog());
}

}  // namespace content
