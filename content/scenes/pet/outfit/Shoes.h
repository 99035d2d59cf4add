#pragma once

#include "scenes/pet/outfit/OutfitStyle.h"

namespace content::scenes::pet {

// The right shoe of each pair, in the foot region (84 x 52, y down): seen from the side
// with the toe pointing outwards (to the left), the sole on y ~49, the leg coming down at
// x ~42. The left shoe is the right one mirrored.
inline constexpr double kShoeWidth = 84;
inline constexpr double kShoeHeight = 52;

// Boots.
void drawSnowBoot(const Pen& pen);
void drawIceSkate(const Pen& pen);
void drawWelly(const Pen& pen);
void drawFurBoot(const Pen& pen);
void drawSantaBoot(const Pen& pen);
// Low shoes.
void drawBunnySlipper(const Pen& pen);
void drawSneaker(const Pen& pen);
void drawElfShoe(const Pen& pen);
void drawPartyShoe(const Pen& pen);

// The outline every shoe shares: a rounded toe on the left and the heel on the right, the
// upper reaching up to `top` behind the instep; `lift` raises the whole shoe (skates).
void shoePath(cairo_t* cr, double top, double lift = 0);
// The sole under it.
void drawSole(const Pen& pen, const drawing::Rgba& colour, double lift = 0, double thickness = 7);

}  // namespace content::scenes::pet
