/*
 * Builds the room page: a tree of named, tagged and layered nodes, y up, and the list of pictures
 * those nodes show. roomScreen first gathers the pictures of five functions, then hangs the nodes
 * on the root with the helpers above it. The helpers give children fixed tags and place them
 * relative to their parent. Nodes name pictures by path, so a path changed here has to change in
 * the function that draws it too.
 */
#include <algorithm>
#include <string>

#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"

namespace content::scenes::p006 {

namespace {

// The lower something stands, the nearer it is and the higher its z: the sofa at y 190 gets 768 -
// 190 = 578, the ball at y 110 gets 658 and covers it. For y from 0 up the result stays below the
// toy box's 800.
int depthZ(double y) {
    return static_cast<int>(kPageHeight - y);
}

// Furniture stands on its lower-left corner, so its children are placed from there.
layout::LayoutNode& furniture(layout::LayoutNode& parent, const std::string& name,
                              const std::string& path, const Area& area) {
    return parent.image(name, path).anchor(0, 0).at(area.x, area.y).z(depthZ(area.y));
}

// The hidden string of lights a piece of furniture carries, its second picture under it.
void addLights(layout::LayoutNode& owner, const std::string& name, const std::string& lights,
               double x, double y) {
    owner.image(name + "LedS", second(variant(lights, 1)))
        .at(x, y)
        .tag(kLightsSecondTag)
        .visible(false);
    owner.image(name + "Led", variant(lights, 1)).at(x, y).tag(kLightsTag).visible(false);
}

// The furniture's shadow on the floor: the things' shadow, stretched.
void addBehind(layout::LayoutNode& owner, const std::string& name, double width, double x) {
    // The width is the wanted size in design units, turned into a factor of the 120 by 30 picture:
    // the cupboard asks for 260, so it gets 260 / 120, about 2.17, across and 80 / 30, about 2.67,
    // up.
    owner.image(name + "Behind", kShadowPath)
        .at(x, 8)
        .scale(width / kShadowWidth, 80.0 / kShadowHeight)
        .tag(kBehindTag);
}

// n counts from 1 to kThingCount while the table counts from 0; the same n becomes the node's tag.
// The glow picture is 160 square and is scaled to one and a half times the longer side: the teddy,
// 100 by 120, gets 120 * 1.5 / 160 = 1.125.
void addThing(layout::LayoutNode& parent, int n) {
    const Thing& thing = kThings[n - 1];
    layout::LayoutNode& node = parent.image(thingKey(n), thingPath(n))
                                   .anchor(0.5, 0)
                                   .at(thing.at.x, thing.at.y)
                                   .tag(n)
                                   .z(depthZ(thing.at.y));
    // Children sit relative to the thing's feet.
    node.image(thingKey(n) + "Glow", kFolder + "glow.png")
        .at(0, thing.height / 2.0)
        .scale(std::max(thing.width, thing.height) * 1.5 / 160)
        .z(-2)
        .tag(kGlowTag);
    node.image(thingKey(n) + "Shadow", kShadowPath)
        .at(0, 2)
        .scale(thing.width * 1.1 / kShadowWidth, 1)
        .tag(kShadowTag);
}

void addBar(layout::LayoutNode& parent) {
    // The bar starts at x 1363 - 25 - 500 = 838, so its 525 units end exactly at the page's right
    // edge. Its z of 900 lies between the toy box's and the wand's.
    layout::LayoutNode& bar = parent.image("propsBar", kTools + "bar.png")
                                  .anchor(0, 0)
                                  .at(kPageWidth - 25 - 500, 0)
                                  .z(900);
    layout::LayoutNode& button = bar.image("barButton", kTools + "button.png")
                                     .at(kBarButton.x, kBarButton.y)
                                     .tag(kButtonTag)
                                     .z(-1);
    button.image("barArrow", kArrowPath).tag(kArrowTag);
    const std::string icons[kBarIconCount] = {variant(kTreeIconPath, 1), kSnowmanIconPath,
                                              variant(kWreathIconPath, 1),
                                              variant(kLightsIconPath, 1), kTools + "wand.png"};
    // Plates get tags 201 to 205 and icons 101 to 105, each plate 100 above its icon and clear of
    // the button's 200. The plates are all added before the first icon; slot centres run from 50
    // to 450 in both loops.
    for (int i = 0; i < kBarIconCount; ++i) {
        const double x = kBarSlot / 2 + i * kBarSlot;
        bar.image("barPlate0" + std::to_string(i + 1), kPlatePath)
            .at(x, kIconY + 5)
            .tag(kFirstIconTag + i + kBackdropOffset);
    }
    for (int i = 0; i < kBarIconCount; ++i) {
        const double x = kBarSlot / 2 + i * kBarSlot;
        bar.image("barProp0" + std::to_string(i + 1), icons[i])
            .at(x, kIconY)
            .tag(kFirstIconTag + i);
    }
}

}  // namespace

layout::Screen roomScreen() {
    layout::Screen screen{kRoomLayout, layout::LayoutBuilder(kPageWidth, kPageHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    // part is a copy because the elements of a braced list are const; moving the pictures out
    // needs one that can be changed.
    for (std::vector<pictures::Picture> part :
         {roomPictures(), furniturePictures(), thingPictures(), decorationPictures(),
          barPictures()})
        for (pictures::Picture& picture : part)
            screen.pictures.push_back(std::move(picture));

    layout::LayoutNode& root = layout.root();
    layout.image("room", kFolder + "room.png").at(kPageWidth / 2, kPageHeight / 2).z(kRoomZ);
    // The blocker's z tops every other z given here, even the sparkle's 951.
    layout.image("bg", kFolder + "blocker.png").at(kPageWidth / 2, kPageHeight / 2).z(kBlockerZ);
    const std::string wallLights = lightsPath("wall");
    layout.image("bgLed_s", second(variant(wallLights, 1)))
        .at(kPageWidth / 2, 700)
        .z(kWallLightsZ)
        .visible(false);
    layout.image("bgLed", variant(wallLights, 1))
        .at(kPageWidth / 2, 700)
        .z(kWallLightsZ)
        .visible(false);
    layout.image("snow", kFolder + "frost.png")
        .at(kWindow.x + kWindow.width / 2, kWindow.y + kWindow.height / 2)
        .z(kSnowZ);

    furniture(root, "BgProp003", kFolder + "shelf.png", kShelf);
    layout::LayoutNode& cupboard = furniture(root, "cupboard", kFolder + "cupboard.png", kCupboard);
    addBehind(cupboard, "cupboard", kCupboard.width + 40, kCupboard.width / 2);
    addLights(cupboard, "cupboard", lightsPath("cupboard"), kCupboard.width / 2,
              kCupboard.height - 30);
    layout::LayoutNode& sofa = furniture(root, "sofa", kFolder + "sofa.png", kSofa);
    addBehind(sofa, "sofa", kSofa.width + 40, kSofa.width / 2);
    sofa.image("sofaGlow", kFolder + "sofaGlow.png")
        .at(kSofa.width / 2, kSofa.height / 2)
        .z(-2)
        .tag(kGlowTag);
    addLights(sofa, "sofa", lightsPath("sofa"), kSofa.width / 2 - 25, kSofa.height - 40);
    layout::LayoutNode& lamp = furniture(root, "light", kFolder + "lamp.png", kLamp);
    lamp.image("lampGlow", kFolder + "lampGlow.png")
        .at(kLamp.width / 2, (kLamp.height - 90) / 2)
        .tag(kGlowTag);
    addLights(lamp, "lamp", lightsPath("lamp"), kLamp.width / 2, kLamp.height - 70);

    for (int n = 1; n <= kThingCount; ++n)
        addThing(root, n);
    layout.image("box", kFolder + "toybox.png").at(kBoxRest.x, kBoxRest.y).z(kBoxZ);
    layout.image("magicStick", kFolder + "magicStick.png").at(kWandRest.x, kWandRest.y).z(kWandZ);
    layout.skeleton("MSAnimation", kWandRig + ".json", kWandRig + ".atlas")
        .at(kWandRest.x + kSparkleOffset.x, kWandRest.y + kSparkleOffset.y)
        .z(kWandZ + 1);
    addBar(root);
    return screen;
}

}  // namespace content::scenes::p006
