#pragma once

#include <vector>

#include "formats/BezierRoute.h"
#include "formats/ShapeFile.h"
#include "formats/SkeletonRig.h"
#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content {
class AssetWriter;
}

namespace content::scenes::p003 {

// The balloon game's page: the party room, the pets' places and the eight holders along
// the table, each with its limp balloon and the balloon's hidden pop skeleton.
layout::Screen balloonScreen();

// The party room behind everything.
pictures::Picture partyRoomPicture();
// The string, and every balloon full and limp.
std::vector<pictures::Picture> balloonPictures();

// Balloon n's physics shape: its body, anchored at the knot like its picture.
formats::ShapeBody balloonShape(int balloon);
// The two escape routes, from the holder's place up and out of the room.
formats::BezierRoute escapeRoute(int file);
// One skeleton with a burst for every balloon.
formats::SkeletonRig popRig();

void writeBalloonShapes(AssetWriter& writer);
void writeBalloonRoutes(AssetWriter& writer);
void writeBalloonRigs(AssetWriter& writer);

}  // namespace content::scenes::p003
