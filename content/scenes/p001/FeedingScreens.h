#pragma once

#include "layout/Screen.h"

namespace content {
class AssetWriter;
}

namespace content::scenes::p001 {

// The feeding game's page: the room, the table with five plates, the foods' placeholders,
// the two drinking areas and the three cup designs.
layout::Screen feedingScreen();
// The foods' physics shapes, ten to a file.
void writeFoodShapes(AssetWriter& writer);

}  // namespace content::scenes::p001
