/*
 * Passes the outfit pictures and then the outfit icons to the same asset writer.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/pet/outfit/OutfitPictures.h"

namespace content {

void writeOutfitPictures(AssetWriter& writer) {
    pictures::writePictures(writer, scenes::pet::outfitPictures());
    pictures::writePictures(writer, scenes::pet::outfitIcons());
}

}  // namespace content
