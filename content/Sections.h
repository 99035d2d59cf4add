/*
 * Lists the entry points that fill the asset root, one for each family of content. They share the
 * writer passed in and return nothing, so a caller learns of failures from its hasFailed().
 */
#pragma once

namespace content {

// A forward declaration is enough for reference parameters and spares includers the writer's own
// headers.
class AssetWriter;

// Each section writes one family of the game's content.
void writeSharedPictures(AssetWriter& writer);
void writeSharedParticles(AssetWriter& writer);
void writeSounds(AssetWriter& writer);
void writeGalleryLayout(AssetWriter& writer);
void writeOpeningScenes(AssetWriter& writer);
void writePetRigs(AssetWriter& writer);
void writeOutfitPictures(AssetWriter& writer);
void writePetScreens(AssetWriter& writer);
void writeStreetScene(AssetWriter& writer);
void writeStreetRigs(AssetWriter& writer);
void writeFeedingGame(AssetWriter& writer);
void writeDressUpRoom(AssetWriter& writer);
void writePaintingGame(AssetWriter& writer);
void writeGiftBoxGame(AssetWriter& writer);
void writeRoomGame(AssetWriter& writer);
void writeTreeGame(AssetWriter& writer);
void writeBalloonGame(AssetWriter& writer);
void writeJarsGame(AssetWriter& writer);
void writePackingGame(AssetWriter& writer);
void writeReindeerBath(AssetWriter& writer);
void writeSantaRig(AssetWriter& writer);
void writeHouseRepair(AssetWriter& writer);

}  // namespace content
