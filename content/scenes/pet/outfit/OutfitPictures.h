#pragma once

#include <vector>

#include "pictures/PictureSet.h"

namespace content::scenes::pet {

// Worn pictures are drawn this many pixels to a skeleton unit, so they stay crisp when the
// dress-up room shows a pet larger than life.
inline constexpr int kPixelsPerUnit = 2;
// The dress-up room's item buttons.
inline constexpr int kIconSize = 120;

// Every worn picture, and each folder's empty one.
std::vector<pictures::Picture> outfitPictures();
// The dress-up room's icons: hats, clothes (the whole garment), accessories and shoe pairs.
std::vector<pictures::Picture> outfitIcons();

}  // namespace content::scenes::pet
