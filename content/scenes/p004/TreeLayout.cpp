/*
 * Builds the tree page's screen: the pictures to be drawn, and a layout that places them by path.
 * Keys, paths and places come from the shared geometry constants, so a picture and its node agree.
 * Z-orders put each waiting decoration between its box's back and front.
 */
#include <string>

#include "scenes/p004/TreeGeometry.h"
#include "scenes/p004/TreeScreens.h"

namespace content::scenes::p004 {

layout::Screen treeScreen() {
    layout::Screen screen{kTreeLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    screen.pictures.push_back(livingRoomPicture());
    screen.pictures.push_back(treePicture());
    // Elements of a braced list are const, so each vector is copied into part; that copy is what
    // lets its pictures be moved out.
    for (std::vector<pictures::Picture> part : {decorationPictures(), boxAndBinPictures()})
        for (pictures::Picture& picture : part)
            screen.pictures.push_back(std::move(picture));

    layout.image("bg", kBackgroundPath).at(kPageWidth / 2, kPageHeight / 2).z(kBackgroundZ);
    layout.image("tree", kTreePath).at(kTreeX, kTreeY).z(kTreeZ);
    for (int box = 1; box <= kBoxCount; ++box) {
        const double x = kBoxXs[box - 1];
        layout.image(boxKey(box), boxPath(box)).at(x, kBoxY).z(kBoxBackZ);
        layout.image(boxKey(box) + "s", boxFrontPath(box)).at(x, kBoxFrontY).z(kBoxFrontZ);
    }
    for (int kind = 1; kind <= kKindCount; ++kind)
        layout.image(thingKey(kind), designPath(kind, 1))
            .at(kBoxXs[kind - 1], kWaitingY)
            .z(kWaitingZ);
    // The bell takes the key after the four kinds, thing005, and the last box, at x 892.
    layout.skeleton(thingKey(kKindCount + 1), bellRig(1) + ".json", bellRig(1) + ".atlas")
        .at(kBoxXs[kBoxCount - 1], kWaitingY)
        .z(kWaitingZ);
    layout.image("ashbinB", kBinBackPath).at(kBinX, kBinBackY).z(kBinBackZ);
    layout.image("ashbinF", kBinFrontPath).at(kBinX, kBinY).z(kBinFrontZ);
    layout.image("ashbinCorver", kLidPath).at(kLidX, kLidY).rotation(kLidTurn).z(kLidZ);
    layout.image("arrow", kArrowPath).at(kBinX, kArrowY).rotation(90).z(kArrowZ).visible(false);
    return screen;
}

}  // namespace content::scenes::p004
