#pragma once

#include <string>
#include <vector>

#include "pictures/PictureSet.h"

namespace content::scenes::street {

// The ground of a street tile, cut into pictures no wider than a device takes: the road,
// the kerb, the pavement the houses and the pet stand on, and what stands between the
// houses. Both tiles are cut from one ground that repeats every two tiles.
struct GroundPiece {
    std::string path;
    // The picture's left edge in its tile.
    double x;
    int width;
};

inline constexpr int kGroundHeight = 500;

// Tile 1 or 2, left to right.
std::vector<GroundPiece> groundPieces(int tile);
pictures::Picture groundPicture(int tile, const GroundPiece& piece);

}  // namespace content::scenes::street
