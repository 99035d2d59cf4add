#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/opening/OpeningScreens.h"

namespace content {

namespace {

void writeScreen(AssetWriter& writer, const scenes::opening::Screen& screen) {
    pictures::writePictures(writer, screen.pictures);
    writer.writeText(screen.layoutPath, screen.layout.toJson());
}

}  // namespace

void writeOpeningScenes(AssetWriter& writer) {
    writeScreen(writer, scenes::opening::welcomeScreen());
    writeScreen(writer, scenes::opening::infoPanel());
    writeScreen(writer, scenes::opening::loadingPage());
    pictures::writePictures(writer, {scenes::opening::splashPicture()});
}

}  // namespace content
