/*
 * Builds the three opening screens in turn and hands each to the writer, then passes the splash as
 * a list of one picture.
 */
#include "AssetWriter.h"
#include "Sections.h"
#include "scenes/opening/OpeningScreens.h"

namespace content {

void writeOpeningScenes(AssetWriter& writer) {
    using layout::writeScreen;
    writeScreen(writer, scenes::opening::welcomeScreen());
    writeScreen(writer, scenes::opening::infoPanel());
    writeScreen(writer, scenes::opening::loadingPage());
    pictures::writePictures(writer, {scenes::opening::splashPicture()});
}

}  // namespace content
