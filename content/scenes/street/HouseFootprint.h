#pragma once

#include "scenes/street/StreetGeometry.h"

namespace content::scenes::street {

// The places every house shares, so that the one house rig fits them all. House
// coordinates are the rig's own: x from the house's centre line, y up from its bottom edge.

struct Opening {
    double cx;
    double cy;
    double width;
    double height;
};

// Walls, and the eave line under which the roof of every house begins.
inline constexpr double kWallHalfWidth = 215;
inline constexpr double kWallTop = 330;
inline constexpr double kEaveY = 322;

// An arched door: a half circle on top of its straight sides. It swings on its left edge.
inline constexpr Opening kDoor{0, kDoorHeight / 2, kDoorWidth, kDoorHeight};
inline constexpr double kDoorHingeX = -kDoorWidth / 2;
inline constexpr Opening kWindows[] = {{-145, 155, 90, 104}, {145, 155, 90, 104}};
// A round window high in the gable.
inline constexpr Opening kAtticWindow{0, 430, 62, 62};
// The round plaque over the door that shows whose house it is.
inline constexpr double kPlaqueY = 262;
inline constexpr double kPlaqueRadius = 56;
// Where the smoke leaves the chimney.
inline constexpr double kChimneyX = 150;
inline constexpr double kChimneyTop = 545;
inline constexpr double kChimneyWidth = 54;

// House coordinates to the house pictures' pixels (y down, origin top-left).
inline double pictureX(double x) {
    return kHouseWidth / 2 + x;
}
inline double pictureY(double y) {
    return kHouseHeight - y;
}

}  // namespace content::scenes::street
