#pragma once

#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content {
class AssetWriter;
}

namespace content::scenes::p006 {

// The room-decorating game's page: the living room, its furniture and loose things, the
// toy box, the wall's lights, the wand and its skeleton, and the decoration bar.
layout::Screen roomScreen();

// The wall with its window and fireplace, and the floor; the see-through touch blocker.
std::vector<pictures::Picture> roomPictures();
// Shelf, sofa, cupboard, lamp and toy box, with what each carries.
std::vector<pictures::Picture> furniturePictures();
// The thirteen things, their shadow and glow.
std::vector<pictures::Picture> thingPictures();
// Trees, snowman, wreaths and strings of lights, in the room and in the bar.
std::vector<pictures::Picture> decorationPictures();
// The bar, its button, arrow and backdrops, and the wand.
std::vector<pictures::Picture> barPictures();

// The wand's skeleton.
void writeWandRig(AssetWriter& writer);

}  // namespace content::scenes::p006
