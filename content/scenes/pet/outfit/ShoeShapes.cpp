/*
 * Supplies the shared upper and sole of the side-view shoes. shoePath only lays a path and leaves
 * the painting to its caller, while drawSole paints at once; both need the same lift to stay
 * together.
 */
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Shoes.h"

namespace content::scenes::pet {

using namespace drawing;

void shoePath(cairo_t* cr, double top, double lift) {
    const double bottom = 44 - lift;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 10, bottom);
    cairo_curve_to(cr, 3, bottom - 1, 2, bottom - 19, 15, bottom - 23);
    // Over the instep to the ankle, or straight up the shaft of a boot.
    if (top < bottom - 30) {
        // Without lift the bottom is 44, so a top below 14 gives a boot shaft; a lift of 8 moves
        // that limit to 6.
        cairo_curve_to(cr, 22, bottom - 25, 30, bottom - 27, 34, bottom - 31);
        cairo_line_to(cr, 34, top + 6);
        cairo_curve_to(cr, 34, top + 1, 36, top, 41, top);
        cairo_line_to(cr, 72, top);
        cairo_curve_to(cr, 76, top, 78, top + 1, 78, top + 6);
    } else {
        cairo_curve_to(cr, 28, bottom - 27, 44, top, 56, top);
        cairo_curve_to(cr, 70, top, 78, top + 2, 78, top + 8);
    }
    cairo_line_to(cr, 79, bottom - 5);
    cairo_curve_to(cr, 79, bottom, 77, bottom, 74, bottom);
    cairo_close_path(cr);
}

void drawSole(const Pen& pen, const Rgba& colour, double lift, double thickness) {
    // Starts 2 above the upper's bottom edge, so the two overlap without a gap.
    const double top = 42 - lift;
    roundedRectPath(pen.cr, 4, top, 76, thickness, thickness / 2);
    pen.paint(Fill::vertical(top, top + thickness, colour, 0.15));
}

}  // namespace content::scenes::pet
