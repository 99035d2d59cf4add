/*
 * Assembles the gift-box page: the pictures it needs and the tree of nodes the game looks up by
 * name. Names, tags and z-orders are the link to the game, while positions come from the constants
 * in GiftGeometry.h. Toys and the box template start above the visible page and the smoke starts
 * hidden, so at first only the background shows.
 */
#include <string>

#include "scenes/p008/GiftGeometry.h"
#include "scenes/p008/GiftScreens.h"

namespace content::scenes::p008 {

namespace {

// A place the game only reads: a panel whose position is its lower-left corner.
layout::LayoutNode& place(layout::LayoutNode& parent, const std::string& name, const Area& area) {
    return parent.panel(name, area.width, area.height).anchor(0, 0).at(area.x, area.y);
}

// A place without size, so its lower-left corner is the spot itself.
layout::LayoutNode& marker(layout::LayoutNode& parent, const std::string& name, const Spot& at) {
    return place(parent, name, {at.x, at.y, 0, 0});
}

// A performing toy carries its skeleton at the picture's bottom middle.
void addToy(layout::LayoutNode& parent, int toy) {
    // Toys count from 1. Toy 1 parks at x 130 with tag 101, toy 6 at x 1280 with tag 106.
    const ToySize size = kToySizes[toy - 1];
    layout::LayoutNode& node = parent.image(toyKey(toy), toyPath(toy))
                                   .at(kToyParkX + (toy - 1) * kToyParkStep, kToyParkY)
                                   .tag(kFirstToyTag + toy - 1)
                                   .z(kToyZ);
    // The offset is taken from the picture's middle, so minus half the height reaches its bottom
    // edge: -54 for the music box, which is 108 high.
    if (hasSkeleton(toy))
        node.skeleton(toyKey(toy) + "_ani", toyRig(toy) + ".json", toyRig(toy) + ".atlas")
            .at(0, -size.height / 2.0)
            .tag(kToySkeletonTag);
}

}  // namespace

layout::Screen giftScreen() {
    layout::Screen screen{kGiftLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    screen.pictures.push_back(playroomPicture());
    // part is a copy of its own, so its pictures can be moved out.
    for (std::vector<pictures::Picture> part : {boxPictures(), toyPictures()})
        for (pictures::Picture& picture : part)
            screen.pictures.push_back(std::move(picture));

    layout.image("bg", kBackgroundPath).at(kPageWidth / 2, kPageHeight / 2).z(kBackgroundZ);
    for (int pet = 1; pet <= 2; ++pet) {
        // These names count pets from 0, giving "model_0_0" and "model_1_0", while "judge01" and
        // "boxPos1" count from 1.
        place(layout.root(), "model_" + std::to_string(pet - 1) + "_0", kPetPlaces[pet - 1])
            .z(kPetPlaceZ);
        place(layout.root(), numbered("judge%02d", pet), kDropAreas[pet - 1]);
        marker(layout.root(), "boxPos" + std::to_string(pet), kLandings[pet - 1]);
    }
    layout.image("giftBox", kBoxTemplatePath).at(kBoxTemplateSpot.x, kBoxTemplateSpot.y).z(kBoxZ);
    for (int toy = 1; toy <= kToyCount; ++toy)
        addToy(layout.root(), toy);
    layout.skeleton("yanwu", kSmokeRig + ".json", kSmokeRig + ".atlas")
        .at(kLandings[0].x, kLandings[0].y)
        .z(kSmokeZ)
        .visible(false);
    // The marker names start at 2, hence the shift by 2 into the array.
    for (int wall = 2; wall <= 4; ++wall)
        marker(layout.root(), "border" + std::to_string(wall), kWallMarkers[wall - 2]);
    return screen;
}

}  // namespace content::scenes::p008
