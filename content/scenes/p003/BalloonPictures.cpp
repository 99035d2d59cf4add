/*
 * Paints the balloon game's string and its balloons, each one full and limp. balloonPictures lists
 * a path, a size and a draw callback per picture, so no drawing happens while the list is built.
 * The callbacks carry the balloon's colour into the shared painters, and both painters use the
 * same knot. Sizes come from the balloon geometry, which the physics shape reads too, so body and
 * picture agree as long as both keep to those constants.
 */
#include <cmath>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p003/BalloonGeometry.h"
#include "scenes/p003/BalloonScreens.h"

namespace content::scenes::p003 {

namespace {

using namespace drawing;
using pictures::Look;

// Balloon n takes entry n - 1, so the order here decides which number has which colour.
const Rgba kColours[kBalloonCount] = {
    palette::kRed,    palette::kBlue,   palette::kYellow, palette::kGreen,
    palette::kPurple, palette::kOrange, palette::kPink,   rgb(0x37c2c9),
};

// The knot under a balloon's body, pointing down to (cx, bottom); y down.
void drawKnot(cairo_t* cr, double cx, double bottom, double size, const Rgba& colour) {
    polygonPath(cr, {{cx, bottom - size}, {cx + size * 0.45, bottom}, {cx - size * 0.45, bottom}});
    fillAndOutline(cr, darker(colour, 0.1), 3);
}

void drawFull(Canvas& canvas, const Rgba& colour) {
    cairo_t* cr = canvas.cr();
    const double cx = kFullWidth / 2.0;
    // kBodyCentreY is measured up from the bottom edge, as balloonShape uses it, so it is flipped
    // here for y down.
    const double cy = kFullHeight - kBodyCentreY;
    const double bottom = kFullHeight - 3;
    // The base stays 3 above the edge to leave room for the outline, and the size gives up the
    // same 3, so the tip still lands kKnotHeight above the edge. Drawn first, the knot has its tip
    // covered wherever the body overlaps it.
    drawKnot(cr, cx, bottom, kKnotHeight - 3, colour);
    // Drawn inside the shape's ellipse, so the outline's outer edge is the body's edge.
    const double inset = kOutlineWidth / 2;
    ellipsePath(cr, cx, cy, kBodyRadiusX - inset, kBodyRadiusY - inset);
    fillAndOutline(
        cr, Fill::radial(cx - 18, cy - 24, kBodyRadiusY * 1.5,
                         {{0, lighter(colour, 0.45)}, {0.45, colour}, {1, darker(colour, 0.3)}}));
    // The shine, up on the left.
    cairo_save(cr);
    cairo_translate(cr, cx - 24, cy - 30);
    cairo_rotate(cr, -0.5);
    ellipsePath(cr, 0, 0, 9, 17);
    // Cairo keeps the path outside the saved state, so the tilted ellipse survives the restore and
    // can still be filled, while the small spot below is placed in plain picture pixels.
    cairo_restore(cr);
    fillPath(cr, withAlpha(palette::kWhite, 0.7));
    circlePath(cr, cx - 34, cy - 4, 4);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

// Wrinkled and sagging: a small lumpy body with creases.
void drawLimp(Canvas& canvas, const Rgba& colour) {
    cairo_t* cr = canvas.cr();
    const double cx = kLimpWidth / 2.0;
    const double bottom = kLimpHeight - 2;
    drawKnot(cr, cx, bottom, 9, colour);
    cairo_move_to(cr, cx - 4, bottom - 7);
    cairo_curve_to(cr, cx - 18, bottom - 10, cx - 17, 8, cx - 6, 5);
    cairo_curve_to(cr, cx - 1, 10, cx + 4, 2, cx + 11, 6);
    cairo_curve_to(cr, cx + 19, 12, cx + 14, bottom - 12, cx + 4, bottom - 7);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(4, bottom, colour, 0.3), 3);
    // Three creases 6 apart, each starting 2 lower and ending 1 higher than the last: from 12 to
    // 26, 14 to 25 and 16 to 24. They gather in one path and are stroked together.
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 7 + i * 6;
        cairo_move_to(cr, x, 12 + i * 2);
        cairo_curve_to(cr, x + 3, 17, x - 2, 21, x + 1, 26 - i);
    }
    outlinePath(cr, 1.8, darker(colour, 0.4));
}

void drawString(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kStringWidth / 2.0;
    cairo_move_to(cr, cx, 0);
    for (int i = 1; i <= 6; ++i)
        cairo_line_to(cr, cx + (i % 2 ? 1.3 : -1.3), kStringLength * i / 6.0);
    outlinePath(cr, 2.2, rgb(0x5a5070));
}

}  // namespace

std::vector<pictures::Picture> balloonPictures() {
    std::vector<pictures::Picture> all = {{kStringPath, kStringWidth, kStringLength,
                                           [](Canvas& canvas, Look) { drawString(canvas); }}};
    for (int n = 1; n <= kBalloonCount; ++n) {
        // Captured by value below, because this local is gone by the time a picture is drawn.
        const Rgba colour = kColours[n - 1];
        all.push_back({fullPath(n), kFullWidth, kFullHeight,
                       [colour](Canvas& canvas, Look) { drawFull(canvas, colour); }});
        all.push_back({limpPath(n), kLimpWidth, kLimpHeight,
                       [colour](Canvas& canvas, Look) { drawLimp(canvas, colour); }});
    }
    return all;
}

}  // namespace content::scenes::p003
