/*
 * Adds closed shapes to the current cairo path and leaves the painting to the caller. Each shape
 * starts its own sub-path, so several can be collected and painted as one without stray lines
 * joining them. With y pointing down, growing angles turn clockwise and -kPi / 2 points straight
 * up.
 */
#include "drawing/Shapes.h"

#include <algorithm>
#include <cmath>

namespace content::drawing {

namespace {

constexpr double kPi = 3.14159265358979323846;

Point starPoint(double cx, double cy, double radius, double angle) {
    return {cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
}

}  // namespace

void roundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // A radius that is too large shrinks to half the shorter side, so a box of 0.7 by 0.14 gets at
    // most 0.07.
    radius = std::clamp(radius, 0.0, std::min(width, height) / 2.0);
    cairo_new_sub_path(cr);
    // The corners go clockwise from the top right. cairo_arc draws the straight edge from the
    // previous corner by itself.
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double radius) {
    // Without this, the arc would begin with a line from wherever the path last ended.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    circlePath(cr, 0, 0, 1);
    // Points already added keep their stretched positions. With the matrix back, a later stroke
    // has an even width instead of being stretched with the ellipse. Neither radius may be zero,
    // as cairo rejects such a scale.
    cairo_set_matrix(cr, &saved);
}

void starPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              double rotationDegrees) {
    points = std::max(points, 3);
    const double start = rotationDegrees * kPi / 180.0;
    cairo_new_sub_path(cr);
    // Even steps are tips and odd ones valleys: 5 points give 10 corners, 36 degrees apart.
    // Without rotation the first tip points right.
    for (int i = 0; i < points * 2; ++i) {
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        const Point p = starPoint(cx, cy, radius, start + i * kPi / points);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

void softStarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius,
                  int points) {
    points = std::max(points, 3);
    const double start = -kPi / 2;
    const double step = kPi / points;
    cairo_new_sub_path(cr);
    // Starts in the valley before the top tip, so each pass can draw one whole tip. With 5 points
    // that is -126 degrees, then the tip at -90 and the next valley at -54.
    const Point first = starPoint(cx, cy, innerRadius, start - step);
    cairo_move_to(cr, first.x, first.y);
    for (int i = 0; i < points; ++i) {
        const double tip = start + i * 2 * step;
        // Controls near the tip round it off; the valleys stay sharp enough to read as a star.
        const Point c1 = starPoint(cx, cy, outerRadius * 0.92, tip - step * 0.22);
        const Point c2 = starPoint(cx, cy, outerRadius * 0.92, tip + step * 0.22);
        const Point valley = starPoint(cx, cy, innerRadius, tip + step);
        const Point tipPoint = starPoint(cx, cy, outerRadius, tip);
        // Giving the same control point twice pulls the curve firmly towards it. With 5 points the
        // controls lie about 8 degrees to either side of the tip.
        cairo_curve_to(cr, c1.x, c1.y, c1.x, c1.y, tipPoint.x, tipPoint.y);
        cairo_curve_to(cr, c2.x, c2.y, c2.x, c2.y, valley.x, valley.y);
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2.0;
    cairo_new_sub_path(cr);
    // Starts at the bottom point, climbs the left side to the dip at the top, and returns down the
    // right side with mirrored numbers. All factors are relative to half the size.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.0, cy + s * 0.2, cx - s * 1.0,
                   cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 1.0, cy - s * 0.8, cx - s * 0.45, cy - s * 1.0, cx, cy - s * 0.55);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 1.0, cx + s * 1.0, cy - s * 0.8, cx + s * 1.0,
                   cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.0, cy + s * 0.2, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty())
        return;
    cairo_new_sub_path(cr);
    // After a new sub-path there is no current point, so the first cairo_line_to only moves there.
    for (const Point& p : points)
        cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

}  // namespace content::drawing
