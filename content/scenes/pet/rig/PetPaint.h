#pragma once

#include <cairo.h>

#include "drawing/Colour.h"
#include "drawing/Paint.h"

namespace content::scenes::pet {

// Paint helpers for pictures drawn y up (see PetPart).

// Soft round shading: light at the upper left, the plain colour, a darker rim.
drawing::Fill furFill(double cx, double cy, double radius, const drawing::Rgba& fur);
// Strokes the current path as a round-capped tube of `width` with the common outline.
void outlinedTube(cairo_t* cr, double width, const drawing::Rgba& colour);
// Pink blush on the cheeks.
void drawBlush(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace content::scenes::pet
