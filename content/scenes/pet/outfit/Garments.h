#pragma once

#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// Clothing items 1-9, each one garment: its top in the torso region (170 x 140; the torso
// runs from y 3 to 133, shoulders at (17, 20) and (153, 20)) and its right sleeve upright in
// the sleeve region (62 x 100; the shoulder at (31, 8), the paw from y ~80). The left sleeve
// is the right one mirrored.
inline constexpr double kTorsoWidth = 170;
inline constexpr double kTorsoHeight = 140;
inline constexpr double kSleeveWidth = 62;
inline constexpr double kSleeveHeight = 100;

void drawGarmentTorso(const Pen& pen, int item);
void drawGarmentSleeve(const Pen& pen, int item);

}  // namespace content::scenes::pet
