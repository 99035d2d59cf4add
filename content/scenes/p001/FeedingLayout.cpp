/*
 * Builds the feeding game's page as one screen value that carries both the layout nodes and the
 * pictures for them. The picture lists come from the room, food, cup and drink functions, while
 * positions, z-orders and most paths come from the shared geometry. Each cup design gets its own
 * panel, with its parts stacked inside it.
 */
#include <string>

#include "scenes/p001/Cups.h"
#include "scenes/p001/Drinks.h"
#include "scenes/p001/FeedingGeometry.h"
#include "scenes/p001/FeedingRoom.h"
#include "scenes/p001/FeedingScreens.h"
#include "scenes/p001/FoodPictures.h"

namespace content::scenes::p001 {

namespace {

// The placeholders only lend the game their z-order and the quit button is removed, so
// they show the empty picture every page has.
const std::string kNothing = "base/none.png";

// One cup design: its parts stacked back to front at the left cup's home.
void addCup(layout::LayoutNode& parent, int design) {
    const std::string prefix = "g" + std::to_string(design) + "_";
    const CupDesign& d = kCupDesigns[design - 1];
    layout::LayoutNode& glass =
        parent.panel("glass" + numbered("%03d", design), 0, 0).anchor(0, 0).at(0, 0).z(kCupZ);
    glass.image(prefix + "cup1", cupPartPath(design, "cup1")).at(kCupHomeX, kCupHomeY).z(0);
    glass.image(prefix + "snore", cupPartPath(design, "snore")).at(kCupHomeX, kCupHomeY).z(1);
    glass.image(prefix + "water2", drinkBodyPath(design, 1)).at(kCupHomeX, kCupHomeY).z(2);
    // The level counts from the canvas bottom but the home is the canvas centre, so half the
    // canvas height comes off: design 1 puts its surface at 280 + 119 - 85 = 314.
    glass.image(prefix + "water1", drinkSurfacePath(design, 1))
        .at(kCupHomeX, kCupHomeY + d.startLevel - kCupHeight / 2.0)
        .z(3);
    glass.image(prefix + "cup2", cupPartPath(design, "cup2")).at(kCupHomeX, kCupHomeY).z(4);
}

}  // namespace

layout::Screen feedingScreen() {
    layout::Screen screen{kFeedingLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    // Each list is copied into part because a braced list's elements are const; out of that copy
    // the pictures can be moved.
    for (std::vector<pictures::Picture> part :
         {roomPictures(), foodPictures(), cupPictures(), drinkPictures()})
        for (pictures::Picture& picture : part)
            screen.pictures.push_back(std::move(picture));
    layout.image("bg", backgroundPath()).at(kPageWidth / 2, kPageHeight / 2).z(kBackgroundZ);
    layout.image("table", tablePath()).anchor(0.5, 0).at(kPageWidth / 2, 0).z(kTableZ);
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        layout.image("plate" + numbered("%03d", plate), platePath(plate))
            .at(kPlateX[plate - 1], kPlateY)
            .z(kPlateZ);
        // Stacking rises by one per plate, from 8 to 12, so neighbouring foods that overlap have a
        // fixed order.
        layout.image("food" + numbered("%03d", plate), kNothing)
            .at(kPlateX[plate - 1], kPlateY)
            .z(kFirstFoodZ + plate - 1);
    }
    for (int zone = 1; zone <= 2; ++zone) {
        const Zone& area = kDrinkingZones[zone - 1];
        layout.panel("zone" + std::to_string(zone) + "_rect", area.width, area.height)
            .anchor(0.5, 0)
            .at(area.x, area.y);
    }
    for (int design = 1; design <= kCupDesignCount; ++design)
        addCup(layout.root(), design);
    layout.button("btnQuit", kNothing).at(60, 708).z(kQuitZ);
    return screen;
}

}  // namespace content::scenes::p001
