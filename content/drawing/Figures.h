#pragma once

#include <cairo.h>

#include "drawing/Canvas.h"
#include "drawing/Colour.h"

namespace content::drawing {

// Cartoon figures with the common outline. Each fits the box its arguments describe.

// Six arms with side branches; drawn as strokes of `lineWidth`.
void drawSnowflake(cairo_t* cr, double cx, double cy, double radius,
                   const Rgba& colour = palette::kWhite, double lineWidth = 3.0);
// A five-point shining star with a highlight.
void drawStar(cairo_t* cr, double cx, double cy, double radius,
              const Rgba& colour = palette::kYellow);
// Standing on (cx, bottom), `height` tall, with a hat and a scarf.
void drawSnowman(Canvas& canvas, double cx, double bottom, double height);
void drawGiftBox(Canvas& canvas, double x, double y, double width, double height,
                 const Rgba& box = palette::kRed, const Rgba& ribbon = palette::kYellow);
// Standing on (cx, bottom), `height` tall, with baubles and a star on top.
void drawChristmasTree(Canvas& canvas, double cx, double bottom, double height);
// Hook at the top, bent to the left unless `hookRight`, `height` tall, rotated by `degrees`
// around its middle.
void drawCandyCane(cairo_t* cr, double cx, double cy, double height, double degrees = 0.0,
                   bool hookRight = false);
// A friendly cat face in a bobble hat, `size` wide, centred on (cx, cy).
void drawCatFace(Canvas& canvas, double cx, double cy, double size);
// A hand with its index finger pointing up-left; the fingertip is at (tipX, tipY) and the
// hand reaches `size` down and right from it.
void drawPointingHand(Canvas& canvas, double tipX, double tipY, double size);
// A fat arrow pointing right whose tip touches (tipX, cy).
void drawArrow(Canvas& canvas, double tipX, double cy, double length, double thickness,
               const Rgba& colour = palette::kOrange);

}  // namespace content::drawing
