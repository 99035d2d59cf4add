#pragma once

#include <vector>

#include "pictures/PictureSet.h"

namespace content::scenes::p009 {

// Each tool's pictures, the one lying on the rack first and the one the game shows while it
// is held after it; the sprinkler and the dryer keep one.
std::vector<pictures::Picture> glovePictures();
std::vector<pictures::Picture> showerGelPictures();
std::vector<pictures::Picture> towelPictures();
pictures::Picture sprinklerPicture();
pictures::Picture hairDryerPicture();

}  // namespace content::scenes::p009
