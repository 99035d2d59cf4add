/*
 * Writes the pet model's layout, then the selection page, through the same writer.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/pet/PetScreens.h"

namespace content {

void writePetScreens(AssetWriter& writer) {
    layout::writeScreen(writer, scenes::pet::modelLayout());
    layout::writeScreen(writer, scenes::pet::selectScreen());
}

}  // namespace content
