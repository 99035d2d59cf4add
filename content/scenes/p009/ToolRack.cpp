/*
 * Paints the bath tools' rack as one picture, working in picture pixels with y down while the
 * rack's measures are in layout units with y up. Two small converters bridge the spaces, and the
 * drawing function stacks its parts from back to front: ground shadow, back boards, posts,
 * shelves, duck, snowy roof. Each later part covers the edges of earlier ones, so the order
 * matters.
 */
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kWood = rgb(0xd08e58);
const Rgba kDarkWood = rgb(0x8a4a2a);
const Rgba kBackBoard = rgb(0xe9b98a);
constexpr double kPost = 24;
constexpr double kLeft = kRackPictureLeft;
constexpr double kRight = kRackPictureRight;
constexpr double kBottom = kRackPictureBottom;
constexpr double kTop = kRackPictureTop;
// The casts drop any fraction, so the picture's edges need to lie a whole number of units apart to
// keep its full size.
constexpr int kWidth = static_cast<int>(kRight - kLeft);
constexpr int kHeight = static_cast<int>(kTop - kBottom);

// Picture pixels from layout units.
double px(double x) {
    return x - kLeft;
}
// Flips the axis: the picture's top edge becomes 0, and lower layout heights become larger pixel
// values.
double py(double y) {
    return kTop - y;
}

// A rubber duck keeping the shower wand company.
void drawDuck(cairo_t* cr, double cx, double bottom) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 30, bottom - 22);
    cairo_curve_to(cr, cx - 34, bottom - 4, cx - 20, bottom, cx, bottom);
    cairo_curve_to(cr, cx + 24, bottom, cx + 34, bottom - 10, cx + 32, bottom - 30);
    cairo_curve_to(cr, cx + 20, bottom - 24, cx + 6, bottom - 26, cx - 4, bottom - 30);
    cairo_curve_to(cr, cx - 16, bottom - 34, cx - 24, bottom - 30, cx - 30, bottom - 22);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(bottom - 34, bottom, palette::kYellow, 0.2), 4);
    circlePath(cr, cx - 12, bottom - 42, 15);
    fillAndOutline(cr, Fill::vertical(bottom - 57, bottom - 27, palette::kYellow, 0.15), 4);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - 26, bottom - 44);
    cairo_curve_to(cr, cx - 38, bottom - 46, cx - 42, bottom - 38, cx - 36, bottom - 34);
    cairo_curve_to(cr, cx - 32, bottom - 32, cx - 28, bottom - 34, cx - 24, bottom - 36);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kOrange, 3.5);
    circlePath(cr, cx - 15, bottom - 46, 3);
    fillPath(cr, palette::kOutline);
}

void drawRack(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    ellipsePath(cr, kWidth / 2.0, py(kRackBottom), kWidth / 2.0 - 4, 12);
    fillPath(cr, Fill::radial(
                     kWidth / 2.0, py(kRackBottom), kWidth / 2.0,
                     {{0, withAlpha(palette::kNight, 0.28)}, {1, withAlpha(palette::kNight, 0)}}));
    // The back boards, so the tools stand out against warm wood.
    const double inLeft = px(kRackLeft) + kPost / 2;
    const double inRight = px(kRackRight) - kPost / 2;
    cairo_rectangle(cr, inLeft, py(kRackTop), inRight - inLeft, py(kShelfTops[0]) - py(kRackTop));
    fillAndOutline(cr, Fill::vertical(py(kRackTop), py(kShelfTops[0]), kBackBoard, 0.12), 4);
    // Plank seams come every 52 pixels, stopping at least 10 short of the right post so that no
    // sliver of a plank is left. One stroke below draws them all.
    for (double x = inLeft + 52; x < inRight - 10; x += 52) {
        cairo_move_to(cr, x, py(kRackTop) + 4);
        cairo_line_to(cr, x, py(kShelfTops[0]) - 4);
    }
    outlinePath(cr, 3, withAlpha(kDarkWood, 0.35));
    for (double x : {px(kRackLeft), px(kRackRight)}) {
        // Starting 6 higher and adding 6 to the height keeps the post's foot exactly on the rack's
        // bottom.
        roundedRectPath(cr, x - kPost / 2, py(kRackTop) - 6, kPost,
                        py(kRackBottom) - py(kRackTop) + 6, 6);
        fillAndOutline(cr, Fill::linear(x - kPost / 2, 0, x + kPost / 2, 0,
                                        {{0, lighter(kWood, 0.2)}, {1, darker(kWood, 0.12)}}));
    }
    for (double top : kShelfTops) {
        // The shape is a function because it is needed twice, for the shadow and then for the
        // board over it.
        auto board = [&](cairo_t* c) {
            roundedRectPath(c, 4, py(top), kWidth - 8, kShelfThickness, 6);
        };
        dropShadow(canvas, board, {0, 5, 5});
        board(cr);
        fillAndOutline(cr, Fill::vertical(py(top), py(top) + kShelfThickness, kWood, 0.2));
        roundedRectPath(cr, 12, py(top) + 4, kWidth - 24, 4, 2);
        fillPath(cr, withAlpha(palette::kWhite, 0.35));
    }
    drawDuck(cr, px(kRackRight - 58), py(kShelfTops[1]));
    // The top board, with snow piled on it.
    const double roof = py(kRackTop);
    roundedRectPath(cr, 0, roof - 4, kWidth, 20, 8);
    fillAndOutline(cr, Fill::vertical(roof - 4, roof + 16, kDarkWood, 0.15));
    // The snow's outline runs along the humps to the right, then back along a wavy underside. The
    // humps up to x 290 are fixed while the right end follows the picture's width, so a much
    // narrower rack would fold the outline over itself.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 2, roof - 2);
    cairo_curve_to(cr, 4, roof - 20, 40, roof - 24, 80, roof - 18);
    cairo_curve_to(cr, 130, roof - 26, 200, roof - 22, 250, roof - 18);
    cairo_curve_to(cr, 290, roof - 24, kWidth - 2, roof - 20, kWidth - 2, roof - 2);
    cairo_curve_to(cr, kWidth - 30, roof + 6, kWidth - 40, roof - 4, kWidth - 60, roof + 2);
    cairo_curve_to(cr, 200, roof + 4, 120, roof - 2, 60, roof + 4);
    cairo_curve_to(cr, 30, roof + 8, 6, roof + 6, 2, roof - 2);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(roof - 24, roof + 8, palette::kSnow, 0.1), 4);
}

}  // namespace

Picture toolRackPicture() {
    return {kRackPath, kWidth, kHeight, drawRack};
}

}  // namespace content::scenes::p009
