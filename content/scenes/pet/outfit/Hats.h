#pragma once

#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// Hats, drawn in the hat region (190 x 140, y down). The head's top is at y ~88 and the
// brim sits on the crown at y ~117, where the head is about 154 wide.
inline constexpr double kHatWidth = 190;
inline constexpr double kHatHeight = 140;
inline constexpr double kHatBrimY = 117;

// Pointed hats.
void drawSantaHat(const Pen& pen);
void drawElfHat(const Pen& pen);
void drawTreeHat(const Pen& pen);
// Knitted hats.
void drawBobbleHat(const Pen& pen);
void drawEarFlapHat(const Pen& pen);
// Party headwear.
void drawCrown(const Pen& pen);
void drawSnowflakeTiara(const Pen& pen);
void drawTopHat(const Pen& pen);
void drawAntlerHeadband(const Pen& pen);

// The arc across the top of the head that headbands and tiaras follow, `lift` above the
// head's outline (negative sinks it into the fur).
void headArcPath(cairo_t* cr, double lift, double fromDegrees, double toDegrees);

}  // namespace content::scenes::pet
