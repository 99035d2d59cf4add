#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/pet/OutfitGeometry.h"
#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// One worn picture: item `item` in folder `folder` ("clothes1", "clothes3x", ...), drawn in
// that folder's region units, y down.
struct OutfitPiece {
    std::string folder;
    int item;
    std::function<void(const Pen&)> draw;
};

// Every outfit folder the game reads, in the order of OutfitGeometry.h.
std::vector<std::string> outfitFolders();
// The region the folder's pictures are stretched into.
const OutfitRegion& regionOf(const std::string& folder);
// The worn picture's path; item 0 is the folder's empty picture.
std::string outfitPicturePath(const std::string& folder, int item);
// Every worn picture of every item.
const std::vector<OutfitPiece>& outfitPieces();

}  // namespace content::scenes::pet
