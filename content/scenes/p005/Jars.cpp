/*
 * Draws the three pictures of the candy jars' page: a jar, its lid and a wrapped candy. Each
 * function returns a path, a size and a captureless lambda that paints in the picture's own
 * pixels, y down, and jarPictures gathers them. Shapes are painted from back to front, so later
 * ones hide the seams of earlier ones. Sizes come from the geometry header, but many offsets are
 * fixed numbers chosen for those sizes, so check them when a size changes.
 */
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p005/JarsGeometry.h"
#include "scenes/p005/JarsScreens.h"

namespace content::scenes::p005 {

namespace {

using namespace drawing;
using pictures::Look;

const Rgba kGlass = rgb(0xbfe4f2);

// Frosted glass, thick enough that the candy under it cannot be seen: the jar stands on its
// mouth, its round shoulders up.
pictures::Picture jar() {
    return {kJarPath, kJarWidth, kJarHeight, [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                const double w = kJarWidth, h = kJarHeight;
                // The outline climbs the left side, bends in at the shoulder to a flat top from x
                // 34 to 116, and comes down the right. The right curve's control points are the
                // left's mirrored and taken in reverse order, which keeps the jar symmetrical.
                cairo_move_to(cr, 10, h - 6);
                cairo_line_to(cr, 10, 60);
                cairo_curve_to(cr, 10, 30, 30, 22, 34, 14);
                cairo_line_to(cr, w - 34, 14);
                cairo_curve_to(cr, w - 30, 22, w - 10, 30, w - 10, 60);
                cairo_line_to(cr, w - 10, h - 6);
                cairo_close_path(cr);
                fillAndOutline(cr,
                               Fill::linear(10, 0, w - 10, 0,
                                            {{0, withAlpha(darker(kGlass, 0.15), 0.97)},
                                             {0.35, withAlpha(lighter(kGlass, 0.4), 0.97)},
                                             {1, withAlpha(darker(kGlass, 0.25), 0.97)}}),
                               4);
                // The rim of the mouth, on the table.
                roundedRectPath(cr, 4, h - 22, w - 8, 18, 8);
                fillAndOutline(cr, lighter(kGlass, 0.2), 3);
                // Highlights down the glass.
                roundedRectPath(cr, 26, 48, 12, h - 90, 6);
                fillPath(cr, withAlpha(palette::kWhite, 0.75));
                roundedRectPath(cr, 44, 60, 6, h - 120, 3);
                fillPath(cr, withAlpha(palette::kWhite, 0.55));
                // A paper label with a candy drawn on.
                roundedRectPath(cr, w / 2 - 30, h / 2 - 8, 60, 44, 8);
                // The label spans x 45 to 105 and y 87 to 131, over the lower part of the thin
                // highlight, so it must come after it. Its middle is y 109, which is h / 2 + 14,
                // where the candy is centred.
                fillAndOutline(cr, rgb(0xfff3d6), 3);
                circlePath(cr, w / 2, h / 2 + 14, 10);
                fillAndOutline(cr, palette::kRed, 2);
            }};
}

// The jar's lid, a red cap with a knob, sitting on the jar's top.
pictures::Picture lid() {
    return {kLidPath, kLidWidth, kLidHeight, [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                const double w = kLidWidth;
                roundedRectPath(cr, 6, 16, w - 12, 22, 8);
                fillAndOutline(cr, Fill::vertical(16, 38, palette::kRed, 0.3), 3);
                // The knob reaches down to y 21, past the cap's top at 16, so painting it second
                // makes it sit on the cap without a gap.
                ellipsePath(cr, w / 2, 12, 16, 9);
                fillAndOutline(cr, palette::kGold, 3);
            }};
}

// A round sweet in twisted wrapper ends.
pictures::Picture candy() {
    return {kCandyPath, kCandyWidth, kCandyHeight, [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                const double cx = kCandyWidth / 2.0, cy = kCandyHeight / 2.0;
                for (int side : {-1, 1}) {
                    // The wrapper's inner point lies 14 from the centre, under the sweet's radius
                    // of 20, so the circle painted next hides where the ends meet it. The outer
                    // corners reach x 4 and 86, inside the 90 wide picture.
                    cairo_move_to(cr, cx + side * 14, cy);
                    cairo_line_to(cr, cx + side * 41, cy - 18);
                    cairo_line_to(cr, cx + side * 36, cy);
                    cairo_line_to(cr, cx + side * 41, cy + 18);
                    cairo_close_path(cr);
                    fillAndOutline(cr, palette::kPink, 3);
                }
                circlePath(cr, cx, cy, 20);
                fillAndOutline(cr,
                               Fill::radial(cx - 6, cy - 6, 24,
                                            {{0, lighter(palette::kRed, 0.5)}, {1, palette::kRed}}),
                               3);
                for (int i = -1; i <= 1; ++i) {
                    // Each stripe leans 12 to the right on its way down, and the three are 10
                    // apart.
                    cairo_move_to(cr, cx + i * 10 - 6, cy - 16);
                    cairo_line_to(cr, cx + i * 10 + 6, cy + 16);
                }
                outlinePath(cr, 4, withAlpha(palette::kWhite, 0.8));
            }};
}

}  // namespace

std::vector<pictures::Picture> jarPictures() {
    return {jar(), lid(), candy()};
}

}  // namespace content::scenes::p005
