#pragma once

#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// Worn on the face, in the face region (170 x 64, y down), the eyes at (47, 32) and
// (123, 32). Lenses are see-through so the pet's eyes still show.
inline constexpr double kFaceWidth = 170;
inline constexpr double kFaceHeight = 64;

void drawStarGlasses(const Pen& pen);
void drawSnowGoggles(const Pen& pen);

}  // namespace content::scenes::pet
