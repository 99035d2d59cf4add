/*
 * Runs the content sections in a fixed order against one AssetWriter made from the command line's
 * asset root. main looks at no result between sections; it asks the writer for failures only at
 * the end. The exit code is 2 for a wrong argument count, 1 if the writer reports a failure and 0
 * otherwise.
 */
#include <chrono>
#include <cstdio>

#include "AssetWriter.h"
#include "Sections.h"

// Writes the whole asset tree: snowpaw-content ASSET_ROOT
int main(int argc, char** argv) {
    // argc counts the program's own name, so 2 means exactly one argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: snowpaw-content ASSET_ROOT\n");
        return 2;
    }
    // A steady clock is unaffected by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    content::AssetWriter writer(argv[1]);
    content::writeSharedPictures(writer);
    content::writeSharedParticles(writer);
    content::writeSounds(writer);
    content::writeGalleryLayout(writer);
    content::writeOpeningScenes(writer);
    content::writePetRigs(writer);
    content::writeOutfitPictures(writer);
    content::writePetScreens(writer);
    content::writeStreetScene(writer);
    content::writeStreetRigs(writer);
    content::writeFeedingGame(writer);
    content::writeDressUpRoom(writer);
    content::writePaintingGame(writer);
    content::writeGiftBoxGame(writer);
    content::writeRoomGame(writer);
    content::writeTreeGame(writer);
    content::writeBalloonGame(writer);
    content::writeJarsGame(writer);
    content::writePackingGame(writer);
    content::writeReindeerBath(writer);
    content::writeSantaRig(writer);
    content::writeHouseRepair(writer);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("content: %zu files in %.1f s\n", writer.writtenPaths().size(), seconds);
    return writer.hasFailed() ? 1 : 0;
}
