#pragma once

#include <cstdio>
#include <string>

#include "drawing/FileSuffix.h"

namespace content::scenes::p008 {

// The gift-box game's page in design units: y up, origin bottom-left. The game's physics
// counts 32 units to the metre.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;

// The game lays its ground edge 4.6875 m above the screen's bottom: boxes and toys rest
// here, at the front of the floor.
inline constexpr double kFloorY = 150;
// Where the wall meets the floor in the background, and where the pets' feet stand,
// further back on the floor.
inline constexpr double kWallFootY = 300;
inline constexpr double kPetFeetY = 195;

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

// The pets' places: the game stands each pet at (width / 2, 0) inside, so its feet land
// on the bottom edge's middle; 1 is the player's pet (left, facing right), 2 the friend.
inline constexpr Area kPetPlaces[2] = {{60, kPetFeetY, 260, 420}, {1043, kPetFeetY, 260, 420}};
// A box let go with its centre inside area k goes to pet k. The areas cover each pet and
// the floor in front of it and leave the middle, where boxes fall, to neither.
inline constexpr Area kDropAreas[2] = {{20, 110, 430, 560}, {913, 110, 430, 560}};
// Where a box lands beside pet k and the smoke puffs; the toy comes out here and falls.
// High enough that the tallest toy, centred here, starts above the floor.
inline constexpr Spot kLandings[2] = {{415, 255}, {948, 255}};

// Boxes are clones of a template parked above the screen; the game moves each one down
// to y 230 at the template's x and lets it fall.
inline constexpr Spot kBoxTemplateSpot = {681.5, 900};
inline constexpr double kBoxDropY = 230;
inline constexpr int kBoxCount = 8;
// Every box picture shares one canvas, centred on the body's origin.
inline constexpr int kBoxCanvas = 150;

// The toys, by number 1...6; the game calls them "prop" + two digits, tagged 100 + n.
inline constexpr int kToyCount = 6;
inline constexpr int kFirstToyTag = 101;
inline constexpr int kToySkeletonTag = 100;
enum Toy { kMusicBox = 1, kBall, kXylophone, kRockingHorse, kCar, kSqueakyDuck };
struct ToySize {
    int width;
    int height;
};
inline constexpr ToySize kToySizes[kToyCount] = {{156, 108}, {120, 120}, {214, 114},
                                                 {226, 186}, {180, 104}, {138, 134}};
// Toys with a performance are drawn by their skeleton, which stands at the picture's
// bottom middle; their picture only gives them their size for touches.
inline constexpr bool hasSkeleton(int toy) {
    return toy == kMusicBox || toy == kXylophone || toy == kRockingHorse || toy == kSqueakyDuck;
}
// Until a box brings it, a toy waits above the screen, out of reach of every finger,
// above the box template and beside the other toys.
inline constexpr double kToyParkY = 1100;
inline constexpr double kToyParkX = 130;
inline constexpr double kToyParkStep = 230;

// Markers of the walls the bouncing ball makes: the ceiling's centre (2), the right wall
// (3, where the game puts it itself) and the left wall (4). The wall shapes are centred
// on their bodies; the ceiling's lower face is the screen's top edge.
inline constexpr double kWallThickness = 60;
inline constexpr double kCeilingLength = 1700;
inline constexpr double kSideWallLength = 1200;
inline constexpr Spot kWallMarkers[3] = {
    {kPageWidth / 2, kPageHeight + kWallThickness / 2}, {kPageWidth, 384}, {0, 384}};

// Z-orders; the game puts boxes at 2, the smoke at 900 and a grabbed toy at 1000.
inline constexpr int kBackgroundZ = 0;
inline constexpr int kPetPlaceZ = 1;
inline constexpr int kBoxZ = 2;
inline constexpr int kToyZ = 3;
inline constexpr int kSmokeZ = 900;

// The hint shown, turning, over the horse and the car: the finger's circle has a radius
// of 100 around the toy.
inline constexpr int kHintSize = 220;
inline constexpr double kHintRadius = 92;

inline std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Paths and names, as the game asks for them.
inline const std::string kGiftLayout = "game/json/P008.json";
inline const std::string kGiftFolder = "game/P008/";
inline const std::string kBackgroundPath = kGiftFolder + "bg.png";
// Box n's picture is the template's with the suffix "_n", so the template's own name
// must hold no "_".
inline const std::string kBoxTemplatePath = kGiftFolder + "box.png";
inline std::string boxPath(int box) {
    return drawing::withFileSuffix(kBoxTemplatePath, "_", std::to_string(box));
}
inline std::string boxShapeName(int box) {
    return "box_" + std::to_string(box);
}
inline std::string toyKey(int toy) {
    return numbered("prop%02d", toy);
}
inline std::string toyPath(int toy) {
    return kGiftFolder + toyKey(toy) + ".png";
}
inline const std::string kHintPath = kGiftFolder + "Rotation.png";
inline const std::string kToyShapeFile = kGiftFolder + "P008PropsShape.plist";
inline const std::string kBoxShapeFile = kGiftFolder + "P008BoxShape.plist";
inline const std::string kWallShapeFile = kGiftFolder + "P008Border.plist";
inline const std::string kCeilingShape = "horizontal";
inline const std::string kSideWallShape = "vertical";

// Skeletons, each a ".json" and an ".atlas".
inline const std::string kRigFolder = "game/skeleton/P008/";
inline const std::string kSmokeRig = kRigFolder + "yanwu";
inline std::string toyRig(int toy) {
    return kRigFolder + toyKey(toy);
}
inline const std::string kSmokeAnimation = "aniMagic";
inline const std::string kToyAnimation = "aniIdle";
inline const std::string kHorseFinale = "aniIdle2";

}  // namespace content::scenes::p008
