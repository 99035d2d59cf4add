#pragma once

namespace content::scenes::street {

// The street page's layout: 1363 x 768 design units, y up, every tile anchored at its
// lower-left corner so that a tile's x is its left edge.

// The street tiles are exactly as wide as the game's two stored street positions are
// apart, so the street joins seamlessly at every wrap. Both lie at y = -5.
inline constexpr double kStreetTileWidth = 3747;
inline constexpr double kStreetTileY = -5;
// Wider pictures than this are refused by some devices; a tile is a panel of pictures.
inline constexpr int kMaxTextureWidth = 2048;
// Sky, clouds and both hill layers: pairs of tiles of this width, side by side.
inline constexpr double kBackTileWidth = 2000;

// Where the pet's feet and the houses' doorsteps are, above the tile's bottom.
inline constexpr double kPavementY = 150;

// Houses: four per street tile, centred at these x from the tile's left edge; houses
// 1-4 in "street_1", 5-8 in "street_2". Every house shares one footprint so that one
// house rig (door, windows, chimney smoke) fits them all.
inline constexpr double kHouseCentresX[] = {540, 1460, 2380, 3300};
inline constexpr double kHouseWidth = 560;
inline constexpr double kHouseHeight = 600;
// The house's bottom edge sits on the pavement; the door is centred, its bottom on the
// house's bottom edge.
inline constexpr double kDoorWidth = 130;
inline constexpr double kDoorHeight = 190;

// The "model" placeholder: the pet holder takes its size and stands at (x - 10, y + 50);
// the pet's feet then land at y + 50 - height / 2, on the pavement.
inline constexpr double kPetPlaceX = 680;
inline constexpr double kPetPlaceWidth = 200;
inline constexpr double kPetPlaceHeight = 300;
inline constexpr double kPetPlaceY = kPavementY - 50 + kPetPlaceHeight / 2;

// The rigs the street's layout names, each a ".json" and an ".atlas"; the balloon's
// path is the game's own.
inline constexpr const char* kHouseRig = "game/skeleton/street/house";
inline constexpr const char* kBalloonRig = "game/skeleton/balloon/balloon";
inline constexpr const char* kDeerRig = "game/skeleton/street/deer";
inline constexpr const char* kSleighRig = "game/skeleton/street/sleigh";
inline constexpr const char* kDecorationRig = "game/skeleton/street/decoration";

// The balloon bunch's place: a button of this size standing on the pavement in
// "street_1", between houses 1 and 2; the rig's root is at (width / 2, height / 9).
inline constexpr double kBalloonX = 1000;
inline constexpr double kBalloonWidth = 240;
inline constexpr double kBalloonHeight = 420;

}  // namespace content::scenes::street
