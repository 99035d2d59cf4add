/*
 * Draws the two marks for starting again: a thick round arrow, and a sheet of paper with a folded
 * corner that is either blank or painted with a tree. Both are plain cairo paths scaled from the
 * arguments, though several line widths are fixed. The sheet is painted from back to front, with
 * its outline and fold last so that they stay whole.
 */
#include "scenes/p007/RestartMarks.h"

#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;

// With y running down, a growing angle moves clockwise on the screen.
void lineAt(cairo_t* cr, double cx, double cy, double radius, double angle) {
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
}

}  // namespace

void drawRoundArrow(cairo_t* cr, double cx, double cy, double radius, double thickness,
                    const Rgba& colour) {
    // The arc starts at about -112 degrees, left of the top, and sweeps 279 degrees clockwise to
    // about 167, on the left side.
    const double start = -kPi * 0.62;
    const double end = start + kPi * 1.55;
    const double half = thickness / 2;
    // Starts afresh, so that cairo doesn't join an earlier point to the arc by a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius + half, start, end);
    lineAt(cr, cx, cy, radius + thickness, end);
    // The tip lies 1.1 thicknesses further along the circle; dividing by the radius turns that
    // length into an angle. For radius 50 and thickness 22 it is 0.484 radians. The head's base
    // spans 28 to 72, twice the shaft's width.
    lineAt(cr, cx, cy, radius, end + thickness * 1.1 / radius);
    lineAt(cr, cx, cy, radius - thickness, end);
    lineAt(cr, cx, cy, radius - half, end);
    cairo_arc_negative(cr, cx, cy, radius - half, end, start);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlineBehindAndFill(cr, Fill::vertical(cy - radius, cy + radius, colour, 0.12), 4);
}

void drawSheet(cairo_t* cr, double x, double y, double width, double height, bool coloured) {
    const double fold = width * 0.22;
    // The same path is used three times, for the paper, the clip and the outline, so the three
    // edges agree.
    auto sheet = [&] {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + width - fold, y);
        cairo_line_to(cr, x + width, y + fold);
        cairo_line_to(cr, x + width, y + height);
        cairo_line_to(cr, x, y + height);
        cairo_close_path(cr);
    };
    sheet();
    fillPath(cr, palette::kWhite);
    const double cx = x + width / 2;
    const double s = width * 0.2;
    if (coloured) {
        // A tree painted in, under a blue sky on white snow.
        SavedState state(cr);
        // The clip keeps the painting off the cut corner and must end before the outline is drawn.
        sheet();
        cairo_clip(cr);
        cairo_rectangle(cr, x, y, width, height * 0.74);
        fillPath(cr, palette::kSky);
        cairo_move_to(cr, x, y + height * 0.74);
        cairo_line_to(cr, x + width, y + height * 0.74);
        outlinePath(cr, 4);
        // The trunk starts at 0.64 of the height and the tree reaches 0.68, so the tree covers its
        // top.
        roundedRectPath(cr, cx - s * 0.25, y + height * 0.64, s * 0.5, height * 0.16, 3);
        fillAndOutline(cr, palette::kBrown, 4);
        polygonPath(cr, {{cx, y + height * 0.16},
                         {cx + s * 1.6, y + height * 0.68},
                         {cx - s * 1.6, y + height * 0.68}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillAndOutline(cr, palette::kGreen, 4);
        // Across, a bauble is placed in units of s from the middle; down, in parts of the sheet's
        // height.
        for (const Point& bauble : {Point{-0.5, 0.5}, Point{0.6, 0.58}, Point{0.1, 0.36}}) {
            circlePath(cr, cx + bauble.x * s, y + height * bauble.y, s * 0.22);
            fillAndOutline(cr, palette::kRed, 3);
        }
        starPath(cr, cx, y + height * 0.15, s * 0.5, s * 0.22, 5);
        fillAndOutline(cr, palette::kYellow, 3.5);
    }
    sheet();
    outlinePath(cr);
    polygonPath(cr, {{x + width - fold, y}, {x + width - fold, y + fold}, {x + width, y + fold}});
    fillAndOutline(cr, palette::kIce, 4);
}

}  // namespace content::scenes::p007
