/*
 * Assembles the painting screen: the elements placed in its layout, and the pictures that go with
 * them. A picture that is placed at once goes through add, which stores it and returns its path
 * for the layout call. Sets of pictures go through addAll, and their members are placed by path
 * constant or merely listed. Stacking follows the z constants.
 */
#include <string>
#include <utility>

#include "scenes/p007/ColouringPages.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"

namespace content::scenes::p007 {

namespace {

// Over the canvases (3 and 5) and the page (6, set by the game); the bar is at 3.
constexpr int kBackgroundZ = 0;
constexpr int kStripZ = 2;
constexpr int kPageZ = 6;
constexpr int kClipZ = 7;
constexpr int kTabBackZ = 9;
constexpr int kButtonZ = 10;
constexpr int kQuitZ = 20;

// The quit placeholder only lends its place; the game removes it.
const std::string kNothing = "base/none.png";

// The path is read from the stored picture, since the argument has been moved from, and returned
// by value so that later growth of the list cannot invalidate it.
std::string add(layout::Screen& screen, pictures::Picture picture) {
    screen.pictures.push_back(std::move(picture));
    return screen.pictures.back().path;
}

void addAll(layout::Screen& screen, std::vector<pictures::Picture> pictures) {
    for (pictures::Picture& picture : pictures)
        screen.pictures.push_back(std::move(picture));
}

void addButtons(layout::Screen& screen) {
    layout::LayoutBuilder& layout = screen.layout;
    const std::string save = add(screen, saveButtonPicture(false));
    layout.button("btnSave", save)
        .pressed(add(screen, saveButtonPicture(true)))
        .at(kButtonX, kSaveY)
        .z(kButtonZ);
    const std::string replay = add(screen, replayButtonPicture(false));
    layout.button("btnReplay", replay)
        .pressed(add(screen, replayButtonPicture(true)))
        .at(kButtonX, kReplayY)
        .z(kButtonZ);
    // The pen tab starts open; the game swaps both backs and the pen's face.
    layout.image("backPen", kActiveTabPath).at(kButtonX, kPenTabY).z(kTabBackZ);
    layout.image("btnPen", kBucketFacePath).at(kButtonX, kPenTabY).z(kButtonZ);
    layout.image("backBeautiful", kIdleTabPath).at(kButtonX, kStickerTabY).z(kTabBackZ);
    layout.image("btnBeautify", add(screen, stickerTabPicture()))
        .at(kButtonX, kStickerTabY)
        .z(kButtonZ);
    // With y up, the place works out at (60, 713), near the top left corner.
    layout.button("btnQuit", kNothing).at(kBackButtonX, kBackButtonY).z(kQuitZ);
}

}  // namespace

layout::Screen paintingScreen() {
    layout::Screen screen{kPaintingLayout, layout::LayoutBuilder(kRoomWidth, kRoomHeight), {}};
    // A reference, so that the elements land in the screen that is returned and not in a copy.
    layout::LayoutBuilder& layout = screen.layout;
    layout.image("bg", add(screen, artRoomPicture()))
        .at(kRoomWidth / 2, kRoomHeight / 2)
        .z(kBackgroundZ);
    layout.image("popup03", add(screen, barStripPicture())).at(kStripX, kStripY).z(kStripZ);
    addAll(screen, colouringPictures());
    // Page 1's outline is the one placed at the start; the other seven colouring pictures are just
    // listed.
    layout.image("picture", pageOutlinePath(1)).at(kPageX, kPageY).z(kPageZ);
    layout.image("popup01", add(screen, pageClipPicture())).at(kPageX, kClipY).z(kClipZ);
    addAll(screen, toolFacePictures());
    addAll(screen, tabBackPictures());
    addButtons(screen);
    // From here on pictures are added without any layout element.
    addAll(screen, penItemPictures());
    screen.pictures.push_back(choiceRingPicture());
    addAll(screen, stickerIconPictures());
    addAll(screen, stickerPictures());
    screen.pictures.push_back(logoPicture());
    return screen;
}

}  // namespace content::scenes::p007
