#pragma once

#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content::scenes::p005 {

// The candy jars' page: Santa's room, five glass jars with their lids (4 and 5 hidden by
// the game), the candy, the pet's place and Santa.
layout::Screen jarsScreen();

// The warm room in Santa's house behind everything.
std::vector<pictures::Picture> santaRoomPictures();
// A glass jar standing upside down, its lid and the wrapped candy.
std::vector<pictures::Picture> jarPictures();

}  // namespace content::scenes::p005
