/*
 * Draws the mitten, the two answers of the leave question and the padlock straight onto cairo
 * paths. Sizes and positions are fractions of the canvas, so the shapes scale with the dimensions
 * given in the list at the end, apart from a few fixed line widths. Within each drawing, later
 * shapes cover earlier ones, so the order of the calls is part of the picture.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "pictures/SharedPictureList.h"

namespace content::pictures {

namespace {

using namespace drawing;

// A red knitted mitten seen from the back, its top at the picture's top centre,
// which is where it points.
void drawMitten(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // Palm and thumb are two overlapping ellipses, kept in a lambda because the same outline is
    // needed again as a clip.
    auto body = [&](cairo_t* c) {
        ellipsePath(c, w * 0.52, h * 0.40, w * 0.30, h * 0.34);
        ellipsePath(c, w * 0.22, h * 0.52, w * 0.13, h * 0.19);
    };
    body(cr);
    outlineBehindAndFill(cr, Fill::vertical(h * 0.06, h * 0.74, palette::kRed, 0.25));
    {
        // The clip lasts only for this block; if it stayed in force, the cuff, which reaches down
        // to 0.92 of the height, would be cut off where the palm ends at 0.74.
        SavedState state(cr);
        body(cr);
        cairo_clip(cr);
        // Three rows of yarn at 0.22, 0.36 and 0.50 of the height, gathered into one path and
        // stroked once. Their right ends at 0.85 of the width lie beyond the palm, which stops at
        // 0.82, and the clip trims them.
        for (int row = 0; row < 3; ++row) {
            const double y = h * (0.22 + 0.14 * row);
            cairo_move_to(cr, w * 0.15, y);
            cairo_curve_to(cr, w * 0.35, y + h * 0.05, w * 0.65, y + h * 0.05, w * 0.85, y);
        }
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_stroke(cr);
        softStarPath(cr, w * 0.55, h * 0.36, w * 0.09, w * 0.045, 6);
        fillPath(cr, withAlpha(palette::kWhite, 0.9));
    }
    // Starts at 0.70 of the height, above the palm's lower end, so it has to be drawn last to hide
    // that edge.
    roundedRectPath(cr, w * 0.24, h * 0.70, w * 0.58, h * 0.22, h * 0.09);
    fillAndOutline(cr, Fill::vertical(h * 0.70, h * 0.92, palette::kSnow, 0.15));
}

// An open door with the way out beyond it: "leave the game".
void drawLeaveDoor(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    roundedRectPath(cr, s * 0.22, s * 0.12, s * 0.52, s * 0.78, s * 0.06);
    fillAndOutline(cr, Fill::vertical(s * 0.12, s * 0.9, palette::kSky, 0.1));
    // The hinge side shares the frame's left edge at 0.22, while the free side sits 0.10 lower at
    // the top and 0.08 lower at the bottom, which makes the leaf seem to swing towards the viewer.
    polygonPath(
        cr,
        {{s * 0.22, s * 0.12}, {s * 0.50, s * 0.22}, {s * 0.50, s * 0.98}, {s * 0.22, s * 0.90}});
    fillAndOutline(cr, Fill::vertical(s * 0.12, s * 0.98, palette::kBrown, 0.2));
    circlePath(cr, s * 0.44, s * 0.58, s * 0.035);
    fillAndOutline(cr, palette::kGold, 2.0);
    drawArrow(canvas, s * 0.96, s * 0.52, s * 0.40, s * 0.20, palette::kOrange);
}

// A big green tick: "stay and play".
void drawStayTick(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    circlePath(cr, s * 0.5, s * 0.5, s * 0.44);
    fillAndOutline(cr, Fill::vertical(s * 0.06, s * 0.94, palette::kGreen, 0.2));
    cairo_move_to(cr, s * 0.28, s * 0.52);
    cairo_line_to(cr, s * 0.44, s * 0.68);
    cairo_line_to(cr, s * 0.74, s * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.13);
    cairo_set_source_rgba(cr, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b, 1);
    // Preserve keeps the path for the second, narrower stroke. At 160 pixels the dark line is 20.8
    // wide and the white one 12.8, which leaves a rim of 4 on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.08);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_stroke(cr);
}

// A padlock: the parents' gate.
void drawPadlock(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    // Without a new sub-path, cairo would join any current point to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cr);
    // With y growing downwards, the sweep from pi to 2 pi runs over the top; both ends stop at
    // 0.40, level with the top edge of the body.
    cairo_arc(cr, s * 0.5, s * 0.40, s * 0.20, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, s * 0.13);
    cairo_set_source_rgba(cr, palette::kOutline.r, palette::kOutline.g, palette::kOutline.b, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.08);
    cairo_set_source_rgba(cr, palette::kGrey.r, palette::kGrey.g, palette::kGrey.b, 1);
    cairo_stroke(cr);
    roundedRectPath(cr, s * 0.18, s * 0.40, s * 0.64, s * 0.50, s * 0.08);
    fillAndOutline(cr, Fill::vertical(s * 0.40, s * 0.90, palette::kGold, 0.2));
    circlePath(cr, s * 0.5, s * 0.60, s * 0.06);
    fillPath(cr, palette::kOutline);
    // The slot begins at 0.62, inside the circle that reaches down to 0.66, so the two read as one
    // keyhole.
    roundedRectPath(cr, s * 0.47, s * 0.62, s * 0.06, s * 0.16, s * 0.03);
    fillPath(cr, palette::kOutline);
}

}  // namespace

std::vector<Picture> desktopPictures() {
    return {
        {"desktop/mitten.png", 112, 112, [](Canvas& canvas, Look) { drawMitten(canvas); }},
        {"desktop/leave.png", 160, 160, [](Canvas& canvas, Look) { drawLeaveDoor(canvas); }},
        {"desktop/stay.png", 160, 160, [](Canvas& canvas, Look) { drawStayTick(canvas); }},
        {"desktop/padlock.png", 120, 120, [](Canvas& canvas, Look) { drawPadlock(canvas); }},
    };
}

}  // namespace content::pictures
