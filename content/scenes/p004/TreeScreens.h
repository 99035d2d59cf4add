#pragma once

#include <cairo.h>

#include <vector>

#include "drawing/Colour.h"
#include "formats/SkeletonRig.h"
#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content {
class AssetWriter;
}

namespace content::scenes::p004 {

// The tree-decorating game's page: the living room, the bare tree, the boxes with the
// first design of every kind and the first bell, the ash bin and its arrow.
layout::Screen treeScreen();

// The living room with its snowy windows.
pictures::Picture livingRoomPicture();
// The bare fir tree in its pot.
pictures::Picture treePicture();
// Every design of the four kinds, the draped garlands, the boxes and the bin.
std::vector<pictures::Picture> decorationPictures();
std::vector<pictures::Picture> boxAndBinPictures();

// A bell: "aniBell" swings it from its bow; designs 1 to 8.
formats::SkeletonRig bellSkeleton(int design);
// A light string over the tree: "aniLed" makes its bulbs twinkle in two groups;
// designs 1 to 3.
formats::SkeletonRig lightSkeleton(int design);
void writeTreeRigs(AssetWriter& writer);
// The bulbs of light string 1 to 3, shown the same in its box and on the tree.
std::vector<drawing::Rgba> bulbColours(int design);
// A bulb hanging from (x, y) of its wire, in a y-down space.
void drawBulb(cairo_t* cr, double x, double y, double size, const drawing::Rgba& colour);

}  // namespace content::scenes::p004
