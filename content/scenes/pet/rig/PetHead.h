#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "drawing/Colour.h"
#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

// The "head" picture: the round head in `fur`, then `face` (muzzle, nose, markings)
// and the blushing cheeks over it. Eyes and mouth are slots of their own.
PetPart headPart(const drawing::Rgba& fur, std::function<void(cairo_t*)> face);

// Face pieces, placed by the shared body plan.
void drawMuzzle(cairo_t* cr, const drawing::Rgba& colour);
void drawTriangleNose(cairo_t* cr, const drawing::Rgba& colour);
void drawRoundNose(cairo_t* cr, const drawing::Rgba& colour);

// A pair of ears (or fronds): each side drawn by `draw(cr, side)` on the "ear_r" and
// "ear_l" slots, or "flap_r" and "flap_l" in front of the head when `front`, within
// the root-space box given for the right side and mirrored for the left.
std::vector<PetPart> earParts(float left, float bottom, float right, float top,
                              std::function<void(cairo_t*, double side)> draw, bool front = false);

}  // namespace content::scenes::pet
