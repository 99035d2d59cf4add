/*
 * Shading and stroke helpers shared by the character pictures, for drawing with y up.
 */
#include "scenes/pet/rig/PetPaint.h"

#include "drawing/Shapes.h"

namespace content::scenes::pet {

using namespace drawing;

Fill furFill(double cx, double cy, double radius, const Rgba& fur) {
    // For radius 100 the light lies 35 left of and 40 above the centre, and the plain colour is
    // reached 112 units from it.
    return Fill::radial(cx - radius * 0.35, cy + radius * 0.4, radius * 1.6,
                        {{0.0, lighter(fur, 0.4)}, {0.7, fur}, {1.0, darker(fur, 0.12)}});
}

void outlinedTube(cairo_t* cr, double width, const Rgba& colour) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, width + kOutlineWidth * 2);
    // The path must survive the wide outline stroke, because the narrower colour stroke runs over
    // it and leaves kOutlineWidth showing on each side.
    cairo_stroke_preserve(cr);
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void drawBlush(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipsePath(cr, cx, cy, rx, ry);
    // The fade ends at rx, so the side ends melt into the fur.
    fillPath(cr, Fill::radial(cx, cy, rx,
                              {{0.0, withAlpha(palette::kPink, 0.8)},
                               {0.7, withAlpha(palette::kPink, 0.55)},
                               {1.0, withAlpha(palette::kPink, 0.0)}}));
}

}  // namespace content::scenes::pet
