/*
 * Builds the elliptical arcs and the cup interior as cairo paths, leaving the filling and stroking
 * to the caller.
 */
#include "scenes/p001/CupShapes.h"

namespace content::scenes::p001 {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

void ellipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (to >= from)
        cairo_arc(cr, 0, 0, 1, from, to);
    else
        cairo_arc_negative(cr, 0, 0, 1, from, to);
    // Restoring the matrix before any stroke keeps line widths even; the path keeps its stretched
    // shape.
    cairo_set_matrix(cr, &saved);
}

void insidePath(cairo_t* cr, const CupDesign& design) {
    const double cx = cupCentreX();
    const double half = design.innerHalfWidth;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - half, design.rimY);
    cairo_line_to(cr, cx - half, design.floorY);
    // Going from pi down to 0 passes pi/2, so the floor bulges downwards.
    ellipseArc(cr, cx, design.floorY, half, design.floorDepth, kPi, 0);
    cairo_line_to(cr, cx + half, design.rimY);
    cairo_close_path(cr);
}

}  // namespace content::scenes::p001
