/*
 * Draws the shower wand: a hose, a pipe with a ridged grip, and a bell-shaped rose with holes in
 * its face. The parts are painted in that order so that each covers the end of the one before. The
 * pipe, grip and hose hang on one centre line, while the rose reaches from that line to the
 * picture's anchor, so moving the anchor reshapes the bell.
 */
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

const Rgba kRose = rgb(0x3a8ee6);
const Rgba kHandle = rgb(0xffd23f);
const Rgba kHose = rgb(0x43c45a);
// The rose's face, on the picture's anchor (pixels, y down).
constexpr double kFaceX = kSprinklerWidth * kSprinklerAnchorX;
// The anchor counts from the bottom and these pixels from the top, hence the flip: an anchor of
// 0.25 would put the face three quarters of the way down.
constexpr double kFaceY = kSprinklerHeight * (1 - kSprinklerAnchorY);
constexpr double kFaceRadius = 36;
constexpr double kPipeY = 44;

void drawWand(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = kSprinklerWidth;
    // The hose curling away from the handle's end.
    cairo_move_to(cr, w - 30, kPipeY);
    cairo_curve_to(cr, w - 10, kPipeY + 2, w - 12, kPipeY + 38, w - 30, kPipeY + 44);
    cairo_curve_to(cr, w - 44, kPipeY + 48, w - 56, kPipeY + 50, w - 66, kPipeY + 50);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The hose is stroked twice along the same curve: first wider, in the outline's colour, then
    // 16 wide in green, which leaves a rim of kOutlineWidth on each side.
    outlinePath(cr, 16 + 2 * kOutlineWidth);
    // These points must stay equal to the ones above, or the green slips off its outline.
    cairo_move_to(cr, w - 30, kPipeY);
    cairo_curve_to(cr, w - 10, kPipeY + 2, w - 12, kPipeY + 38, w - 30, kPipeY + 44);
    cairo_curve_to(cr, w - 44, kPipeY + 48, w - 56, kPipeY + 50, w - 66, kPipeY + 50);
    outlinePath(cr, 16, kHose);
    // The pipe from the rose to the grip, and the grip.
    auto pipe = [&](cairo_t* c) {
        roundedRectPath(c, kFaceX - 6, kPipeY - 9, w - kFaceX - 30, 18, 9);
    };
    dropShadow(canvas, pipe, {0, 4, 4});
    pipe(cr);
    fillAndOutline(cr, Fill::vertical(kPipeY - 9, kPipeY + 9, rgb(0xc9d6e8), 0.3));
    // The grip ends at w - 30, where the hose begins, and covers the pipe's end at w - 36.
    roundedRectPath(cr, w - 118, kPipeY - 16, 88, 32, 16);
    fillAndOutline(cr, Fill::vertical(kPipeY - 16, kPipeY + 16, kHandle, 0.25));
    // Gives five ridges, from w - 100 to w - 44; the next step, w - 30, is past the limit.
    for (double x = w - 100; x < w - 40; x += 14) {
        cairo_move_to(cr, x, kPipeY - 9);
        cairo_line_to(cr, x, kPipeY + 9);
    }
    outlinePath(cr, 3, withAlpha(darker(kHandle, 0.4), 0.8));
    // The rose: a bell widening down to its face of holes.
    cairo_new_sub_path(cr);
    // The bell's top is slightly taller than the pipe, reaching 12 above the centre line against
    // 9, so it covers the pipe's end before flaring to 72 pixels across.
    cairo_move_to(cr, kFaceX - 14, kPipeY - 12);
    cairo_line_to(cr, kFaceX + 14, kPipeY - 12);
    cairo_curve_to(cr, kFaceX + 16, kFaceY - 30, kFaceX + kFaceRadius, kFaceY - 20,
                   kFaceX + kFaceRadius, kFaceY);
    cairo_line_to(cr, kFaceX - kFaceRadius, kFaceY);
    cairo_curve_to(cr, kFaceX - kFaceRadius, kFaceY - 20, kFaceX - 16, kFaceY - 30, kFaceX - 14,
                   kPipeY - 12);
    cairo_close_path(cr);
    fillAndOutline(cr,
                   Fill::linear(kFaceX - kFaceRadius, 0, kFaceX + kFaceRadius, 0,
                                {{0, lighter(kRose, 0.4)}, {0.6, kRose}, {1, darker(kRose, 0.2)}}));
    // As wide as the bell's mouth and painted over its straight lower edge, so the rose appears to
    // end in a round plate.
    ellipsePath(cr, kFaceX, kFaceY, kFaceRadius, 9);
    fillAndOutline(cr, Fill::vertical(kFaceY - 9, kFaceY + 9, rgb(0xdff1ff), 0.2), 4.5);
    for (double dx : {-24.0, -12.0, 0.0, 12.0, 24.0}) {
        // The outer holes sit a pixel lower than the middle one. The last centres are 24 from the
        // middle, well within the radius of 36.
        circlePath(cr, kFaceX + dx, kFaceY + (dx == 0 ? 0 : 1), 2.6);
        fillPath(cr, kRose);
    }
    roundedRectPath(cr, kFaceX - 22, kFaceY - 26, 8, 18, 4);
    fillPath(cr, withAlpha(palette::kWhite, 0.55));
}

}  // namespace

Picture sprinklerPicture() {
    return {kSprinklerPath, kSprinklerWidth, kSprinklerHeight, drawWand};
}

}  // namespace content::scenes::p009
