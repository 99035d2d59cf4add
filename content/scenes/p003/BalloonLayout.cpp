#include <string>

#include "scenes/p003/BalloonGeometry.h"
#include "scenes/p003/BalloonScreens.h"

namespace content::scenes::p003 {

namespace {

// A place the game only reads: a panel whose position is its lower-left corner.
void place(layout::LayoutNode& parent, const std::string& name, const Area& area) {
    parent.panel(name, area.width, area.height).anchor(0, 0).at(area.x, area.y).z(kPetPlaceZ);
}

// Holder n hangs from its top, where the limp balloon sits by its knot. Children are
// placed from their parent's anchor: the balloon on the string's top, and the pop at
// the middle of the full picture the balloon turns into.
void addHolder(layout::LayoutNode& parent, int n) {
    layout::LayoutNode& holder = parent.image(holderKey(n), kStringPath)
                                     .anchor(0.5, 1)
                                     .at(holderX(n), kHolderTopY)
                                     .tag(n)
                                     .z(kHolderZ);
    layout::LayoutNode& balloon = holder.image(numbered("balloon%dBody", n), limpPath(n))
                                      .anchor(0.5, 0)
                                      .at(0, 0)
                                      .tag(kBalloonTag);
    balloon.skeleton(numbered("balloon%dPop", n), kPopRig + ".json", kPopRig + ".atlas")
        .at((kFullWidth - kLimpWidth) / 2.0, kBodyCentreY)
        .tag(kPopTag)
        .visible(false);
}

}  // namespace

layout::Screen balloonScreen() {
    layout::Screen screen{kBalloonLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    screen.pictures.push_back(partyRoomPicture());
    for (pictures::Picture& picture : balloonPictures())
        screen.pictures.push_back(std::move(picture));

    layout.image("bg", kBackgroundPath).at(kPageWidth / 2, kPageHeight / 2).z(kBackgroundZ);
    place(layout.root(), "animal01", kFriendPlace);
    place(layout.root(), "animal02", kPetPlace);
    for (int n = 1; n <= kBalloonCount; ++n)
        addHolder(layout.root(), n);
    return screen;
}

}  // namespace content::scenes::p003
