/*
 * Small cairo helpers for food pictures. Those that move or turn the context put it back before
 * returning, while capsulePath and flatStarPath just add a sub-path for the caller to fill or
 * outline. drawSprinkles draws its numbers from the caller's scatter, so the order of calls on
 * that scatter decides where things land.
 */
#include "scenes/p001/FoodKit.h"

#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::p001 {

using namespace drawing;

void drawGloss(cairo_t* cr, double x, double y, double rx, double ry, double degrees,
               double alpha) {
    SavedState state(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * kPi / 180);
    ellipsePath(cr, 0, 0, rx, ry);
    fillPath(cr, withAlpha(palette::kWhite, alpha));
}

void drawLeaf(cairo_t* cr, double x, double y, double length, double width, double degrees,
              const Rgba& colour) {
    SavedState state(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * kPi / 180);
    // The leaf is drawn pointing right in its own turned axes. Its curve reaches about two thirds
    // of width to each side: width 10 gives just under 7.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, width * 0.8, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(
        cr,
        Fill::linear(0, -width, 0, width, {{0, lighter(colour, 0.2)}, {1, darker(colour, 0.15)}}),
        kDetailLine);
    cairo_move_to(cr, length * 0.12, 0);
    cairo_line_to(cr, length * 0.8, 0);
    outlinePath(cr, 1.2, withAlpha(darker(colour, 0.4), 0.8));
}

void drawSprinkles(cairo_t* cr, Scatter& scatter, double cx, double cy, double rx, double ry,
                   int count) {
    const Rgba colours[] = {palette::kYellow, palette::kSky,    palette::kGreen,
                            palette::kWhite,  palette::kPurple, palette::kOrange};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double a = scatter.between(0, 2 * kPi);
        // The square root spreads the sticks evenly over the area: a draw of 0.25 gives 0.5, half
        // the radius, which encloses a quarter of the ellipse.
        const double r = std::sqrt(scatter.next());
        const double x = cx + std::cos(a) * rx * r;
        const double y = cy + std::sin(a) * ry * r;
        const double turn = scatter.between(0, kPi);
        cairo_move_to(cr, x - std::cos(turn) * 2.5, y - std::sin(turn) * 2.5);
        cairo_line_to(cr, x + std::cos(turn) * 2.5, y + std::sin(turn) * 2.5);
        outlinePath(cr, 2.4, colours[i % 6]);
    }
}

void capsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_new_sub_path(cr);
    // Cairo joins the first arc's end to the second's start, which makes one straight side, and
    // closing adds the other. Equal end points give a plain circle.
    cairo_arc(cr, x1, y1, radius, a - kPi / 2, a + kPi / 2);
    cairo_arc(cr, x0, y0, radius, a + kPi / 2, a + 3 * kPi / 2);
    cairo_close_path(cr);
}

void flatStarPath(cairo_t* cr, double cx, double cy, double outer, double inner, double squash) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, squash);
    softStarPath(cr, 0, 0, outer, inner, 5);
    // Points already added keep their squashed places, so restoring here lets the caller's outline
    // come out evenly thick. squash must not be zero.
    cairo_set_matrix(cr, &saved);
}

void drawDot(cairo_t* cr, double x, double y, double radius, const Rgba& colour) {
    circlePath(cr, x, y, radius);
    fillPath(cr, colour);
}

}  // namespace content::scenes::p001
