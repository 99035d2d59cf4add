#pragma once

#include <cairo.h>

#include "drawing/Colour.h"
#include "drawing/Scatter.h"

namespace content::scenes::p001 {

// Foods are small, so their outlines are thinner than the big pictures'.
inline constexpr double kFoodLine = 3.5;
inline constexpr double kDetailLine = 2.0;
inline constexpr double kPi = 3.14159265358979323846;

// A soft white shine, tilted by `degrees`.
void drawGloss(cairo_t* cr, double x, double y, double rx, double ry, double degrees = -30,
               double alpha = 0.6);
// A pointed leaf growing from (x, y) towards `degrees` (0 is right, 90 is down).
void drawLeaf(cairo_t* cr, double x, double y, double length, double width, double degrees,
              const drawing::Rgba& colour);
// Bright little sticks scattered over an ellipse.
void drawSprinkles(cairo_t* cr, drawing::Scatter& scatter, double cx, double cy, double rx,
                   double ry, int count);
// A stick with round ends from (x0, y0) to (x1, y1), as a closed sub-path.
void capsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);
// An ellipse-squashed star (a flat cookie seen from above the table), as a closed sub-path.
void flatStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double squash);
// A round chip or seed: a small dark dot.
void drawDot(cairo_t* cr, double x, double y, double radius, const drawing::Rgba& colour);

}  // namespace content::scenes::p001
