/*
 * Builds the yard and dialog screens, each a list of pictures plus a tree of nodes that refer to
 * those pictures by path. A path used in a node therefore has to match one in the same screen's
 * list. The yard collects its pictures piece by piece as it places nodes, while the dialog takes
 * its whole list at the start. Positions come from the geometry constants, and parts that appear
 * later are placed now but hidden or transparent.
 */
#include <string>
#include <utility>
#include <vector>

#include "scenes/p002/RepairGeometry.h"
#include "scenes/p002/RepairScreens.h"

namespace content::scenes::p002 {

namespace {

// The game raises a held tool to 999, the tip to 900 and the carried leaf sits in the rake.
constexpr int kYardZ = 0;
constexpr int kHoleZ = 2;
constexpr int kDustZ = 3;
constexpr int kMudZ = 4;
constexpr int kWaterZ = 4;
constexpr int kLeafZ = 5;
constexpr int kPlaceZ = 6;
constexpr int kBinZ = 20;
constexpr int kToolZ = 30;
// Above the 999 of a held tool, so nothing in the yard covers the blocker.
constexpr int kBlockerZ = 2000;

// Returns the path by value, so it stays good when later pictures make the vector move its
// contents.
std::string add(layout::Screen& screen, pictures::Picture picture) {
    screen.pictures.push_back(std::move(picture));
    return screen.pictures.back().path;
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

void addTools(layout::Screen& screen) {
    const std::string waterArea =
        add(screen, clearPicture("reach", kWaterAreaWidth, kWaterAreaHeight));
    for (pictures::Picture& picture : toolPictures())
        screen.pictures.push_back(std::move(picture));
    // Entry i of kTools is paired with picture i + 1, so both tables must keep the same order.
    for (int i = 0; i < 5; ++i) {
        const Tool& tool = kTools[i];
        layout::LayoutNode& node = screen.layout.image(tool.key, toolPath(i + 1))
                                       .at(tool.x, tool.y)
                                       .z(kToolZ)
                                       .tag(tool.tag);
        // For the hose, 110 high, the offset is -(55 + 90) = -145. The area is 180 high, so its
        // top edge meets the hose's bottom edge.
        if (tool.tag == 104)
            node.image("waterArea", waterArea)
                .at(0, -(tool.height / 2.0 + kWaterAreaBelow))
                .tag(100);
    }
}

}  // namespace

layout::Screen yardScreen() {
    layout::Screen screen{kRepairLayout, layout::LayoutBuilder(kYardWidth, kYardHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    layout.image("yard", add(screen, yardPicture())).at(kYardWidth / 2, kYardHeight / 2).z(kYardZ);
    for (pictures::Picture& picture : yardThingPictures())
        screen.pictures.push_back(std::move(picture));
    for (int i = 0; i < 2; ++i)
        layout.image("hole" + twoDigits(i + 1), kRepairFolder + "hole.png")
            .at(kHoles[i].x, kHoles[i].y)
            .z(kHoleZ)
            .tag(i + 1);
    layout.image("dust", kRepairFolder + "dust.png").at(kDust.x, kDust.y).z(kDustZ);
    for (int i = 0; i < 5; ++i)
        layout.image("mud00" + std::to_string(i + 1), kRepairFolder + "mud.png")
            .at(kMud[i].x, kMud[i].y)
            .z(kMudZ);
    // The puddles start fully transparent but already in place; the count must match kPuddles.
    for (int i = 0; i < 11; ++i)
        layout.image("water" + twoDigits(i + 1), kRepairFolder + "water.png")
            .at(kPuddles[i].x, kPuddles[i].y)
            .z(kWaterZ)
            .opacity(0);
    for (int i = 0; i < 5; ++i)
        layout.image("leaves" + twoDigits(i + 1), leafPath(i + 1))
            .at(kLeaves[i].x, kLeaves[i].y)
            .z(kLeafZ);
    // Both places share this one picture, so it is added once and its path used twice.
    const std::string place = add(screen, clearPicture("place", kPlaceWidth, kPlaceHeight));
    layout.image("animal01", place).at(kPetPlace.x, kPetPlace.y).z(kPlaceZ);
    layout.image("animal02", place).at(kSantaPlace.x, kSantaPlace.y).z(kPlaceZ);
    layout.image("dustbin", kRepairFolder + "dustbin.png").at(kBinHome.x, kBinHome.y).z(kBinZ);
    addTools(screen);
    layout.image("bg", add(screen, clearPicture("blocker", 1, 1)))
        .at(kYardWidth / 2, kYardHeight / 2)
        .z(kBlockerZ);
    return screen;
}

layout::Screen dialogScreen() {
    layout::Screen screen{kDialogLayout, layout::LayoutBuilder(kDialogWidth, kDialogHeight),
                          dialogPictures()};
    layout::LayoutBuilder& layout = screen.layout;
    layout.image("panel", kRepairFolder + "panel.png").at(kDialogWidth / 2.0, kDialogHeight / 2.0);
    layout.image("brokenBorad", kRepairFolder + "board.png").at(kBoardSpot.x, kBoardSpot.y).z(2);
    // Centred at 1200 and 500 wide, the board starts at 950, past the dialog's right edge at 900.
    layout::LayoutNode& board = layout.image("RightBoard", kRepairFolder + "plank.png")
                                    .at(kNewBoardSpot.x, kNewBoardSpot.y)
                                    .z(2)
                                    .visible(false);
    // Takes half the board off each rivet's corner-based position: (50, 55) becomes (-200, 0) from
    // the centre.
    for (int i = 0; i < 4; ++i)
        board.image("rivet" + std::to_string(i + 1), kRepairFolder + "rivet.png")
            .at(kRivets[i].x - kBoardWidth / 2.0, kRivets[i].y - kBoardHeight / 2.0)
            .tag(i + 1)
            .visible(false);
    // Lowered to y = -90, the 260 high crowbar still reaches 40 into the dialog, so it has to be
    // hidden as well.
    layout.image("crowbar", kRepairFolder + "crowbar.png")
        .at(kCrowbarRest.x, kCrowbarRest.y - kToolDrop)
        .z(3)
        .visible(false);
    layout.image("hammer", kRepairFolder + "mallet.png")
        .at(kHammerRest.x, kHammerRest.y - kToolDrop)
        .z(3)
        .visible(false);
    layout.button("close", kRepairFolder + "close.png")
        .at(kDialogWidth - 50, kDialogHeight - 50)
        .z(4);
    return screen;
}

}  // namespace content::scenes::p002
