#pragma once

#include <cairo.h>

#include "drawing/Colour.h"

namespace content::scenes::p007 {

// Marks that say "start again" without words, shared by the restart button and its dialog.

// A fat arrow running clockwise round (cx, cy) most of the way, its head at the top left.
void drawRoundArrow(cairo_t* cr, double cx, double cy, double radius, double thickness,
                    const drawing::Rgba& colour = drawing::palette::kWhite);
// A sheet of drawing paper with a folded corner in the box; coloured in, it shows a
// painted snowman, else it is blank.
void drawSheet(cairo_t* cr, double x, double y, double width, double height, bool coloured);

}  // namespace content::scenes::p007
