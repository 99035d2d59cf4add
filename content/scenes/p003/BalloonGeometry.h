#pragma once

#include <cstdio>
#include <string>

#include "drawing/FileSuffix.h"

namespace content::scenes::p003 {

// The balloon game's page in design units: y up, origin bottom-left.
inline constexpr double kPageWidth = 1363;
inline constexpr double kPageHeight = 768;

inline constexpr int kBalloonCount = 8;

// A holder is a short string, anchored at its top, where the balloon sits: the game
// moves that point to the finger. Its touch square reaches 50 either side of the
// string's left edge and from the string's foot to 100 above it, so it covers the string
// and a limp balloon sitting on top.
inline constexpr int kStringWidth = 6;
inline constexpr int kStringLength = 60;
inline constexpr double kTouchReach = 100;
// A limp balloon fits in the touch square above the string.
inline constexpr int kLimpWidth = 40;
inline constexpr int kLimpHeight = 40;
// A full balloon, anchored at its knot at the bottom middle, like its physics shape.
inline constexpr int kFullWidth = 120;
inline constexpr int kFullHeight = 160;
// The full balloon's body, as an ellipse in picture points from the lower-left corner.
inline constexpr double kBodyCentreY = 90;
inline constexpr double kBodyRadiusX = 55;
inline constexpr double kBodyRadiusY = 66;
inline constexpr double kKnotHeight = 20;

// The strings are tied along the party table's top, a touch square apart.
inline constexpr double kTableTopY = 202;
inline constexpr double kHolderTopY = kTableTopY + kStringLength;
inline constexpr double kHolderSpacing = 100;
inline constexpr double holderX(int balloon) {
    return kPageWidth / 2 + (balloon - 4.5) * kHolderSpacing;
}

// A box from its lower-left corner.
struct Area {
    double x;
    double y;
    double width;
    double height;
};
// The game stands each pet at (width / 2, 0) inside its place: the friend (01) on the
// right, the child's pet (02) on the left, both clear of the table's ends.
inline constexpr double kPetFeetY = 150;
inline constexpr Area kFriendPlace = {1093, kPetFeetY, 240, 420};
inline constexpr Area kPetPlace = {30, kPetFeetY, 240, 420};

// Tags the game looks for: holders are 1...8, the balloon is the holder's child 100 and
// the pop skeleton the balloon's child 100.
inline constexpr int kBalloonTag = 100;
inline constexpr int kPopTag = 100;

inline constexpr int kBackgroundZ = 0;
inline constexpr int kPetPlaceZ = 1;
inline constexpr int kHolderZ = 2;

inline std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

// Paths and names, as the game asks for them. The limp picture is the full one's with
// the suffix "_s", so the full picture's name holds no "_".
inline const std::string kBalloonLayout = "game/json/P003.json";
inline const std::string kBalloonFolder = "game/P003/";
inline const std::string kBackgroundPath = kBalloonFolder + "bg.png";
inline const std::string kStringPath = kBalloonFolder + "string.png";
inline std::string fullPath(int balloon) {
    return kBalloonFolder + numbered("balloon%d.png", balloon);
}
inline std::string limpPath(int balloon) {
    return drawing::withFileSuffix(fullPath(balloon), "_", "s");
}
inline std::string holderKey(int balloon) {
    return numbered("balloon%d", balloon);
}
inline const std::string kShapeFile = kBalloonFolder + "ballonPhtsics.plist";
inline std::string shapeName(int balloon) {
    return numbered("ballon00%d", balloon);
}
inline const std::string kRouteFiles[2] = {"particles/balloonRoute.plist",
                                           "particles/balloonRoute2.plist"};
inline const std::string kPopRig = "game/skeleton/P003/pop";
inline std::string popAnimation(int balloon) {
    return numbered("balloon00%d", balloon);
}

}  // namespace content::scenes::p003
