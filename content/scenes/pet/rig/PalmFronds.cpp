/*
 * Draws one leaf along a quadratic curve. Points on the curve are pushed out along its normal on
 * both sides to form a closed outline, which is filled before notches and midrib are stroked over
 * it. Positions are given by a parameter t, 0 at the stalk and 1 at the tip.
 */
#include "scenes/pet/rig/PalmFronds.h"

#include <cmath>
#include <vector>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

struct Curve {
    double bx, by, cx, cy, tx, ty;

    Point at(double t) const {
        const double u = 1 - t;
        return {u * u * bx + 2 * u * t * cx + t * t * tx, u * u * by + 2 * u * t * cy + t * t * ty};
    }
    // The unit normal, to the left of the way from stalk to tip.
    Point normal(double t) const {
        // The control point has to differ from both ends: at t = 0 the slope is twice (c - b), and
        // a zero length would leave nothing to divide by.
        const double dx = 2 * (1 - t) * (cx - bx) + 2 * t * (tx - cx);
        const double dy = 2 * (1 - t) * (cy - by) + 2 * t * (ty - cy);
        const double length = std::hypot(dx, dy);
        return {-dy / length, dx / length};
    }
};

constexpr int kSteps = 28;

// The exponent 0.8 puts the full width at a t of about 0.42, where t to that power is 0.5; at 0
// and 1 the offset vanishes.
Point edge(const Curve& curve, double t, double halfWidth, double side) {
    const Point p = curve.at(t);
    const Point n = curve.normal(t);
    // Narrow at the stalk, fullest past the middle, pointed at the tip.
    const double w = halfWidth * std::sin(M_PI * std::pow(t, 0.8)) * side;
    return {p.x + n.x * w, p.y + n.y * w};
}

}  // namespace

void drawFrond(cairo_t* cr, double bx, double by, double cx, double cy, double tx, double ty,
               double width, const Rgba& colour) {
    const Curve curve{bx, by, cx, cy, tx, ty};
    std::vector<Point> outline;
    for (int i = 0; i <= kSteps; ++i)
        outline.push_back(edge(curve, static_cast<double>(i) / kSteps, width / 2, 1));
    // Runs back from tip to stalk, so that the outline goes round the leaf.
    for (int i = kSteps; i >= 0; --i)
        outline.push_back(edge(curve, static_cast<double>(i) / kSteps, width / 2, -1));
    polygonPath(cr, outline);
    fillAndOutline(cr, Fill::linear(bx, by, tx, ty,
                                    {{0.0, darker(colour, 0.1)}, {1.0, lighter(colour, 0.25)}}));
    // Notches between the leaflets, cut in from both edges towards the midrib.
    for (int i = 3; i < kSteps - 2; i += 3) {
        // i starts at 3 so that t - 0.05 below stays positive (3 / 28 - 0.05 is about 0.057);
        // std::pow of a negative base with 0.8 gives NaN.
        const double t = static_cast<double>(i) / kSteps;
        for (double side : {-1.0, 1.0}) {
            const Point from = edge(curve, t, width / 2 + 2, side);
            const Point to = edge(curve, t - 0.05, width * 0.12, side);
            cairo_move_to(cr, from.x, from.y);
            cairo_line_to(cr, to.x, to.y);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.0);
    cairo_move_to(cr, bx, by);
    // Cairo draws only cubic curves; controls two thirds of the way from each end to (cx, cy) give
    // exactly the same quadratic.
    cairo_curve_to(cr, bx + (cx - bx) * 2 / 3, by + (cy - by) * 2 / 3, tx + (cx - tx) * 2 / 3,
                   ty + (cy - ty) * 2 / 3, tx, ty);
    outlinePath(cr, 2.5, darker(colour, 0.35));
}

}  // namespace content::scenes::pet
