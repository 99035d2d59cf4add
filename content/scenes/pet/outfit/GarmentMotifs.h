#pragma once

#include "scenes/pet/outfit/GarmentLooks.h"
#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// The picture or fastening on the front of a top, drawn over the cloth in the torso region.
void drawMotif(const Pen& pen, const GarmentLook& look);

}  // namespace content::scenes::pet
