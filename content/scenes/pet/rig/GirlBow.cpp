/*
 * Makes a ribbon bow as one part drawn round its own origin, with the knot at (0, 0). Position and
 * tilt are stored in the part rather than drawn, so the rig places and turns the finished picture.
 * The colour is copied into the callable, which runs after bowPart has returned.
 */
#include "scenes/pet/rig/GirlBow.h"

#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::pet {

using namespace drawing;

PetPart bowPart(float x, float y, float degrees, const Rgba& colour) {
    PetPart part{"bow", "bow", -42, -30, 84, 60, [colour](cairo_t* cr) {
                     for (double side : {-1.0, 1.0}) {
                         cairo_move_to(cr, 0, 0);
                         cairo_curve_to(cr, side * 18, 26, side * 40, 26, side * 36, 0);
                         cairo_curve_to(cr, side * 40, -26, side * 18, -26, 0, 0);
                         fillAndOutline(cr, Fill::vertical(22, -22, colour, 0.25), 4.0);
                         cairo_move_to(cr, side * 8, 4);
                         cairo_curve_to(cr, side * 16, 12, side * 24, 12, side * 28, 4);
                         outlinePath(cr, 2.5, withAlpha(palette::kWhite, 0.7));
                     }
                     // The knot comes last to cover the point where both loops meet.
                     roundedRectPath(cr, -9, -10, 18, 20, 7);
                     fillAndOutline(cr, lighter(colour, 0.15), 4.0);
                 }};
    part.originX = x;
    part.originY = y;
    part.rotation = degrees;
    return part;
}

}  // namespace content::scenes::pet
