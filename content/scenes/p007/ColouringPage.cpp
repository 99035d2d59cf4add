/*
 * Inks one list of shapes twice, as the bucket's hard-edged source and as the smooth outline laid
 * over it. Both drawing functions send the shapes through inkShapes, where each area hides what
 * lies behind it, and then fill a frame round the page. They differ in line width, ink and how an
 * area's inside is blanked. The two path helpers append closed contours for shapes to use.
 */
#include "scenes/p007/ColouringPage.h"

#include <cmath>
#include <utility>

#include "drawing/Colour.h"

namespace content::scenes::p007 {

namespace {

using drawing::Canvas;
using drawing::Point;

constexpr double kPi = 3.14159265358979323846;
// The source's lines are bold enough for the bucket never to leak through them; the
// outline's reach two pixels further on each side, its frame three further in.
constexpr double kSourceLine = 4;
constexpr double kOutlineLine = kSourceLine + 4;
constexpr double kSourceFrame = 4;
constexpr double kOutlineFrame = kSourceFrame + 3;

// The bucket stops at exactly this black; the outline wears the common dark line colour.
const drawing::Rgba kInk = drawing::rgb(0x000000);
const drawing::Rgba kPaper = drawing::rgb(0xffffff);

// Two nested rectangles, which leave a ring only under the even-odd rule; the winding rule would
// fill the whole page. With thickness 4 on a 680 by 520 page the hole runs from (4, 4) to (676,
// 516).
void framePath(cairo_t* cr, double width, double height, double thickness) {
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_rectangle(cr, thickness, thickness, width - 2 * thickness, height - 2 * thickness);
}

// The shapes back to front. `blank` empties an area's inside before its line is drawn
// (paper for the source, transparency for the outline).
void inkShapes(cairo_t* cr, const ColouringPage& page, double lineWidth, const drawing::Rgba& ink,
               const std::function<void()>& blank) {
    cairo_set_line_width(cr, lineWidth);
    for (const PageShape& shape : page.shapes()) {
        cairo_new_path(cr);
        shape.path(cr);
        if (shape.kind == ShapeKind::Area) {
            blank();
            cairo_fill_preserve(cr);
            // The outline's blank leaves the operator at CLEAR, under which the stroke below would
            // erase instead of draw.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        drawing::setSource(cr, ink);
        if (shape.kind == ShapeKind::Solid)
            cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
}

}  // namespace

ColouringPage& ColouringPage::area(std::function<void(cairo_t*)> path) {
    shapes_.push_back({ShapeKind::Area, std::move(path)});
    return *this;
}

ColouringPage& ColouringPage::solid(std::function<void(cairo_t*)> path) {
    shapes_.push_back({ShapeKind::Solid, std::move(path)});
    return *this;
}

ColouringPage& ColouringPage::line(std::function<void(cairo_t*)> path) {
    shapes_.push_back({ShapeKind::Line, std::move(path)});
    return *this;
}

void drawPageSource(Canvas& canvas, const ColouringPage& page) {
    cairo_t* cr = canvas.cr();
    drawing::SavedState state(cr);
    // Hard edges only: the bucket stops at exactly (0, 0, 0, 255) and fills exactly white.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    drawing::setSource(cr, kPaper);
    cairo_paint(cr);
    inkShapes(cr, page, kSourceLine, kInk, [cr] { drawing::setSource(cr, kPaper); });
    framePath(cr, canvas.width(), canvas.height(), kSourceFrame);
    // Changed after the shapes are inked, so that their fills do not use this rule, which would
    // leave holes where a path overlaps itself.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    drawing::setSource(cr, kInk);
    cairo_fill(cr);
}

void drawPageOutline(Canvas& canvas, const ColouringPage& page) {
    cairo_t* cr = canvas.cr();
    drawing::SavedState state(cr);
    inkShapes(cr, page, kOutlineLine, drawing::palette::kOutline,
              [cr] { cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR); });
    framePath(cr, canvas.width(), canvas.height(), kOutlineFrame);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    drawing::setSource(cr, drawing::palette::kOutline);
    cairo_fill(cr);
}

void ribbonPath(cairo_t* cr, const std::vector<Point>& points,
                const std::vector<double>& halfWidths) {
    const std::size_t n = points.size();
    // Adds nothing to the path for fewer than two points or a differing number of widths.
    if (n < 2 || halfWidths.size() != n)
        return;
    std::vector<double> angles(n);
    for (std::size_t i = 0; i < n; ++i) {
        // A point's direction runs between its neighbours, an end point's along its one segment:
        // (0, 0), (10, 0), (10, 10) give 0, 45 and 90 degrees.
        const Point& from = points[i == 0 ? 0 : i - 1];
        const Point& to = points[i + 1 == n ? n - 1 : i + 1];
        angles[i] = std::atan2(to.y - from.y, to.x - from.x);
    }
    auto side = [&](std::size_t i, double sign) {
        const double a = angles[i] + kPi / 2;
        cairo_line_to(cr, points[i].x + sign * halfWidths[i] * std::cos(a),
                      points[i].y + sign * halfWidths[i] * std::sin(a));
    };
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i)
        side(i, 1);
    cairo_arc_negative(cr, points[n - 1].x, points[n - 1].y, halfWidths[n - 1],
                       angles[n - 1] + kPi / 2, angles[n - 1] - kPi / 2);
    for (std::size_t i = n; i-- > 0;)
        side(i, -1);
    // Sweeps behind the first point and stops at its angle minus 270 degrees, the same direction
    // as plus 90, where the outline began.
    cairo_arc_negative(cr, points[0].x, points[0].y, halfWidths[0], angles[0] - kPi / 2,
                       angles[0] - 3 * kPi / 2);
    cairo_close_path(cr);
}

void puffyPath(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double depth) {
    constexpr int kSteps = 360;
    cairo_new_sub_path(cr);
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2 * kPi * i / kSteps;
        // The radius dips to 1 - depth wherever the sine is zero and reaches 1 halfway between.
        // With depth 0.14 and 8 bumps it is 0.86 at 0 degrees, 1 at 22.5 and 0.86 again at 45.
        const double r = 1 - depth + depth * std::abs(std::sin(bumps * a / 2));
        cairo_line_to(cr, cx + rx * r * std::cos(a), cy + ry * r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace content::scenes::p007
