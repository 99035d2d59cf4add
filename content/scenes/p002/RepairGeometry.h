#pragma once

#include <string>

// Where everything in Santa's yard lies, in layout points (y up). The game reads these
// places from its layout; the numbers are chosen so that each job is done by straight drags.
namespace content::scenes::p002 {

inline const std::string kRepairFolder = "game/P002/";
inline const std::string kRepairLayout = "game/json/P002.json";
inline const std::string kDialogLayout = "game/json/P002Pop.json";
inline const std::string kStoryLayout = "game/json/P002Story.json";

inline constexpr double kYardWidth = 1363;
inline constexpr double kYardHeight = 768;
// The house wall fills the top; the yard lies below it.
inline constexpr double kWallBottom = 430;

struct Spot {
    double x;
    double y;
};

// Holes in the wall, tags 1 and 2. The hammer tool's corner square reaches the hole
// when the finger is on the hole's centre.
inline constexpr Spot kHoles[] = {{430, 560}, {760, 560}};
inline constexpr int kHoleWidth = 150;
inline constexpr int kHoleHeight = 100;

// Tools at rest on the grass, tags 101 to 105.
struct Tool {
    const char* key;
    int tag;
    double x;
    double y;
    int width;
    int height;
};
inline constexpr Tool kTools[] = {
    {"tool01", 101, 1270, 120, 120, 190},  // rake
    {"tool02", 102, 1140, 90, 110, 100},   // watering can: no job
    {"tool03", 103, 1030, 95, 100, 100},   // hammer tool
    {"tool04", 104, 1250, 330, 150, 110},  // hose
    {"tool05", 105, 1130, 300, 90, 200},   // mop
};

// The rake carries a leaf at (10, 55) in its own space; held, it sits at the finger
// + (-30, 30), so the carried leaf is at the finger + (-80, -5).
inline constexpr double kCarryFromFingerX = -80;
inline constexpr double kCarryFromFingerY = -5;

// Leaves lie in a row on the way from the rake to the bin.
inline constexpr Spot kLeaves[] = {{960, 170}, {850, 200}, {740, 165}, {630, 205}, {520, 175}};
inline constexpr int kLeafSize = 70;

// The bin waits off the left edge and slides in by 500 while a leaf is carried.
inline constexpr Spot kBinHome = {-250, 170};
inline constexpr double kBinSlide = 500;
inline constexpr int kBinWidth = 200;
inline constexpr int kBinHeight = 230;
// A finger here, with the bin in, drops the carried leaf into it.
inline constexpr Spot kBinDropFinger = {kBinHome.x + kBinSlide - kCarryFromFingerX,
                                        kBinHome.y - kCarryFromFingerY};

// Mud patches close together: the hose's water area below it covers all five at once.
inline constexpr Spot kMud[] = {{900, 320}, {980, 345}, {1060, 315}, {940, 280}, {1030, 275}};
inline constexpr int kMudWidth = 90;
inline constexpr int kMudHeight = 50;
// The water area, a child of the hose: its centre below the hose's bottom edge.
inline constexpr int kWaterAreaWidth = 300;
inline constexpr int kWaterAreaHeight = 180;
inline constexpr double kWaterAreaBelow = 90;
// Hold the hose here and the water covers every mud patch.
inline constexpr Spot kHoseFinger = {980, 310 + kWaterAreaBelow + 55};

// Puddles the hose leaves, around the mud; and the dusty patch by the door.
inline constexpr Spot kPuddles[] = {{880, 300},  {940, 330}, {1000, 300}, {1060, 330},
                                    {1100, 290}, {910, 260}, {970, 270},  {1030, 255},
                                    {1090, 250}, {860, 250}, {1000, 350}};
inline constexpr int kPuddleWidth = 70;
inline constexpr int kPuddleHeight = 36;
inline constexpr Spot kDust = {560, 330};
inline constexpr int kDustWidth = 190;
inline constexpr int kDustHeight = 80;

// Santa on the right of the door, the pet on the left.
inline constexpr Spot kSantaPlace = {300, 120};
inline constexpr Spot kPetPlace = {110, 100};
inline constexpr int kPlaceWidth = 160;
inline constexpr int kPlaceHeight = 40;

// The repair dialog, in its own points.
inline constexpr int kDialogWidth = 900;
inline constexpr int kDialogHeight = 600;
inline constexpr Spot kBoardSpot = {450, 330};
inline constexpr int kBoardWidth = 500;
inline constexpr int kBoardHeight = 110;
// The new board waits off to the right.
inline constexpr Spot kNewBoardSpot = {1200, 330};
// Rivets in the new board's own space (from its lower left): spaced wider than the
// hammer's head. A layout child is placed from its parent's centre.
inline constexpr Spot kRivets[] = {{50, 55}, {183, 55}, {317, 55}, {450, 55}};
inline constexpr int kRivetSize = 30;
// Hammer and crowbar start 280 below their rests.
inline constexpr double kToolDrop = 280;
inline constexpr Spot kHammerRest = {760, 160};
inline constexpr Spot kCrowbarRest = {140, 190};
inline constexpr int kHammerWidth = 200;
inline constexpr int kHammerHeight = 220;
inline constexpr int kCrowbarWidth = 80;
inline constexpr int kCrowbarHeight = 260;

inline constexpr int kStoryWidth = 700;
inline constexpr int kStoryHeight = 460;
inline constexpr int kCloseSize = 80;

}  // namespace content::scenes::p002
