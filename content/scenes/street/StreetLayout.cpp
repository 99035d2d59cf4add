/*
 * Builds the street page as a layout tree together with the pictures it shows. Backdrop and ground
 * pictures are added beside the nodes that use them, while the houses' nodes only name their paths
 * and their pictures are appended at the end. Rigs are named by path alone; the section writers
 * produce the files. Depth on the page comes from z: backdrop 1 to 4, sleigh 5, street tiles 10,
 * deer 15, pet 20.
 */
#include <string>

#include "scenes/street/HouseFootprint.h"
#include "scenes/street/Houses.h"
#include "scenes/street/StreetBackdrop.h"
#include "scenes/street/StreetGeometry.h"
#include "scenes/street/StreetGround.h"
#include "scenes/street/StreetScreens.h"

namespace content::scenes::street {

namespace {

constexpr double kWidth = 1363;
constexpr double kHeight = 768;

layout::LayoutNode& rigNode(layout::LayoutNode& parent, const std::string& name,
                            const std::string& rig) {
    // The two suffixes must match those the section writers add to the same rig paths.
    return parent.skeleton(name, rig + ".json", rig + ".atlas");
}

// House n: the front overlay is the sprite itself; its body, rig and tap button are
// children drawn under it.
void addHouse(layout::LayoutNode& tile, int house, double x) {
    const std::string number = std::to_string(house);
    layout::LayoutNode& node =
        tile.image("house_" + number, houseFrontPath(house)).anchor(0.5, 0).at(x, kPavementY).z(1);
    // Under the front overlay the order is body, rig, button, so the rig's moving parts show
    // between the house's body and its front.
    node.image("houseBody_" + number, houseBodyPath(house)).at(0, kHouseHeight / 2).tag(33).z(-3);
    rigNode(node, "houseAni_" + number, kHouseRig).at(0, 0).tag(34).z(-2);
    node.button("Button_" + number, houseButtonPath()).at(0, kHouseHeight / 2).z(-1);
}

}  // namespace

layout::Screen streetScreen() {
    layout::Screen screen{"game/json/street.json", layout::LayoutBuilder(kWidth, kHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;

    for (const BackdropLayer& layer : kBackdropLayers)
        for (int tile = 1; tile <= 2; ++tile) {
            screen.pictures.push_back(backdropPicture(layer, tile));
            layout
                .image(std::string(layer.key) + "_" + std::to_string(tile),
                       screen.pictures.back().path)
                .anchor(0, 0)
                .at((tile - 1) * kBackTileWidth, layer.y)
                .z(layer.z);
        }
    // Between the near hills at 4 and the street at 10, so the sleigh passes behind the houses.
    rigNode(layout.root(), "xueqiao", kSleighRig).at(681, 620).z(5);

    for (int tile = 1; tile <= 2; ++tile) {
        layout::LayoutNode& street =
            layout.panel("street_" + std::to_string(tile), kStreetTileWidth, kHeight)
                .anchor(0, 0)
                .at((tile - 1) * kStreetTileWidth, kStreetTileY)
                .z(10);
        for (const GroundPiece& piece : groundPieces(tile)) {
            screen.pictures.push_back(groundPicture(tile, piece));
            const std::string name = piece.path.substr(piece.path.rfind('/') + 1);
            // Drops the folder and ".png", so "game/street/street1left.png" gives a node named
            // "street1left".
            street.image(name.substr(0, name.size() - 4), piece.path).anchor(0, 0).at(piece.x, 0);
        }
        // Tile 2 starts at house 5: (2 - 1) * 4 + 0 + 1.
        for (int i = 0; i < 4; ++i)
            addHouse(street, (tile - 1) * 4 + i + 1, kHouseCentresX[i]);
        if (tile == 1)
            street.button("balloon", houseButtonPath())
                .size(kBalloonWidth, kBalloonHeight)
                .at(kBalloonX, kPavementY + kBalloonHeight / 2)
                .z(2);
        else
            rigNode(street, "streeAni", kDecorationRig).at(1920, kPavementY + 4).z(2);
    }

    // The deer hangs from the root and not from a tile, so the tile's own y has to be added: -5 +
    // 150 + 2 = 147.
    rigNode(layout.root(), "deerAni", kDeerRig)
        .at(1050, kStreetTileY + kPavementY + 2)
        .scale(0.55)
        .z(15);
    layout.image("model", houseButtonPath())
        .size(kPetPlaceWidth, kPetPlaceHeight)
        .at(kPetPlaceX, kPetPlaceY)
        .z(20);

    for (pictures::Picture& picture : housePictures())
        screen.pictures.push_back(std::move(picture));
    return screen;
}

}  // namespace content::scenes::street
