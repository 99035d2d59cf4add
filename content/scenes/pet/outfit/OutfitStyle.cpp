/*
 * Drawing helpers that give outfit pieces a common look: round joins, soft light and a dark
 * outline whose width comes from the Pen. The usual path is to lay a cairo path, then hand it to a
 * painter that fills and strokes it and leaves the path empty. The ornaments at the end, such as
 * the pompom and the bell, are built from the simpler helpers above them. Coordinates are y down,
 * so light from above means smaller y.
 */
#include "scenes/pet/outfit/OutfitStyle.h"

#include <algorithm>
#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"

namespace content::scenes::pet {

using namespace drawing;

void Pen::paint(const Fill& fill) const {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, fill, line);
}

void Pen::outline(double share) const {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Round caps matter for open lines such as folds and slots, whose ends would otherwise be cut
    // off flat.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, line * share);
}

Fill roundShade(double cx, double cy, double radius, const Rgba& colour) {
    // The light's centre sits up and to the left of the shape's. For a radius of 20 around (50,
    // 50) it lies at (43, 42) and reaches 32, so the plain colour comes about 21 from it and the
    // darkest tone falls at the lower right.
    return Fill::radial(
        cx - radius * 0.35, cy - radius * 0.4, radius * 1.6,
        {{0.0, lighter(colour, 0.35)}, {0.65, colour}, {1.0, darker(colour, 0.15)}});
}

void paintCloth(const Pen& pen, const Fill& base, const std::function<void()>& pattern) {
    cairo_t* cr = pen.cr;
    // Clipping uses up the current path and the pattern lays paths of its own, so a copy is kept
    // for the outline. The extents are also read now, while the path still exists, to stretch the
    // light over the cloth's height.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    {
        SavedState state(cr);
        cairo_clip(cr);
        base.setAsSource(cr);
        cairo_paint(cr);
        // The pattern must undo any transform or clip it sets, because the light painted next uses
        // the same context and the y range measured before.
        pattern();
        // One soft light for every print: brighter at the top, folds darker at the bottom.
        Fill::linear(0, y0, 0, y1,
                     {{0.0, withAlpha(palette::kWhite, 0.22)},
                      {0.45, withAlpha(palette::kWhite, 0.0)},
                      {1.0, withAlpha(palette::kOutline, 0.18)}})
            .setAsSource(cr);
        cairo_paint(cr);
    }
    // Restoring the cairo state does not bring back the path, so leftovers are dropped and the
    // copy is put in place. Stroking after the clip is gone keeps the outer half of the line,
    // which the clip would have cut away.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinePath(cr, pen.line);
}

void mirrored(cairo_t* cr, double width, const std::function<void()>& draw) {
    SavedState state(cr);
    // Together the two transforms send x to width - x: in a picture 84 wide, a point at 10 lands
    // on 74. Swapping them would move the drawing out of the picture.
    cairo_translate(cr, width, 0);
    cairo_scale(cr, -1, 1);
    draw();
}

void outlinedStroke(const Pen& pen, double width, const Rgba& colour) {
    cairo_t* cr = pen.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, palette::kOutline);
    // The outline is a wider stroke underneath: for a width of 10 and a line of 3.5 it is 17 wide,
    // leaving 3.5 showing on either side. The path has to be preserved for the second stroke.
    cairo_set_line_width(cr, width + pen.line * 2);
    cairo_stroke_preserve(cr);
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void furBandPath(cairo_t* cr, double x, double y, double width, double height) {
    // Bumps are kept about as wide as the band is high: 158 by 24 gives 6.58, rounded to 7 bumps.
    // Short bands still get two. The height must be above zero because it divides here.
    const int bumps = std::max(2, static_cast<int>(std::lround(width / height)));
    const double step = width / bumps;
    const double bulge = height * 0.22;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y);
    for (int i = 0; i < bumps; ++i)
        cairo_curve_to(cr, x + step * (i + 0.2), y - bulge, x + step * (i + 0.8), y - bulge,
                       x + step * (i + 1), y);
    cairo_curve_to(cr, x + width + height * 0.45, y, x + width + height * 0.45, y + height,
                   x + width, y + height);
    // Counts down so the lower edge runs from right to left, continuing from the rounded right end
    // without crossing the band.
    for (int i = bumps; i > 0; --i)
        cairo_curve_to(cr, x + step * (i - 0.2), y + height + bulge, x + step * (i - 0.8),
                       y + height + bulge, x + step * (i - 1), y + height);
    cairo_curve_to(cr, x - height * 0.45, y + height, x - height * 0.45, y, x, y);
    cairo_close_path(cr);
}

void paintFurBand(const Pen& pen, double x, double y, double width, double height) {
    furBandPath(pen.cr, x, y, width, height);
    pen.paint(Fill::vertical(y - height * 0.2, y + height * 1.2, palette::kSnow, 0.12));
}

void drawPompom(const Pen& pen, double cx, double cy, double radius, const Rgba& colour) {
    cairo_t* cr = pen.cr;
    // A ring of small bumps reads as fluff rather than a hard ball.
    constexpr int kBumps = 9;
    constexpr double kPi = 3.14159265358979323846;
    cairo_new_sub_path(cr);
    // Step 0 only sets the starting point, so ten steps give nine bumps and the last one ends
    // where the first began. The control points lie outside the radius on both sides of the middle
    // angle, which pushes the curve outwards.
    for (int i = 0; i <= kBumps; ++i) {
        const double a = i * 2 * kPi / kBumps;
        const double mid = a - kPi / kBumps;
        const double x = cx + radius * std::cos(a);
        const double y = cy + radius * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_curve_to(cr, cx + radius * 1.18 * std::cos(mid - 0.2),
                           cy + radius * 1.18 * std::sin(mid - 0.2),
                           cx + radius * 1.18 * std::cos(mid + 0.2),
                           cy + radius * 1.18 * std::sin(mid + 0.2), x, y);
    }
    cairo_close_path(cr);
    pen.paint(roundShade(cx, cy, radius, colour));
}

void drawShine(cairo_t* cr, double cx, double cy, double rx, double ry, double degrees) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    // With y down a positive angle turns clockwise, so a tall gleam at 28 degrees leans to the
    // right.
    cairo_rotate(cr, degrees * 3.14159265358979323846 / 180.0);
    ellipsePath(cr, 0, 0, rx, ry);
    fillPath(cr, withAlpha(palette::kWhite, 0.7));
}

void drawRibs(cairo_t* cr, double x, double y, double width, double height, double spacing,
              const Rgba& colour) {
    SavedState state(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    // Half a spacing is left before the first rib: a band 40 wide with spacing 10 gets ribs at 5,
    // 15, 25 and 35 from its left edge. The spacing must be positive for the loop to end.
    for (double at = x + spacing / 2; at < x + width; at += spacing) {
        cairo_move_to(cr, at, y + height * 0.18);
        cairo_line_to(cr, at, y + height * 0.82);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, spacing * 0.28, colour);
}

void drawShiningStar(const Pen& pen, double cx, double cy, double radius, const Rgba& colour) {
    softStarPath(pen.cr, cx, cy, radius, radius * 0.5, 5);
    pen.paint(Fill::radial(cx - radius * 0.2, cy - radius * 0.3, radius * 1.2,
                           {{0.0, lighter(colour, 0.6)}, {1.0, colour}}));
    softStarPath(pen.cr, cx - radius * 0.12, cy - radius * 0.12, radius * 0.35, radius * 0.16, 5);
    fillPath(pen.cr, withAlpha(palette::kWhite, 0.5));
}

void drawJingleBell(const Pen& pen, double cx, double top, double radius) {
    cairo_t* cr = pen.cr;
    // The given top is the bell's upper edge, so a top of 26 with radius 11 puts the centre at 37.
    const double cy = top + radius;
    circlePath(cr, cx, cy, radius);
    pen.paint(roundShade(cx, cy, radius, palette::kGold));
    cairo_move_to(cr, cx - radius * 0.7, cy + radius * 0.05);
    cairo_line_to(cr, cx + radius * 0.7, cy + radius * 0.05);
    pen.outline(0.6);
    circlePath(cr, cx, cy + radius * 0.45, radius * 0.16);
    fillPath(cr, palette::kOutline);
    drawShine(cr, cx - radius * 0.38, cy - radius * 0.4, radius * 0.22, radius * 0.13);
}

}  // namespace content::scenes::pet
