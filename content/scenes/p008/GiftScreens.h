#pragma once

#include <vector>

#include "layout/Screen.h"
#include "pictures/PictureSet.h"

namespace content {
class AssetWriter;
}

namespace content::scenes::p008 {

// The gift-box game's page: the playroom, the pets' places, the drop areas and landing
// places, the box template, the six toys waiting above the screen, the smoke and the wall
// markers.
layout::Screen giftScreen();

// The playroom behind everything.
pictures::Picture playroomPicture();
// The box template and boxes 1...8.
std::vector<pictures::Picture> boxPictures();
// The six toys' pictures and the turning hint.
std::vector<pictures::Picture> toyPictures();

// The toys', the boxes' and the walls' physics shapes.
void writeGiftShapes(AssetWriter& writer);
// The four toys' skeletons and the smoke's.
void writeGiftRigs(AssetWriter& writer);

}  // namespace content::scenes::p008
