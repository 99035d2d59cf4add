/*
 * Builds the reindeer colouring page as an ordered list of shapes, each given to the page as a
 * callback that sets a cairo path. The order is the depth: scenery comes first, then antlers,
 * ears, body, legs, head and face, and later areas hide the joints of earlier ones. Paired parts
 * are mirrored about x 340 by a side of -1 or 1. The antlers are bands made from sampled curves
 * with a width for each point.
 */
#include <vector>

#include "drawing/Shapes.h"
#include "scenes/p007/ColouringPages.h"
#include "scenes/p007/PageFigures.h"

namespace content::scenes::p007 {

namespace {

using drawing::Point;

// Points of a quadratic curve from `a` through the pull of `c` to `b`.
std::vector<Point> curve(Point a, Point c, Point b, int steps) {
    // Gives steps + 1 points with both ends included, so steps must be at least 1 or the division
    // has no meaning. Halfway along, the weights are 0.25, 0.5 and 0.25: the right beam, from
    // (384, 100) by (434, 80) to (442, 20), passes through (423.5, 70).
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1 - t;
        points.push_back({u * u * a.x + 2 * u * t * c.x + t * t * b.x,
                          u * u * a.y + 2 * u * t * c.y + t * t * b.y});
    }
    return points;
}

// Widths change evenly from the first point to the last. Nine points from 9 to 7 step down by
// 0.25. An empty list stays empty, but a count of 1 would divide zero by zero.
std::vector<double> taper(std::size_t count, double from, double to) {
    std::vector<double> widths;
    for (std::size_t i = 0; i < count; ++i)
        widths.push_back(from + (to - from) * static_cast<double>(i) / (count - 1));
    return widths;
}

// Widths are made from the number of points, so the two lists match in length. The callback holds
// copies of both, because the locals end with this call.
void addBand(ColouringPage& page, std::vector<Point> points, double from, double to) {
    const std::vector<double> widths = taper(points.size(), from, to);
    page.area([points, widths](cairo_t* cr) { ribbonPath(cr, points, widths); });
}

// One antler rising from the head, its two tines behind the beam. `side` is -1 for the
// left one.
void addAntler(ColouringPage& page, double side) {
    // Mirrors an offset about the middle of the head: 62 becomes 402 on the right and 278 on the
    // left.
    auto x = [side](double dx) { return 340 + side * dx; };
    addBand(page, curve({x(62), 90}, {x(48), 62}, {x(60), 38}, 8), 9, 7);
    addBand(page, curve({x(80), 74}, {x(118), 70}, {x(140), 44}, 8), 9, 7);
    addBand(page, curve({x(44), 100}, {x(94), 80}, {x(102), 20}, 12), 13, 9);
}

}  // namespace

ColouringPage reindeerPage() {
    ColouringPage page;
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, -10, 448);
        cairo_curve_to(cr, 150, 410, 520, 470, 690, 420);
    });
    addStar(page, 70, 70, 28);
    addStar(page, 604, 64, 32);
    addStar(page, 566, 196, 24);
    addStar(page, 124, 200, 24);
    addPineTree(page, 72, 262, 452, 56);
    addPineTree(page, 612, 246, 432, 56);

    // The beams start at y 100, within the head that is added later, so the head hides their
    // roots.
    addAntler(page, -1);
    addAntler(page, 1);
    // Ears point out behind the head, each with a soft inside.
    for (const double side : {-1.0, 1.0}) {
        page.area([side](cairo_t* cr) {
            drawing::SavedState state(cr);
            cairo_translate(cr, 340 + side * 92, 126);
            cairo_rotate(cr, side * -0.45);
            drawing::ellipsePath(cr, 0, 0, 42, 20);
        });
        // The inside of the ear sits 8 further out and 4 higher than the ear itself, because the
        // head covers the inner end.
        page.area([side](cairo_t* cr) {
            drawing::SavedState state(cr);
            cairo_translate(cr, 340 + side * 100, 122);
            cairo_rotate(cr, side * -0.45);
            drawing::ellipsePath(cr, 0, 0, 24, 9);
        });
    }
    // The body sits behind the head; the haunches and the front legs stand in front of it.
    page.area([](cairo_t* cr) { drawing::ellipsePath(cr, 340, 380, 136, 160); });
    page.area([](cairo_t* cr) { drawing::ellipsePath(cr, 340, 340, 80, 112); });
    // Within each side the order matters: the front leg overlaps the haunch, and the hoof, from y
    // 470, covers the leg's lower end at 490.
    for (const double side : {-1.0, 1.0}) {
        page.area([side](cairo_t* cr) { drawing::ellipsePath(cr, 340 + side * 118, 448, 66, 56); });
        page.area([side](cairo_t* cr) {
            drawing::roundedRectPath(cr, 340 + side * 140 - 40, 474, 80, 34, 17);
        });
        page.area([side](cairo_t* cr) {
            drawing::roundedRectPath(cr, 340 + side * 46 - 24, 380, 48, 110, 22);
        });
        page.area([side](cairo_t* cr) {
            drawing::roundedRectPath(cr, 340 + side * 46 - 28, 470, 56, 38, 14);
        });
    }
    // Head, muzzle and nose go in from large to small, each on top of the one before. Adding the
    // head after the body hides the neck.
    page.area([](cairo_t* cr) { drawing::ellipsePath(cr, 340, 150, 84, 80); });
    page.area([](cairo_t* cr) { drawing::ellipsePath(cr, 340, 190, 52, 34); });
    page.area([](cairo_t* cr) { drawing::circlePath(cr, 340, 166, 20); });
    for (const double side : {-1.0, 1.0}) {
        page.solid([side](cairo_t* cr) { drawing::ellipsePath(cr, 340 + side * 32, 126, 8, 11); });
    }
    page.line([](cairo_t* cr) {
        cairo_move_to(cr, 322, 200);
        cairo_curve_to(cr, 330, 210, 350, 210, 358, 200);
    });
    return page;
}

}  // namespace content::scenes::p007
