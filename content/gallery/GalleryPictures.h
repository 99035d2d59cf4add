#pragma once

#include <string>
#include <vector>

#include "formats/SpriteSheet.h"

namespace content::gallery {

inline constexpr int kGiftCount = 6;
inline constexpr int kPageCount = 3;
inline constexpr int kRowCount = 6;

// Sizes the layout places the pictures by.
inline constexpr int kGiftSize = 110;
inline constexpr int kPageWidth = 400;
inline constexpr int kPageHeight = 260;
inline constexpr int kRowWidth = 250;
inline constexpr int kRowHeight = 80;

// Frame names of the numbered pictures.
std::string giftFrame(int index);
std::string pageFrame(int index);
std::string rowFrame(int index);

// Every picture of the gallery's sprite sheet, drawn in the game's winter style.
std::vector<formats::SheetPicture> galleryPictures();

}  // namespace content::gallery
