#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "drawing/Colour.h"
#include "drawing/Shapes.h"
#include "formats/SkeletonRig.h"

namespace content::scenes::p008 {

// Toys are drawn in their skeleton's root space: y up, one unit a pixel, the origin on
// the floor under the toy's middle. The lowest paths lie this far up, so the outline's
// outer edge just touches the floor.
inline constexpr double kGround = 2.5;
inline constexpr double kPi = 3.14159265358979323846;

// A physics outline in the same space; convex, at most eight corners.
using Outline = std::vector<drawing::Point>;

// A quaver with a round head at (x, y); `size` is its height.
void drawMusicNote(cairo_t* cr, double x, double y, double size, const drawing::Rgba& colour);
// A four-pointed twinkle.
void drawTwinkle(cairo_t* cr, double x, double y, double radius, const drawing::Rgba& colour);
// A heart centred on (cx, cy) the right way up in a y-up space.
void heartUpPath(cairo_t* cr, double cx, double cy, double size);
// A soft white shine, tilted by `degrees`.
void drawShine(cairo_t* cr, double x, double y, double rx, double ry, double degrees = 30,
               double alpha = 0.7);

// Slots that show nothing at rest: their setup alpha is 0 and an animation fades them in.
void clearAtRest(formats::SkeletonRig& rig, const std::vector<std::string>& slots);

}  // namespace content::scenes::p008
