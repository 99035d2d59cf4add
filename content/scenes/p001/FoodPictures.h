#pragma once

#include <vector>

#include "drawing/Shapes.h"
#include "formats/Picture.h"
#include "formats/ShapeFile.h"
#include "pictures/PictureSet.h"
#include "scenes/p001/FoodOutline.h"

namespace content::scenes::p001 {

// Food n (1...20): its picture, the point of it that lies on the plate's centre, and the
// outline taken from the drawn picture itself.
int foodWidth(int food);
drawing::Point plateCentreInFood(int food);
formats::Picture renderFood(int food);
Silhouette foodSilhouette(int food);

// Every food picture, then every shadow.
std::vector<pictures::Picture> foodPictures();
// Food n's physics shape: its outline in points from the lower-left corner, y up.
formats::ShapeBody foodShape(int food);

}  // namespace content::scenes::p001
