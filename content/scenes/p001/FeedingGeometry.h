#pragma once

#include <cstdio>
#include <string>

namespace content::scenes::p001 {

// The feeding game's page, in design units: y up, origin bottom-left.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;

struct Offset {
    double x;
    double y;
};

// Food n (1...20) is placed at a plate's centre + kFoodOffsets[n - 1]; the food picture's
// anchor is its centre, so the plate's centre lies at -offset from it.
inline constexpr int kFoodCount = 20;
inline constexpr Offset kFoodOffsets[kFoodCount] = {
    {9, 4},  {2, 27}, {2, 60},  {1, 20},  {14, 25}, {-3, 20}, {-3, 20},
    {4, 47}, {2, 10}, {-4, 52}, {-4, 52}, {-4, 52}, {14, 17}, {-1, 53},
    {9, 22}, {4, 35}, {7, 48},  {6, 50},  {-8, 40}, {7, 45},
};
// Tall enough that the food's bottom rests 10 units below the plate's centre.
inline int foodHeight(int food) {
    const int h = static_cast<int>(2 * (kFoodOffsets[food - 1].y + 10));
    return h < 40 ? 40 : h;
}

// The plates on the table top, clear of the cups' homes and in front of the pets.
inline constexpr int kPlateCount = 5;
inline constexpr double kPlateX[kPlateCount] = {272, 442, 612, 958, 1128};
inline constexpr double kPlateY = 215;
inline constexpr int kPlateWidth = 150;
inline constexpr int kPlateHeight = 56;

// The game stands the pets' feet on this line; the table in front hides them.
inline constexpr double kPetFeetY = 200;
inline constexpr double kTableTop = 246;
inline constexpr int kTableHeight = 250;

// A cup dragged with the finger inside a pet's area goes to that pet; x, y is the bottom
// centre.
struct Zone {
    double x;
    double y;
    double width;
    double height;
};
inline constexpr Zone kDrinkingZones[2] = {{450, 250, 280, 400}, {950, 250, 280, 400}};

// Z-orders; the game puts the pets at 3.
inline constexpr int kBackgroundZ = 0;
inline constexpr int kTableZ = 4;
inline constexpr int kPlateZ = 6;
inline constexpr int kCupZ = 6;
inline constexpr int kFirstFoodZ = 8;
inline constexpr int kQuitZ = 20;

// Every cup picture shares one canvas; the game draws the parts centred on each other.
inline constexpr int kCupWidth = 130;
inline constexpr int kCupHeight = 170;
inline constexpr int kCupDesignCount = 3;
inline constexpr int kDrinkCount = 4;
// The left cup's home (the cup canvas's centre); the game moves the right cup this far.
inline constexpr double kCupHomeX = 112;
inline constexpr double kCupHomeY = 280;
inline constexpr double kSecondCupShift = 650;

// One cup design, in cup-canvas pixels (y down) unless said otherwise. The inside has
// straight walls, so the drink's surface is as wide at every level.
struct CupDesign {
    // The straw's tip from the canvas centre, y up: the game puts it in the pet's mouth.
    Offset strawTip;
    // Drink levels from the canvas bottom: full, and when the pet has finished.
    double startLevel;
    double endLevel;
    double innerHalfWidth;
    double outerHalfWidth;
    // The rim's centre line and how deep its ellipse looks.
    double rimY;
    double rimDepth;
    // The inside's floor: the middle of its rounded bottom and how deep the curve is.
    double floorY;
    double floorDepth;
};
inline constexpr CupDesign kCupDesigns[kCupDesignCount] = {
    // A striped tumbler on a short foot.
    {{58, 63}, 119, 49, 41, 47, 40, 8, 126, 7},
    // A goblet with a cherry on its rim.
    {{47, 72}, 135, 87, 36, 41, 25, 7, 88, 14},
    // A glass cocoa mug with marshmallows.
    {{49, 73}, 95, 20, 37, 43, 62, 8, 152, 5},
};
inline double cupCentreX() {
    return kCupWidth / 2.0;
}
inline double levelY(double level) {
    return kCupHeight - level;
}

inline std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Paths, as the game names them.
inline const std::string kFeedingLayout = "game/json/P001.json";
inline const std::string kFeedingFolder = "game/P001/";
inline std::string foodPath(int food) {
    return kFeedingFolder + numbered("food/%03d.png", food);
}
inline std::string shadowPath(int food) {
    return kFeedingFolder + numbered("shadow/shadow%03d.png", food);
}
inline std::string foodShapeName(int food) {
    return numbered("%03d", food);
}
// Foods 1-10 in the first file, 11-20 in the second.
inline std::string foodShapeFile(int food) {
    return kFeedingFolder + numbered("food/food%03d.plist", (food - 1) / 10 + 1);
}
inline std::string platePath(int plate) {
    return kFeedingFolder + numbered("plate/plate%03d.png", plate);
}
// part: "cup1" (back), "cup2" (front) or "snore" (straw).
inline std::string cupPartPath(int design, const std::string& part) {
    return kFeedingFolder + numbered("cup%03d/", design) + part + ".png";
}
inline std::string drinkSurfacePath(int design, int drink) {
    return kFeedingFolder + numbered("drink%03d/", design) + numbered("drink%03d.png", drink);
}
inline std::string drinkBodyPath(int design, int drink) {
    return kFeedingFolder + numbered("drink%03d/", design) + numbered("drink%03d_001.png", drink);
}

}  // namespace content::scenes::p001
