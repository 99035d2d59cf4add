/*
 * Paints the tied and buckled neck items in the neck region. Apart from the scarf they are
 * symmetrical about the region's centre, and mostly drawn by running the same code with a side of
 * -1 and then 1. Hanging parts are painted first, then the wrap, wings or loops, and the knot or
 * bell last, because it hides the place where the others meet.
 */
#include "scenes/pet/outfit/NeckAccessories.h"

#include <vector>

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

constexpr double kCx = kNeckWidth / 2;

void knitStripes(cairo_t* cr, double x0, double x1, double y0, double y1, const Rgba& colour) {
    // Stripes are 8 wide and 18 apart, gathered in one path for a single fill. Only the start is
    // checked against x1, so a stripe may run past it.
    for (double x = x0; x < x1; x += 18)
        cairo_rectangle(cr, x, y0, 8, y1 - y0);
    fillPath(cr, colour);
}

// A hanging scarf end from its top edge to its fringed bottom edge, corners clockwise.
void scarfEnd(const Pen& pen, const std::vector<Point>& corners, const Rgba& colour) {
    cairo_t* cr = pen.cr;
    polygonPath(cr, corners);
    paintCloth(pen, Fill::vertical(corners[0].y, corners[2].y, colour), [&] {
        // Each stripe joins points the same fraction down the left and right edges, so it follows
        // the slant of the cloth. For the scarf's first end, 0.3 gives (92.2, 51.2) and (110.8,
        // 51.8). The extra 4 units on either side carry the stripe out to the edges.
        for (double t : {0.3, 0.6, 0.85}) {
            const Point a{corners[0].x + (corners[3].x - corners[0].x) * t,
                          corners[0].y + (corners[3].y - corners[0].y) * t};
            const Point b{corners[1].x + (corners[2].x - corners[1].x) * t,
                          corners[1].y + (corners[2].y - corners[1].y) * t};
            cairo_move_to(cr, a.x - 4, a.y);
            cairo_line_to(cr, b.x + 4, b.y);
        }
        outlinePath(cr, 4.5, palette::kWhite);
    });
    // Five threads at 0.1, 0.3, 0.5, 0.7 and 0.9 of the bottom edge, all drawn by one stroke.
    for (double t = 0.1; t < 1.0; t += 0.2) {
        const double x = corners[3].x + (corners[2].x - corners[3].x) * t;
        const double y = corners[3].y + (corners[2].y - corners[3].y) * t;
        cairo_move_to(cr, x, y + 1);
        cairo_line_to(cr, x, y + 3);
    }
    outlinedStroke(pen, 2.4, colour);
}

// A bow's loop on one side of its knot at (cx, cy).
void loopPath(cairo_t* cr, double cx, double cy, double side, double span, double height) {
    cairo_move_to(cr, cx, cy);
    // The loop leaves the knot, turns at the full span and returns. The control points lie beyond
    // the curve, so it rises only about 0.79 of the height: roughly 17 units for a height of 22.
    cairo_curve_to(cr, cx + side * span * 0.3, cy - height, cx + side * span, cy - height * 1.1,
                   cx + side * span, cy);
    cairo_curve_to(cr, cx + side * span, cy + height * 1.1, cx + side * span * 0.3, cy + height, cx,
                   cy);
    cairo_close_path(cr);
}

}  // namespace

void drawStripedScarf(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba red = palette::kRed;
    // Two ends hang from the knot, then the wrap lies over them.
    scarfEnd(pen, {{94, 44}, {112, 44}, {108, 70}, {88, 68}}, red);
    scarfEnd(pen, {{106, 44}, {122, 42}, {133, 66}, {115, 71}}, red);
    cairo_move_to(cr, 16, 22);
    cairo_curve_to(cr, 50, 32, 110, 32, 144, 22);
    cairo_curve_to(cr, 154, 24, 154, 42, 144, 44);
    cairo_curve_to(cr, 110, 56, 50, 56, 16, 44);
    cairo_curve_to(cr, 6, 42, 6, 24, 16, 22);
    cairo_close_path(cr);
    paintCloth(pen, Fill::vertical(22, 54, red),
               [&] { knitStripes(cr, 14, 150, 16, 58, palette::kWhite); });
    ellipsePath(cr, 106, 46, 12, 10);
    pen.paint(roundShade(106, 46, 11, red));
}

void drawBowTie(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const double cy = 44;
    for (double side : {-1.0, 1.0}) {
        // Both wings start and end on the centre point, where the knot painted afterwards covers
        // the pinch.
        cairo_move_to(cr, kCx, cy);
        cairo_curve_to(cr, kCx + side * 14, cy - 16, kCx + side * 34, cy - 22, kCx + side * 38,
                       cy - 12);
        cairo_curve_to(cr, kCx + side * 42, cy, kCx + side * 38, cy + 14, kCx + side * 32, cy + 18);
        cairo_curve_to(cr, kCx + side * 24, cy + 20, kCx + side * 12, cy + 14, kCx, cy);
        cairo_close_path(cr);
        paintCloth(pen, Fill::vertical(cy - 22, cy + 20, palette::kRed), [&] {
            for (double dx : {14.0, 28.0})
                for (double dy : {-8.0, 6.0}) {
                    // The lower row is shifted 4 outwards to stagger the dots: 14 and 28 from the
                    // centre above, 18 and 32 below.
                    circlePath(cr, kCx + side * (dx + (dy > 0 ? 4 : 0)), cy + dy, 3.2);
                    fillPath(cr, palette::kWhite);
                }
        });
    }
    roundedRectPath(cr, kCx - 8, cy - 11, 16, 22, 6);
    pen.paint(Fill::vertical(cy - 11, cy + 11, darker(palette::kRed, 0.1)));
}

void drawBellCollar(const Pen& pen) {
    cairo_t* cr = pen.cr;
    cairo_move_to(cr, 18, 32);
    cairo_curve_to(cr, 50, 44, 110, 44, 142, 32);
    outlinedStroke(pen, 13, palette::kRed);
    // The gap between 0.3 and 0.7 leaves room for the bell in the middle.
    for (double t : {0.12, 0.3, 0.7, 0.88}) {
        const double x = 18 + 124 * t;
        // This reduces to 32 + 36t(1 - t), the height of the collar's curve at the same t, so the
        // studs stay on the band. At 0.3 it gives 39.56, and at the middle it would be 41.
        const double y = 32 + 12 * 4 * t * (1 - t) * 0.75;
        circlePath(cr, x, y, 3.2);
        pen.paint(palette::kGold);
    }
    drawJingleBell(pen, kCx, 40, 15);
}

void drawBigBow(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba ribbon = palette::kPink;
    const double cy = 38;
    for (double side : {-1.0, 1.0}) {
        // Both tails come before either loop, so the loops and knot lie over their tops. The third
        // corner is pulled up to cut the notch in the ribbon's end.
        polygonPath(cr, {{kCx + side * 4, cy + 4},
                         {kCx + side * 30, cy + 32},
                         {kCx + side * 22, cy + 29},
                         {kCx + side * 16, cy + 36}});
        pen.paint(Fill::vertical(cy, cy + 36, darker(ribbon, 0.08)));
    }
    for (double side : {-1.0, 1.0}) {
        loopPath(cr, kCx, cy, side, 46, 22);
        pen.paint(Fill::vertical(cy - 24, cy + 24, ribbon));
        cairo_move_to(cr, kCx + side * 10, cy);
        cairo_curve_to(cr, kCx + side * 20, cy - 8, kCx + side * 30, cy - 8, kCx + side * 36, cy);
        pen.outline(0.5);
        // The offset of -4 is not mirrored, so both highlights shift the same way, as if lit from
        // one side.
        drawShine(cr, kCx + side * 30 - 4, cy - 11, 5, 3, -10);
    }
    ellipsePath(cr, kCx, cy, 10, 12);
    pen.paint(roundShade(kCx, cy, 11, ribbon));
}

}  // namespace content::scenes::pet
