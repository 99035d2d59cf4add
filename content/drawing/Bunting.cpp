/*
 * Strokes a sagging rope as short straight pieces, then hangs triangular pennants whose top
 * corners are taken from the same curve, so they follow its slope.
 */
#include "drawing/Bunting.h"

#include "drawing/Colour.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::drawing {

void drawBunting(cairo_t* cr, double x0, double x1, double y, double sag,
                 const BuntingStyle& style) {
    const Rgba colours[] = {palette::kRed,  palette::kYellow, palette::kGreen, palette::kSky,
                            palette::kPink, palette::kOrange, palette::kPurple};
    // A parabola that is 0 at both ends and 1 halfway: with sag 40, a quarter of the way along
    // hangs 30 lower. x0 and x1 must differ.
    auto ropeY = [&](double x) {
        const double t = (x - x0) / (x1 - x0);
        return y + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y);
    for (double x = x0; x <= x1; x += 10)
        cairo_line_to(cr, x, ropeY(x));
    outlinePath(cr, 4);
    int i = style.colourShift;
    const double w = style.pennantWidth;
    // With the default style and a rope from 0 to 300, pennants start at 30, 92, 154 and 216. The
    // spacing must be positive for the loop to end.
    for (double x = x0 + style.firstOffset; x < x1 - 40; x += style.spacing, ++i) {
        const double a = ropeY(x);
        const double b = ropeY(x + w);
        polygonPath(cr, {{x, a}, {x + w, b}, {x + w / 2, (a + b) / 2 + style.pennantDepth}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The colour index wraps after seven, so colourShift must not be negative.
        fillAndOutline(cr, Fill::vertical(a, a + style.pennantDepth, colours[i % 7], 0.18), 4);
        if (style.dots) {
            circlePath(cr, x + w / 2, (a + b) / 2 + 16, 5);
            fillPath(cr, withAlpha(palette::kWhite, 0.8));
        }
    }
}

}  // namespace content::drawing
