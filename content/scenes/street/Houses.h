#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "pictures/PictureSet.h"

namespace content::scenes::street {

// A house's two pictures, both the full house size: the body under the rig, and the
// mostly clear front overlay that the house sprite itself shows over the rig.
struct HouseDrawing {
    std::function<void(drawing::Canvas&)> body;
    std::function<void(drawing::Canvas&)> front;
};

// Houses 1 to 6 belong to the pets of the same number.
HouseDrawing rabbitHouse();
HouseDrawing catHouse();
HouseDrawing palmHouse();
HouseDrawing tortoiseHouse();
HouseDrawing dogHouse();
HouseDrawing monkeyHouse();
// House 7: the elf's toy workshop; house 8: Santa's house.
HouseDrawing elfWorkshop();
HouseDrawing santaHouse();

inline constexpr int kHouseCount = 8;

// The pictures the layout names for house n (1 to 8).
std::string houseFrontPath(int house);
std::string houseBodyPath(int house);
// The clear picture of the houses' tap buttons.
std::string houseButtonPath();
std::vector<pictures::Picture> housePictures();

}  // namespace content::scenes::street
