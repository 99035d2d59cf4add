#pragma once

#include <vector>

#include "drawing/Shapes.h"
#include "pictures/PictureSet.h"

namespace content::scenes::p001 {

// Design d's (1...3) straw tip in its cup pictures' pixels, y down.
drawing::Point strawTipInCup(int design);
// For each design: the cup's back, its front and its straw, all on the shared cup canvas.
std::vector<pictures::Picture> cupPictures();

}  // namespace content::scenes::p001
