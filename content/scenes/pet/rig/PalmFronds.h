#pragma once

#include <cairo.h>

#include "drawing/Colour.h"

namespace content::scenes::pet {

// A palm frond from its stalk end (bx, by) to its tip (tx, ty), bowed towards the
// control point (cx, cy), `width` across at its widest, with notched leaflets.
void drawFrond(cairo_t* cr, double bx, double by, double cx, double cy, double tx, double ty,
               double width, const drawing::Rgba& colour);

}  // namespace content::scenes::pet
