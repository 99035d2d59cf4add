#pragma once

#include <cstdio>
#include <string>

namespace content::scenes::p009 {

// The reindeer bath's page in design units, y up; the layout is shown unscaled.
inline constexpr double kYardWidth = 1363;
inline constexpr double kYardHeight = 768;

// Where the reindeer, the pet and Santa stand: the game brings the pet to the reindeer's
// place - 300 and Santa to + 400, on the same ground line.
inline constexpr double kReindeerX = 520;
inline constexpr double kGroundY = 140;

// The tool rack right of the reindeer: its two posts and the tops of its three shelves.
inline constexpr double kRackLeft = 1000;
inline constexpr double kRackRight = 1348;
inline constexpr double kRackBottom = 112;
inline constexpr double kRackTop = 742;
inline constexpr double kShelfTops[] = {140, 334, 528};
inline constexpr double kShelfThickness = 22;
// Its picture reaches a little past the posts, down over its shadow and up to the top.
inline constexpr double kRackPictureLeft = kRackLeft - 16;
inline constexpr double kRackPictureRight = kRackRight + 14;
inline constexpr double kRackPictureBottom = kRackBottom - 16;
inline constexpr double kRackPictureTop = kYardHeight;

// Each tool's home on the rack, as it lies there at rest: where its anchor goes, the
// picture's centre or, for the sprinkler, its rose.
struct ToolHome {
    const char* key;
    double x;
    double y;
};
inline constexpr ToolHome kGlovesHome = {"gloves", 1096, 582};
inline constexpr ToolHome kShowerGelHome = {"showerGel", 1280, 628};
inline constexpr ToolHome kSprinklerHome = {"sprinkler", 1070, 350};
inline constexpr ToolHome kTowelHome = {"towel", 1093, 192};
inline constexpr ToolHome kHairHome = {"hair", 1252, 216};

// Tool pictures. The game carries the gloves by touch + (-15, 20) and grips at touch +
// (-60, 30), so the fingertips are 45 left of and 10 above the picture's centre.
inline constexpr int kGloveWidth = 156;
inline constexpr int kGloveHeight = 104;
inline constexpr double kGloveGripX = -45;
inline constexpr double kGloveGripY = 10;
// The bottle stands on its shelf and is turned 145 degrees in the hand, so its nozzle,
// this far above its centre, lands near the lather's place at (40, -80).
inline constexpr int kGelWidth = 104;
inline constexpr int kGelHeight = 196;
inline constexpr double kGelNozzle = 92;
// The shower wand's rose sits on the picture's anchor with its holes facing down: turned
// 45 degrees in the hand it faces down and left, where the water falls.
inline constexpr int kSprinklerWidth = 212;
inline constexpr int kSprinklerHeight = 112;
inline constexpr double kSprinklerAnchorX = 0.22;
inline constexpr double kSprinklerAnchorY = 0.125;
// The towel's size is also the hot air's reach.
inline constexpr int kTowelWidth = 150;
inline constexpr int kTowelHeight = 100;
// The dryer is turned -45 degrees in the hand; its mouth, here 72 left of and 28 above its
// centre, then lies at about (-70, -30), where the game starts its warm air.
inline constexpr int kDryerWidth = 164;
inline constexpr int kDryerHeight = 148;
inline constexpr double kDryerMouthX = -72;
inline constexpr double kDryerMouthY = 28;

// The rubbish bin where it stands while the gloves are held (the game slides it in from
// just off the left edge to half its width in). Leaves are let go above its top centre.
inline constexpr int kBinWidth = 150;
inline constexpr int kBinHeight = 172;
inline constexpr double kBinX = kBinWidth / 2.0;
inline constexpr double kBinY = 122 + kBinHeight / 2.0;
inline constexpr int kBinBackWidth = 164;
inline constexpr int kBinBackHeight = 118;
inline constexpr double kBinBackY = kBinY + kBinHeight / 2.0 + 22;
inline constexpr int kBinArrowWidth = 84;
inline constexpr int kBinArrowHeight = 96;
inline constexpr double kBinArrowY = kBinY + kBinHeight / 2.0 + 150;

// Coat things.
inline constexpr int kLeafCount = 5;
inline constexpr int kStainCount = 5;
inline constexpr int kDropCount = 12;
inline constexpr int kLeafSize = 78;
inline constexpr int kStainWidth = 66;
inline constexpr int kStainHeight = 50;
inline constexpr int kDropWidth = 28;
inline constexpr int kDropHeight = 38;
inline constexpr int kLatherBubbleSize = 46;
inline constexpr int kAirBubbleCount = 8;

// The story window.
inline constexpr int kStoryWidth = 720;
inline constexpr int kStoryHeight = 470;
inline constexpr int kStoryCloseSize = 80;

// The reindeer's soap zones: slots whose pictures the game lays its lather over.
inline constexpr const char* kZoneSlots[] = {"01", "02",  "16",  "18",  "21",
                                             "28", "041", "202", "292", "302"};

inline std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Layout keys carry three digits, the reindeer's bones two.
inline std::string thingKey(const char* kind, int n) {
    return kind + numbered("%03d", n);
}
inline std::string thingBone(const char* kind, int n) {
    return kind + numbered("%02d", n);
}

// Paths, as the game names them.
inline const std::string kBathLayout = "game/json/P009.json";
inline const std::string kStoryLayout = "game/json/P009Story.json";
inline const std::string kBathFolder = "game/P009/";
inline const std::string kReindeerRig = "game/skeleton/reindeer/reindeer";
inline const std::string kGelRig = "game/skeleton/gel/gel";
inline const std::string kGlovePath = kBathFolder + "glove001.png";
inline const std::string kGloveHoldingPath = kBathFolder + "glove002.png";
inline const std::string kGelPath = kBathFolder + "showerGel001.png";
inline const std::string kGelSqueezedPath = kBathFolder + "showerGel002.png";
inline const std::string kTowelPath = kBathFolder + "towel001.png";
inline const std::string kTowelHeldPath = kBathFolder + "towel002.png";
inline const std::string kSprinklerPath = kBathFolder + "sprinkler.png";
inline const std::string kDryerPath = kBathFolder + "hair.png";
inline const std::string kLatherBubblePath = kBathFolder + "bubble001.png";
inline std::string airBubblePath(int n) {
    return kBathFolder + numbered("airBubble/%03d.png", n);
}
inline std::string leafPath(int n) {
    return kBathFolder + numbered("leaf%03d.png", n);
}
inline std::string stainPath(int n) {
    return kBathFolder + numbered("stain%03d.png", n);
}
inline const std::string kDropPath = kBathFolder + "drop.png";
inline const std::string kBinFrontPath = kBathFolder + "ashbinF.png";
inline const std::string kBinBackPath = kBathFolder + "ashbinB.png";
inline const std::string kBinArrowPath = kBathFolder + "ashbinArrow.png";
inline const std::string kYardPath = kBathFolder + "bg.png";
inline const std::string kRackPath = kBathFolder + "frame.png";

}  // namespace content::scenes::p009
