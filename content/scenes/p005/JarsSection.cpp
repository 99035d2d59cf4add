/*
 * Writes the layout of the jars screen to the given asset writer.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/p005/JarsScreens.h"

namespace content {

void writeJarsGame(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::p005::jarsScreen());
}

}  // namespace content
