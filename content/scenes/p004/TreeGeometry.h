#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace content::scenes::p004 {

// The tree-decorating game's page in design units: y up, origin bottom-left.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;
// Where the wall meets the floor.
inline constexpr double kWallFootY = 250;

// The tree picture, one pixel a unit, centred on its place. The game counts a
// decoration as hung on its opaque pixels above the lowest 100 rows, so the pot and
// the foot of the trunk sit in those rows and every branch above them.
inline constexpr int kTreeWidth = 500;
inline constexpr int kTreeHeight = 600;
inline constexpr double kTreeX = 681;
inline constexpr double kTreeY = 440;
inline constexpr int kUncountedRows = 100;

// Picture pixels (y down) of the tree's parts. Tiers are triangles from an apex on the
// middle line down to a flat base; the upper ones overlap the lower.
struct Tier {
    double apexY;
    double baseY;
    double halfWidth;
};
inline constexpr double kTreeMiddle = kTreeWidth / 2.0;
inline constexpr Tier kTiers[] = {{20, 170, 100}, {95, 275, 150}, {180, 380, 195}, {270, 480, 240}};
struct PixelBox {
    double left;
    double top;
    double right;
    double bottom;
};
inline constexpr PixelBox kTrunk = {226, 470, 274, 512};
inline constexpr PixelBox kPot = {196, 505, 304, 595};

// How deep the pixel lies inside the part: positive inside, negative outside.
inline double depthIn(const Tier& tier, double x, double y) {
    const double height = tier.baseY - tier.apexY;
    const double across = tier.halfWidth * (y - tier.apexY) / height - std::fabs(x - kTreeMiddle);
    const double slant = height / std::hypot(height, tier.halfWidth);
    return std::min(across * slant, tier.baseY - y);
}
inline double depthIn(const PixelBox& box, double x, double y) {
    return std::min(std::min(x - box.left, box.right - x), std::min(y - box.top, box.bottom - y));
}
// The deepest the pixel lies in any part of the tree.
inline double treeDepth(double x, double y) {
    double depth = std::max(depthIn(kTrunk, x, y), depthIn(kPot, x, y));
    for (const Tier& tier : kTiers)
        depth = std::max(depth, depthIn(tier, x, y));
    return depth;
}

// Picture pixels to design units and back.
inline double treeLeft() {
    return kTreeX - kTreeWidth / 2.0;
}
inline double treeTop() {
    return kTreeY + kTreeHeight / 2.0;
}

// A light string's skeleton stands on the tree's centre moved by this much; its pictures
// are drawn in that root's space.
inline constexpr double kLightOffsetX = -9;
inline constexpr double kLightOffsetY = -5;
inline double lightRootX(double pixelX) {
    return treeLeft() + pixelX - (kTreeX + kLightOffsetX);
}
inline double lightRootY(double pixelY) {
    return treeTop() - pixelY - (kTreeY + kLightOffsetY);
}

// The boxes below the tree, one per decoration kind and the bell's (5). Each decoration
// waits at its box's middle, clear of the tree's rectangle.
inline constexpr int kBoxCount = 5;
inline constexpr double kBoxXs[kBoxCount] = {470, 575, 681, 787, 892};
inline constexpr double kBoxY = 75;
inline constexpr double kBoxFrontY = 52;
inline constexpr int kBoxWidth = 120;
inline constexpr int kBoxHeight = 80;
inline constexpr int kBoxFrontHeight = 50;
inline constexpr double kWaitingY = 92;

// The four decoration kinds and how many designs each has; the bell has eight.
inline constexpr int kKindCount = 4;
inline constexpr int kDesignCounts[kKindCount] = {6, 8, 3, 3};
enum Kind { kBauble = 1, kStar, kGarland, kLights };
inline constexpr int kBellDesigns = 8;
struct PictureSize {
    int width;
    int height;
};
inline constexpr PictureSize kKindSizes[kKindCount] = {{70, 84}, {76, 76}, {84, 64}, {86, 70}};
// A garland on the tree is drawn draped.
inline constexpr PictureSize kDrapedGarland = {170, 70};

// The ash bin at the right, beside the friend; the game's drop zone rises from half the
// front's width above its place, as wide as the front less 80.
inline constexpr double kBinX = 1250;
inline constexpr double kBinY = 100;
inline constexpr int kBinWidth = 150;
inline constexpr int kBinHeight = 160;
inline constexpr double kBinBackY = 172;
inline constexpr int kBinBackHeight = 44;
inline constexpr double kLidX = 1318;
inline constexpr double kLidY = 214;
inline constexpr double kLidTurn = 34;
inline constexpr double kArrowY = 300;

// Z-orders: the game adds the friend at 0, the child's pet at 5, the lights at 7, the
// hung decorations at 8, fresh decorations at 20 and a carried one at 100; things
// dropped in the bin go just under its front.
inline constexpr int kBackgroundZ = -1;
inline constexpr int kTreeZ = 6;
inline constexpr int kBoxBackZ = 10;
inline constexpr int kWaitingZ = 20;
inline constexpr int kBoxFrontZ = 21;
inline constexpr int kBinBackZ = 27;
inline constexpr int kBinFrontZ = 30;
inline constexpr int kLidZ = 31;
inline constexpr int kArrowZ = 40;

inline std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Paths and names, as the game asks for them.
inline const std::string kTreeLayout = "game/json/P004.json";
inline const std::string kTreeFolder = "game/P004/";
inline const std::string kBackgroundPath = kTreeFolder + "bg.png";
inline const std::string kTreePath = kTreeFolder + "tree.png";
inline const std::string kArrowPath = "game/common/arrow001.png";
inline const std::string kBinFrontPath = kTreeFolder + "ashbinF.png";
inline const std::string kBinBackPath = kTreeFolder + "ashbinB.png";
inline const std::string kLidPath = kTreeFolder + "ashbinCorver.png";
inline std::string thingKey(int kind) {
    return numbered("thing%03d", kind);
}
inline std::string designPath(int kind, int design) {
    return kTreeFolder + thingKey(kind) + numbered("/%03d.png", design);
}
inline std::string drapedGarlandPath(int design) {
    return kTreeFolder + thingKey(kGarland) + numbered("/%03ds.png", design);
}
inline std::string boxKey(int box) {
    return numbered("box%03d", box);
}
inline std::string boxPath(int box) {
    return kTreeFolder + boxKey(box) + ".png";
}
inline std::string boxFrontPath(int box) {
    return kTreeFolder + boxKey(box) + "s.png";
}
inline std::string bellRig(int design) {
    return numbered("game/skeleton/bell/bell%02d", design);
}
inline std::string lightRig(int design) {
    return numbered("game/skeleton/led/led%d", design);
}
inline const std::string kBellAnimation = "aniBell";
inline const std::string kLightAnimation = "aniLed";

}  // namespace content::scenes::p004
