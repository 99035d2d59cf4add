#pragma once

#include <cairo.h>

#include "scenes/p001/FeedingGeometry.h"

namespace content::scenes::p001 {

// Paths shared by the cup pictures and the drink pictures, in cup-canvas pixels.

// The inside: straight walls from the rim down to the rounded floor.
void insidePath(cairo_t* cr, const CupDesign& design);
// An ellipse arc from `from` to `to` radians (0 is right, pi/2 is down), continuing the
// current path.
void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to);

}  // namespace content::scenes::p001
