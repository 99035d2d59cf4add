/*
 * Lays out the packing page and the story window as trees of named nodes, and attaches to the page
 * the pictures it uses. Positions come from the shared geometry; those given from a parent's
 * lower-left corner are shifted by half the parent's size, because children are placed from its
 * centre. Parts that wait for their moment, such as the toy, its wrapping and the magic, start
 * hidden.
 */
#include <string>

#include "scenes/p008/GiftGeometry.h"
#include "scenes/p010/PackingGeometry.h"
#include "scenes/p010/PackingScreens.h"

namespace content::scenes::p010 {

namespace {

constexpr int kHoseChildTag = 1;

// The first toy, box and ribbon serve as starting images. With a toy of 220 by 260, the box spot
// (110, 75) becomes (0, -55) from the centre.
void addToy(layout::LayoutNode& parent) {
    layout::LayoutNode& toy =
        parent.image("stuffedToy", toyPath(0)).at(kToySpot.x, kToySpot.y).z(kToyZ).visible(false);
    // Children are placed from the toy's centre.
    const double left = -kToyWidth / 2.0;
    const double bottom = -kToyHeight / 2.0;
    toy.image("box", choicePath("box", 0, false))
        .at(left + kBoxSpot.x, bottom + kBoxSpot.y)
        .visible(false);
    toy.image("ribbon", choicePath("ribbon", 0, false))
        .at(left + kRibbonSpot.x, bottom + kRibbonSpot.y)
        .visible(false);
    // Anchored at its lower-left corner, this panel covers the toy exactly.
    toy.panel("body_rect", kToyWidth, kToyHeight).anchor(0, 0).at(left, bottom);
}

void addPanel(layout::LayoutNode& parent) {
    layout::LayoutNode& panel = parent.image("package", kPanelPath).at(kPanelSpot.x, kPanelSpot.y);
    const double left = -kPanelWidth / 2.0;
    const double bottom = -kPanelHeight / 2.0;
    for (int i = 0; i < kChoiceCount; ++i) {
        // Choices run from x -420 for the first to 305 for the sixth, 145 apart, which leaves the
        // right end to "next" at 435.
        const double x = left + kFirstChoiceX + kChoiceStep * i;
        const double y = bottom + kChoiceY;
        panel.image("selected_" + std::to_string(i), kFramePath).at(x, y);
        // The higher z keeps each button above the frame that shares its position.
        panel.button("Button_" + std::to_string(i), choicePath("box", i, true)).at(x, y).z(1);
    }
    panel.button("next", kNextPath).at(left + kNextSpot.x, bottom + kNextSpot.y);
}

}  // namespace

layout::Screen packingScreen() {
    layout::Screen screen{kPackingLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    // Copying each vector out of the const initializer list lets its pictures be moved into the
    // screen.
    for (std::vector<pictures::Picture> part :
         {workshopPictures(), stuffedToyPictures(), wrappingPictures()})
        for (pictures::Picture& picture : part)
            screen.pictures.push_back(std::move(picture));

    layout.image("bg", kBackgroundPath).at(kPageWidth / 2, kPageHeight / 2).z(kBackgroundZ);
    for (int i = 0; i < kHoseCount; ++i) {
        layout::LayoutNode& hose = layout.image("hose_" + std::to_string(i), hosePath(i))
                                       .at(kHoseSpots[i].x, kHoseSpots[i].y)
                                       .z(kHoseZ);
        // As a child, the hint moves with its hose, and hint and hose share the same index.
        hose.image("toy_hint_" + std::to_string(i), toyPath(i))
            .at(kHintOnHose.x, kHintOnHose.y)
            .scale(kHintScale)
            .tag(kHoseChildTag);
    }
    // A panel without size: it marks only a position, the same one the magic puff uses below.
    layout.root().panel("savePoint", 0, 0).anchor(0, 0).at(kSavePoint.x, kSavePoint.y);
    layout.root()
        .panel("model_0", kPetPlaceWidth, kPetPlaceHeight)
        .at(kPetPlace.x, kPetPlace.y)
        .z(kElfZ);
    layout.skeleton("elf", kElfRig + ".json", kElfRig + ".atlas")
        .at(kElfSpot.x, kElfSpot.y)
        .z(kElfZ)
        .play("aniIdle", true);
    addToy(layout.root());
    // The gift-box game's smoke: a sparkling puff that ends with nothing drawn.
    layout.skeleton("magic", p008::kSmokeRig + ".json", p008::kSmokeRig + ".atlas")
        .at(kSavePoint.x, kSavePoint.y)
        .z(kMagicZ)
        .visible(false);
    addPanel(layout.root());
    return screen;
}

layout::Screen storyScreen() {
    layout::Screen screen{kStoryLayout, layout::LayoutBuilder(kStoryWidth, kStoryHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    layout.image("story", kStoryPath).at(kStoryWidth / 2.0, kStoryHeight / 2.0);
    layout.button("close", kClosePath).at(kStoryWidth - 40.0, kStoryHeight - 40.0).z(1);
    return screen;
}

}  // namespace content::scenes::p010
