/*
 * Builds the dress-up screen: a tree of layout nodes together with the list of pictures they use.
 * dressUpScreen puts in the background, the hidden pet placeholder, the list panel and the tab
 * strip, and leaves the details to addPanel and addTabs. The usual pattern is to push a picture
 * and then give its path to a node, so both come from one source. Positions here are layout units
 * with y up, and z values settle the stacking where the order matters.
 */
#include <string>

#include "scenes/dressup/DressUpGeometry.h"
#include "scenes/dressup/DressUpScreens.h"

namespace content::scenes::dressup {

namespace {

// Above the list panel, so the tabs stay in sight and tappable while it slides under them.
constexpr int kStripZ = 5;
// Compared with kStripZ, as the panel and the strip are both placed straight on the screen.
constexpr int kPanelZ = 4;
// The game puts the tab buttons at -4; glow under them, the strip's own picture under all.
constexpr int kStripPictureZ = -10;
constexpr int kGlowZ = -6;
constexpr int kTabZ = -4;
// Belongs to the order inside the strip, together with the three values above. That it equals
// kStripZ has no meaning.
constexpr int kMarkZ = 5;

const std::string kPetPlaceholder = "game/model/chooseAnimal.png";

void addTabs(layout::Screen& screen, layout::LayoutNode& frame) {
    screen.pictures.push_back(tabGlowPicture());
    // The path is copied, not held by reference, because later pushes can move the vector's
    // elements. The glow and the marker are each pushed once and shared by several tabs.
    const std::string glow = screen.pictures.back().path;
    screen.pictures.push_back(markPicture());
    const std::string mark = screen.pictures.back().path;
    for (int category = 2; category <= 5; ++category) {
        const std::string key = "classify00" + std::to_string(category);
        // Category 2 takes the first entry, 560, at the top, and category 5 the last, 140. The
        // loop's range and the length of kTabYs must change together.
        const double y = kTabYs[category - 2];
        screen.pictures.push_back(tabPlatePicture(category, false));
        const std::string plate = screen.pictures.back().path;
        screen.pictures.push_back(tabPlatePicture(category, true));
        const std::string pressed = screen.pictures.back().path;
        screen.pictures.push_back(tabIconPicture(category));
        const std::string icon = screen.pictures.back().path;
        // Only the hats start chosen; the game shows one glow at a time.
        frame.image(key + "_choose_bg", glow).at(kTabX, y).z(kGlowZ).visible(category == 2);
        frame.button(key, plate).pressed(pressed).at(kTabX, y).z(kTabZ);
        // No z is set, so the icon keeps the default depth, above the plate and below the marker.
        frame.image(key + "_choose", icon).at(kTabX, y);
        // Category 5 gets no marker. The others have it up and to the right by 0.36 * 120 = 43.2,
        // over the corner of the tab.
        if (category <= 4)
            frame.image("mark00" + std::to_string(category), mark)
                .at(kTabX + kTabSize * 0.36, y + kTabSize * 0.36)
                .z(kMarkZ);
    }
}

void addPanel(layout::Screen& screen) {
    // Anchored at its lower left corner, so the panel starts at x 160, where the strip ends, and
    // its children are placed from that corner.
    layout::LayoutNode& panel = screen.layout.panel("frame002", kPanelWidth, kPanelHeight)
                                    .anchor(0, 0)
                                    .at(kPanelX, kPanelY)
                                    .z(kPanelZ);
    screen.pictures.push_back(panelPicture());
    panel.image("frame002_board", screen.pictures.back().path)
        .at(kPanelWidth / 2.0, kPanelHeight / 2.0);
    screen.pictures.push_back(cellFramePicture(false));
    const std::string cell = screen.pictures.back().path;
    // The worn frame is added to the pictures, but no node here names it. The cells below start
    // with the plain one.
    screen.pictures.push_back(cellFramePicture(true));
    layout::LayoutNode& items = panel.panel("items", kItemsWidth, kItemsHeight)
                                    .anchor(0, 0)
                                    .at(kItemsX, kItemsY)
                                    .z(1)
                                    .visible(false);
    // Cells of 160 every 175 units leave gaps of 15. The first is centred at 455 and the ninth at
    // 455 - 1400 = -945, so the column runs far below the 540 high box.
    for (int i = 0; i < kCellCount; ++i)
        items.image("cell" + std::to_string(i + 1), cell).at(kCellX, kFirstCellY - kCellStep * i);
    screen.pictures.push_back(closeButtonPicture(false));
    const std::string close = screen.pictures.back().path;
    screen.pictures.push_back(closeButtonPicture(true));
    panel.button("frame002_close", close)
        .pressed(screen.pictures.back().path)
        .at(kCloseX, kCloseY)
        .z(2);
}

}  // namespace

layout::Screen dressUpScreen() {
    layout::Screen screen{
        "game/json/choosePage.json", layout::LayoutBuilder(kRoomWidth, kRoomHeight), {}};
    screen.pictures.push_back(bedroomPicture());
    screen.layout.image("bg", screen.pictures.back().path).at(kRoomWidth / 2, kRoomHeight / 2);
    // This path is used without pushing a picture for it, and the node is given its size
    // explicitly.
    screen.layout.image("chooseAnimal", kPetPlaceholder)
        .size(kPetWidth, kPetHeight)
        .at(kPetX, kPetY)
        .visible(false);
    addPanel(screen);
    // Fetched after addPanel has put its own node on the screen. While this reference is in use,
    // new nodes go into the strip and not onto the screen itself.
    layout::LayoutNode& frame =
        screen.layout.panel("frame", kStripWidth, kRoomHeight).anchor(0, 0).at(0, 0).z(kStripZ);
    screen.pictures.push_back(stripPicture());
    frame.image("frame_strip", screen.pictures.back().path)
        .at(kStripWidth / 2, kRoomHeight / 2)
        .z(kStripPictureZ);
    addTabs(screen, frame);
    return screen;
}

}  // namespace content::scenes::dressup
