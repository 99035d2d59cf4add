#pragma once

#include <cairo.h>

#include "drawing/Canvas.h"

namespace content::scenes::street {

// The things that stand between the houses, each on (cx, ground) in picture pixels.
void drawLampPost(cairo_t* cr, double cx, double ground, double height);
void drawSnowyPine(cairo_t* cr, double cx, double ground, double height);
void drawMailbox(cairo_t* cr, double cx, double ground);
void drawSled(cairo_t* cr, double cx, double ground);
// A soft mound of snow, `width` across.
void drawDrift(cairo_t* cr, double cx, double ground, double width);

}  // namespace content::scenes::street
