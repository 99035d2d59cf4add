#pragma once

#include <cstdio>
#include <string>

namespace content::scenes::p010 {

// The gift-packing game's page in design units: y up, origin bottom-left.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;
// Where the hoses stand and the elf and the pet have their feet.
inline constexpr double kFloorY = 40;

struct Spot {
    double x;
    double y;
};

// The toy rests in the middle; the elf's magic makes each one appear beside the elf.
// Box, ribbon and body are the toy's children, so they travel into the hose with it.
inline constexpr Spot kToySpot = {681.5, 380};
inline constexpr int kToyWidth = 220;
inline constexpr int kToyHeight = 260;
inline constexpr Spot kSavePoint = {330, 380};
// In the toy's own space (origin at its lower-left corner): the box front covers the
// lower part, the ribbon ties it, the body takes the whole toy.
inline constexpr Spot kBoxSpot = {110, 75};
inline constexpr int kBoxWidth = 240;
inline constexpr int kBoxHeight = 150;
inline constexpr Spot kRibbonSpot = {110, 95};
inline constexpr int kRibbonWidth = 240;
inline constexpr int kRibbonHeight = 190;
inline constexpr int kStickerSize = 70;

inline constexpr Spot kElfSpot = {150, kFloorY};
// The pet's place: the game stands the pet 10 left and 20 up of its bottom middle.
inline constexpr Spot kPetPlace = {1230, kFloorY + 130};
inline constexpr int kPetPlaceWidth = 200;
inline constexpr int kPetPlaceHeight = 300;

// Hoses 0 and 1 lie left of the toy and down, 2 and 3 right and down.
inline constexpr int kHoseCount = 4;
inline constexpr Spot kHoseSpots[kHoseCount] = {{350, 130}, {530, 130}, {850, 130}, {1030, 130}};
inline constexpr int kHoseWidth = 150;
inline constexpr int kHoseHeight = 200;
// The toy hint sits on the hose's tube, as its child tagged 1.
inline constexpr Spot kHintOnHose = {0, -22};
inline constexpr double kHintScale = 0.3;

// The panel, parked by the game above the window and slid down to its top edge.
inline constexpr Spot kPanelSpot = {681.5, 683};
inline constexpr int kPanelWidth = 1000;
inline constexpr int kPanelHeight = 170;
inline constexpr int kChoiceCount = 6;
inline constexpr int kChoiceSize = 110;
inline constexpr int kFrameSize = 126;
// Panel-local, from its lower-left corner.
inline constexpr double kFirstChoiceX = 80;
inline constexpr double kChoiceStep = 145;
inline constexpr double kChoiceY = 85;
inline constexpr Spot kNextSpot = {935, 85};
inline constexpr int kNextSize = 100;

inline constexpr int kStoryWidth = 760;
inline constexpr int kStoryHeight = 460;
inline constexpr int kCloseSize = 84;

inline constexpr int kBackgroundZ = -10;
inline constexpr int kHoseZ = 5;
inline constexpr int kToyZ = 10;
inline constexpr int kElfZ = 20;
inline constexpr int kMagicZ = 30;

// Paths and names, as the game asks for them.
inline const std::string kPackingLayout = "game/json/P010.json";
inline const std::string kStoryLayout = "game/json/P010_StoryDialog.json";
inline const std::string kPackingFolder = "game/P010/";
inline const std::string kBackgroundPath = kPackingFolder + "bg.png";
inline const std::string kPanelPath = kPackingFolder + "package.png";
inline const std::string kNextPath = kPackingFolder + "next.png";
inline const std::string kFramePath = kPackingFolder + "itembg.png";
inline const std::string kSelectedFramePath = kPackingFolder + "selected.png";
inline const std::string kStoryPath = kPackingFolder + "story.png";
inline const std::string kClosePath = kPackingFolder + "close.png";
inline const std::string kRigFolder = "game/skeleton/P010/";
inline const std::string kElfRig = kRigFolder + "elf";

inline std::string toyPath(int toy) {
    return kPackingFolder + "petToy_" + std::to_string(toy) + ".png";
}
inline std::string hosePath(int hose) {
    return kPackingFolder + "hose_" + std::to_string(hose) + ".png";
}
// Choice n of 0...5 in a step's folder: "%03d.png" on the toy, "%03ds.png" on the button.
inline std::string choicePath(const std::string& folder, int choice, bool button) {
    char name[32];
    std::snprintf(name, sizeof name, "%03d%s.png", choice + 1, button ? "s" : "");
    return kPackingFolder + folder + "/" + name;
}

}  // namespace content::scenes::p010
