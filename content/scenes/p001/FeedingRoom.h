#pragma once

#include <string>
#include <vector>

#include "pictures/PictureSet.h"

namespace content::scenes::p001 {

// The friend's cosy room: wallpaper, a snowy window, the fireplace, the tree and bunting.
std::string backgroundPath();
// The long table in front of the pets, its top at kTableTop.
std::string tablePath();
// The background, the table and the five plates.
std::vector<pictures::Picture> roomPictures();

}  // namespace content::scenes::p001
