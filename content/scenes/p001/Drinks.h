#pragma once

#include <vector>

#include "pictures/PictureSet.h"

namespace content::scenes::p001 {

// For each cup design and each of the four drinks: the drink's surface, as wide as the
// cup's inside, and its body filling the inside up to the full level on the cup canvas.
std::vector<pictures::Picture> drinkPictures();
int drinkSurfaceHeight(int design);

}  // namespace content::scenes::p001
