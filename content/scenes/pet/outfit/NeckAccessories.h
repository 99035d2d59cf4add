#pragma once

#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// Accessories worn at the neck, drawn in the neck region (160 x 80, y down); the neck is at
// y ~40, where the head meets the shoulders.
inline constexpr double kNeckWidth = 160;
inline constexpr double kNeckHeight = 80;

// Tied and buckled.
void drawStripedScarf(const Pen& pen);
void drawBowTie(const Pen& pen);
void drawBellCollar(const Pen& pen);
void drawBigBow(const Pen& pen);
// Hanging on a string.
void drawFairyLightNecklace(const Pen& pen);
void drawMedalRibbon(const Pen& pen);
void drawSnowflakePendant(const Pen& pen);

}  // namespace content::scenes::pet
