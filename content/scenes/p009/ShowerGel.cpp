/*
 * Draws the shower gel bottle in two states, at rest and squeezed, through one function with a
 * flag. The flag pinches the body's outline and adds the gel blob and squeeze marks; all else is
 * shared. Both pictures have the same size and the same spout position, so one can replace the
 * other without the bottle jumping.
 */
#include <tuple>

#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ToolPictures.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kBottle = rgb(0x5ec8f5);
const Rgba kCap = rgb(0xff7eb6);
const Rgba kGel = rgb(0x7fd6f5);
// Pixels from the top: the nozzle's tip, the cap and where the body starts.
constexpr double kTipY = kGelHeight / 2.0 - kGelNozzle;
// The body begins 4 pixels above this line and is painted after the cap, so it covers the cap's
// lower edge.
constexpr double kCapBottom = 56;

// The bottle's body, pinched at the waist when squeezed.
void body(cairo_t* c, bool squeezed) {
    const double w = kGelWidth;
    const double h = kGelHeight;
    // How far in from each side the waist curve's control points sit. At 6 they line up with the
    // curve's ends and the side is straight; at 22 the middle of the curve comes in to 0.25 * 6 +
    // 0.75 * 22 = 18, a dent of 12 pixels.
    const double waist = squeezed ? 22 : 6;
    cairo_new_sub_path(c);
    cairo_move_to(c, 22, kCapBottom - 4);
    cairo_line_to(c, w - 22, kCapBottom - 4);
    cairo_curve_to(c, w - 4, kCapBottom + 6, w - 4, kCapBottom + 30, w - 6, kCapBottom + 40);
    cairo_curve_to(c, w - waist, 118, w - waist, 128, w - 6, 146);
    cairo_curve_to(c, w - 4, h - 10, w - 12, h - 4, w - 26, h - 4);
    // From here the left side mirrors the right, each x being the width less its partner, so a
    // change to one side needs the same change on the other.
    cairo_line_to(c, 26, h - 4);
    cairo_curve_to(c, 12, h - 4, 4, h - 10, 6, 146);
    cairo_curve_to(c, waist, 128, waist, 118, 6, kCapBottom + 40);
    cairo_curve_to(c, 4, kCapBottom + 30, 4, kCapBottom + 6, 22, kCapBottom - 4);
    cairo_close_path(c);
}

void drawBottle(Canvas& canvas, bool squeezed) {
    cairo_t* cr = canvas.cr();
    const double w = kGelWidth;
    const double cx = w / 2;
    // The shadow is cast from the body's outline alone, with the same flag, so it is pinched along
    // with the bottle.
    dropShadow(canvas, [&](cairo_t* c) { body(c, squeezed); }, {0, 4, 4});
    // The flip cap and its little spout, the tip at the nozzle.
    roundedRectPath(cr, cx - 30, kTipY + 22, 60, kCapBottom - kTipY - 22, 10);
    fillAndOutline(cr, Fill::vertical(kTipY + 22, kCapBottom, kCap, 0.25));
    // The spout ends at kTipY + 28, 6 pixels into the cap, so the two join without a gap.
    roundedRectPath(cr, cx - 9, kTipY + 2, 18, 26, 6);
    fillAndOutline(cr, Fill::vertical(kTipY, kTipY + 28, kCap, 0.2), 4.5);
    body(cr, squeezed);
    fillAndOutline(
        cr, Fill::linear(6, 0, w - 6, 0,
                         {{0, lighter(kBottle, 0.45)}, {0.5, kBottle}, {1, darker(kBottle, 0.2)}}));
    // The label: a happy bubble face, so it reads as soap without words.
    roundedRectPath(cr, 18, 84, w - 36, 72, 16);
    fillAndOutline(cr, palette::kSnow, 4);
    for (const auto& [x, y, r] : {std::tuple{cx - 14.0, 126.0, 9.0}, {cx + 16.0, 110.0, 7.0}}) {
        // The bubbles go down before the face, whose circle of radius 20 covers most of them: the
        // left one ends up sticking out about 7 pixels and the right one about 3.
        circlePath(cr, x, y, r);
        fillAndOutline(cr, withAlpha(palette::kSky, 0.35), 3, palette::kBlue);
    }
    circlePath(cr, cx + 2, 118, 20);
    // The gradient's centre sits 6 pixels up and left of the face's, which makes the bubble look
    // lit from that side.
    fillAndOutline(cr, Fill::radial(cx - 4, 112, 22, {{0, palette::kWhite}, {1, palette::kIce}}),
                   3.5, palette::kBlue);
    // The face is centred on cx + 2, so the eyes fall 7 pixels to either side of it, right above
    // the corners of the smile.
    for (double ex : {cx - 5.0, cx + 9.0}) {
        circlePath(cr, ex, 116, 2.6);
        fillPath(cr, palette::kOutline);
    }
    cairo_move_to(cr, cx - 5, 124);
    cairo_curve_to(cr, cx - 1, 129, cx + 5, 129, cx + 9, 124);
    outlinePath(cr, 2.5);
    // The shine down the side.
    roundedRectPath(cr, 16, kCapBottom + 10, 9, 60, 4.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.55));
    if (squeezed) {
        // A blob of gel coming out of the spout.
        circlePath(cr, cx + 2, kTipY + 6, 9);
        fillAndOutline(cr,
                       Fill::radial(cx - 1, kTipY + 3, 10, {{0, lighter(kGel, 0.5)}, {1, kGel}}),
                       3.5, darker(kGel, 0.45));
        // Two short marks on each side, spreading outwards at the height of the pinched waist; all
        // four are stroked as one path.
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, cx + side * 44, 120);
            cairo_line_to(cr, cx + side * 52, 118);
            cairo_move_to(cr, cx + side * 44, 130);
            cairo_line_to(cr, cx + side * 52, 132);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outlinePath(cr, 3.5);
    }
}

}  // namespace

std::vector<Picture> showerGelPictures() {
    return {
        {kGelPath, kGelWidth, kGelHeight, [](Canvas& c, Look) { drawBottle(c, false); }},
        {kGelSqueezedPath, kGelWidth, kGelHeight, [](Canvas& c, Look) { drawBottle(c, true); }},
    };
}

}  // namespace content::scenes::p009
