#pragma once

#include <string>

#include "drawing/FileSuffix.h"

namespace content::scenes::p006 {

// The room-decorating game's page in design units: y up, origin bottom-left.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;
// Where the wall meets the floor in the background.
inline constexpr double kWallFootY = 340;

// A box from its lower-left corner.
struct Area {
    double x;
    double y;
    double width;
    double height;
};
struct Spot {
    double x;
    double y;
};

// Furniture, each placed by its lower-left corner. The game reads the shelf's board as
// (40, 100, 240, 50) and its front as (0, 13, 300, 86) from the corner, and the sofa's
// seat as (130, 75, 430, 50).
inline constexpr Area kShelf = {260, 90, 320, 170};
inline constexpr Area kSofa = {800, 190, 600, 250};
inline constexpr Area kCupboard = {20, 280, 220, 380};
inline constexpr Area kLamp = {575, 290, 90, 390};
inline constexpr Area kShelfBoard = {40, 100, 240, 50};
inline constexpr Area kSofaSeat = {130, 75, 430, 50};
// The fireplace and the window are part of the wall picture.
inline constexpr Area kFireplace = {670, kWallFootY, 170, 240};
inline constexpr Area kWindow = {960, 470, 300, 250};

// The toy box rests half sunk below the screen's bottom; the game raises it to y 80
// while a toy is carried and drops toys to (125, 20) inside it.
inline constexpr Spot kBoxRest = {710, 10};
inline constexpr double kBoxWidth = 250;
inline constexpr double kBoxHeight = 170;

// The thirteen things, tagged by number, each placed by its feet (the middle of its
// bottom edge); 4 to 13 are toys, 10 and 11 start on the shelf's board.
inline constexpr int kThingCount = 13;
inline constexpr int kFirstToy = 4;
struct Thing {
    const char* name;
    int width;
    int height;
    Spot at;
};
inline constexpr Thing kThings[kThingCount] = {
    {"cushion", 110, 80, {420, 80}}, {"plant", 90, 130, {140, 135}},
    {"books", 100, 80, {1150, 105}}, {"teddy", 100, 120, {525, 50}},
    {"ball", 80, 80, {1010, 110}},   {"car", 120, 70, {300, 25}},
    {"blocks", 100, 90, {160, 25}},  {"train", 130, 80, {905, 110}},
    {"drum", 90, 80, {1285, 110}},   {"robot", 70, 110, {350, 215}},
    {"duck", 80, 70, {480, 215}},    {"rabbit", 80, 120, {740, 170}},
    {"rocket", 70, 120, {60, 60}},
};
// Children of every thing: its shadow and its glow, by tag.
inline constexpr int kShadowTag = 100;
inline constexpr int kGlowTag = 300;
// Children of the furniture: behind it, its string of lights and the string's second
// picture.
inline constexpr int kBehindTag = 1000;
inline constexpr int kLightsTag = 200;
inline constexpr int kLightsSecondTag = 250;

// The wand rests on the wall above the shelf; its sparkle starts 25 left of it and 60
// up, where the wand's skeleton stands.
inline constexpr Spot kWandRest = {360, 560};
inline constexpr Spot kSparkleOffset = {-25, 60};
inline constexpr double kWandFlight = 1650;
inline constexpr double kWandTurn = 45;
inline constexpr float kWandSeconds = 5.0f;

// The decoration bar: the game anchors it at its lower-left corner and slides it by its
// width. Icons rest low in it, so a tap in place drops them back on the bar.
inline constexpr double kBarWidth = 525;
inline constexpr double kBarHeight = 110;
inline constexpr int kBarIconCount = 5;
inline constexpr double kBarSlot = 100;
inline constexpr double kIconY = 50;
inline constexpr int kIconSize = 88;
inline constexpr int kButtonTag = 200;
inline constexpr int kArrowTag = 100;
inline constexpr int kFirstIconTag = 101;
inline constexpr int kBackdropOffset = 100;
inline constexpr Spot kBarButton = {-40, 55};

// Z-orders the layout gives; the game sets the rest.
inline constexpr int kRoomZ = 0;
inline constexpr int kWallLightsZ = 2;
inline constexpr int kSnowZ = 3;
inline constexpr int kBoxZ = 800;
inline constexpr int kWandZ = 950;
inline constexpr int kBlockerZ = 1000;

inline constexpr int kTreeVariants = 3;
inline constexpr int kWreathVariants = 3;
inline constexpr int kLightsVariants = 5;

// Paths, as the game asks for them. Pictures swapped by suffix hold no other "_" or "-"
// after the folder.
inline const std::string kRoomLayout = "game/json/P006.json";
inline const std::string kFolder = "game/P006/";
inline const std::string kTools = kFolder + "Tools/";
inline std::string variant(const std::string& path, int n) {
    return drawing::withFileSuffix(path, "_", "00" + std::to_string(n));
}
inline std::string second(const std::string& path) {
    return drawing::withFileSuffix(path, "-", "s");
}
inline std::string thingKey(int n) {
    return n < 10 ? "prop00" + std::to_string(n) : "prop0" + std::to_string(n);
}
inline std::string thingPath(int n) {
    return kFolder + kThings[n - 1].name + ".png";
}
// One soft shadow, stretched under every thing and every piece of furniture.
inline const std::string kShadowPath = kFolder + "shadow.png";
inline constexpr int kShadowWidth = 120;
inline constexpr int kShadowHeight = 30;
inline const std::string kTreePath = kFolder + "tree_001.png";
inline const std::string kTreeIconPath = kTools + "tree_001.png";
inline const std::string kSnowmanPath = kFolder + "snowman.png";
inline const std::string kSnowmanIconPath = kTools + "snowman.png";
inline const std::string kWreathIconPath = kTools + "wreath_001.png";
inline const std::string kLightsIconPath = kTools + "lights_001.png";
inline const std::string kPlatePath = kTools + "plate_idle.png";
inline const std::string kArrowPath = kTools + "arrow.png";
// Each piece of furniture has its own string of lights, five colourings of it.
inline std::string lightsPath(const std::string& owner) {
    return kFolder + owner + "Led_001.png";
}

inline const std::string kWandRig = "game/skeleton/P006/magicStick";
inline const std::string kWandBone = "Ion";
inline const std::string kWandOut = "aniSpot1";
inline const std::string kWandBack = "aniSpot2";

}  // namespace content::scenes::p006
