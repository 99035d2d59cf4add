/*
 * Assembles the bath page: a layout of placed nodes together with the pictures that they show. The
 * yard and rack take their paths from the pictures just added, while coat things, tools and bin
 * name theirs through the shared path helpers, which must agree with the picture lists added
 * beside them. Depth comes from the z constants.
 */
#include <string>
#include <utility>
#include <vector>

#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"
#include "scenes/p009/ReindeerRig.h"

namespace content::scenes::p009 {

namespace {

// The game keeps its own orders above these: soap zones 25, tools 30 (100 held), the
// carried leaf 50, air bubbles 60. The pet and Santa come in at 4, in front of the rack.
constexpr int kYardZ = 0;
constexpr int kRackZ = 3;
constexpr int kReindeerZ = 20;
// Stains lie on the reindeer but under the soap zones at 25, so lather covers them; leaves and
// drops stay above it.
constexpr int kStainZ = 22;
constexpr int kLeafZ = 27;
constexpr int kDropZ = 28;
constexpr int kToolZ = 30;
// The carried leaf at 50 passes between the bin's back and front, so it seems to drop inside.
constexpr int kBinBackZ = 45;
constexpr int kBinFrontZ = 55;
constexpr int kBinArrowZ = 56;

std::string add(layout::Screen& screen, pictures::Picture picture) {
    screen.pictures.push_back(std::move(picture));
    // The path is returned as a copy, because a later push_back may move the pictures and leave a
    // reference dangling.
    return screen.pictures.back().path;
}

void addAll(layout::Screen& screen, std::vector<pictures::Picture> pictures) {
    for (pictures::Picture& picture : pictures)
        screen.pictures.push_back(std::move(picture));
}

void addThings(layout::LayoutBuilder& layout) {
    for (const ThingSpot& thing : kThingSpots) {
        // Made a string so that the comparisons below test the text and not the pointers.
        const std::string kind = thing.kind;
        const std::string picture = kind == "leaf"    ? leafPath(thing.number)
                                    : kind == "stain" ? stainPath(thing.number)
                                                      : kDropPath;
        const int z = kind == "leaf" ? kLeafZ : kind == "stain" ? kStainZ : kDropZ;
        // Spots are offsets from the reindeer's place. Leaf 3 becomes the node "leaf003"; drops
        // start hidden and share one picture.
        layout.image(thingKey(thing.kind, thing.number), picture)
            .at(kReindeerX + thing.x, kGroundY + thing.y)
            .z(z)
            .visible(kind != "drop");
    }
}

void addTools(layout::LayoutBuilder& layout) {
    const std::pair<ToolHome, std::string> tools[] = {
        {kGlovesHome, kGlovePath}, {kShowerGelHome, kGelPath}, {kSprinklerHome, kSprinklerPath},
        {kTowelHome, kTowelPath},  {kHairHome, kDryerPath},
    };
    for (const auto& [home, picture] : tools) {
        layout::LayoutNode& tool = layout.image(home.key, picture).at(home.x, home.y).z(kToolZ);
        // The sprinkler's home is its rose, not its centre. The anchor lies 14 above the picture's
        // lower edge, which puts that edge at 336, just over the shelf top at 334.
        if (picture == kSprinklerPath)
            tool.anchor(kSprinklerAnchorX, kSprinklerAnchorY);
    }
}

void addBin(layout::LayoutBuilder& layout) {
    layout.image("ashbinB", kBinBackPath).at(kBinX, kBinBackY).z(kBinBackZ);
    layout.image("ashbinF", kBinFrontPath).at(kBinX, kBinY).z(kBinFrontZ);
    layout.image("ashbinArrow", kBinArrowPath).at(kBinX, kBinArrowY).z(kBinArrowZ).visible(false);
}

}  // namespace

layout::Screen bathScreen() {
    layout::Screen screen{kBathLayout, layout::LayoutBuilder(kYardWidth, kYardHeight), {}};
    layout::LayoutBuilder& layout = screen.layout;
    layout.image("bg", add(screen, barnYardPicture()))
        .at(kYardWidth / 2, kYardHeight / 2)
        .z(kYardZ);
    layout.image("frame", add(screen, toolRackPicture()))
        .at((kRackPictureLeft + kRackPictureRight) / 2, (kRackPictureBottom + kRackPictureTop) / 2)
        .z(kRackZ);
    layout.skeleton("reindeer", kReindeerRig + ".json", kReindeerRig + ".atlas")
        .play("aniNormal", true)
        .at(kReindeerX, kGroundY)
        .z(kReindeerZ);
    addAll(screen, coatThingPictures());
    addThings(layout);
    addAll(screen, toolPictures());
    addTools(layout);
    addAll(screen, binPictures());
    addBin(layout);
    return screen;
}

}  // namespace content::scenes::p009
