/*
 * Paints the fruit foods with cairo in fixed pixel coordinates. The width and height passed in are
 * ignored, so a new width in the food table also needs new coordinates here. Parts are painted
 * from back to front: stems and leaves usually come first so that the body covers their ends, and
 * the gloss comes last.
 */
#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p001/FoodKit.h"
#include "scenes/p001/Foods.h"

namespace content::scenes::p001 {

using namespace drawing;

namespace {

const Rgba kLeafGreen = rgb(0x4cbf4f);
const Rgba kStem = rgb(0x7a4a26);

// Strokes the same curve twice, 6.5 wide and then 3 wide in brown, which leaves a rim of 1.75 on
// each side.
void stem(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1 - 1, (y0 + y1) / 2, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 6.5);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1 - 1, (y0 + y1) / 2, x1, y1);
    outlinePath(cr, 3, kStem);
}

// A strawberry hanging from its green top at (x, y), `size` long, tipped by `degrees`.
void strawberry(cairo_t* cr, double x, double y, double size, double degrees) {
    SavedState state(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * kPi / 180);
    const double s = size;
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, s * 0.75, -s * 0.12, s * 0.72, s * 0.6, 0, s * 1.05);
    cairo_curve_to(cr, -s * 0.72, s * 0.6, -s * 0.75, -s * 0.12, 0, 0);
    cairo_close_path(cr);
    cairo_matrix_t turned;
    // Cairo has already fixed the path's points, so resetting the matrix does not move the berry.
    // It only places the gradient in picture coordinates, which keeps the light on the upper left
    // however far the berry is tipped. This holds as long as the caller has set no transform of
    // its own.
    cairo_get_matrix(cr, &turned);
    cairo_identity_matrix(cr);
    fillAndOutline(
        cr,
        Fill::radial(x - s * 0.2, y + s * 0.2, s * 1.1, {{0, rgb(0xff6b6b)}, {1, rgb(0xd81e35)}}),
        kFoodLine);
    // The seeds, leaves and gloss below are given in the berry's own tipped coordinates again.
    cairo_set_matrix(cr, &turned);
    for (int row = 0; row < 3; ++row)
        for (int i = -2; i <= 2; ++i) {
            // The rows move down by 0.22 of the size while the seeds draw closer together to
            // follow the taper. At size 38 the spacing falls from about 6.1 in the first row to
            // 3.4 in the last, which also loses its two outer seeds.
            const double along = s * (0.25 + row * 0.22);
            const double across = i * s * (0.16 - row * 0.035);
            if (std::abs(i) == 2 && row == 2)
                continue;
            ellipsePath(cr, across, along, 1.4, 2);
            fillPath(cr, rgb(0xffe68a));
        }
    for (const double a : {15.0, 60.0, 120.0, 165.0})
        drawLeaf(cr, 0, 1, s * 0.36, s * 0.12, a, kLeafGreen);
    drawGloss(cr, -s * 0.25, s * 0.25, s * 0.1, s * 0.06, -60);
}

}  // namespace

void drawApple(cairo_t* cr, double, double) {
    // The stem's foot is the point where the body's outline starts, in the dip at the top, so the
    // two meet.
    stem(cr, 36, 18, 39, 5);
    drawLeaf(cr, 39, 9, 20, 7, -20, kLeafGreen);
    cairo_move_to(cr, 36, 18);
    cairo_curve_to(cr, 46, 9, 67, 11, 67, 32);
    cairo_curve_to(cr, 67, 48, 53, 57, 44, 55.5);
    cairo_curve_to(cr, 40, 54.5, 32, 54.5, 28, 55.5);
    cairo_curve_to(cr, 19, 57, 5, 48, 5, 32);
    cairo_curve_to(cr, 5, 11, 26, 9, 36, 18);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::radial(26, 26, 46, {{0, rgb(0xff7a6e)}, {1, rgb(0xd11f2c)}}),
                   kFoodLine);
    drawGloss(cr, 19, 27, 6, 9, 20);
}

// The outer berries tip by 28 degrees so that their points swing outwards; the larger upright one
// comes last and overlaps both.
void drawStrawberries(cairo_t* cr, double, double) {
    strawberry(cr, 26, 10, 30, 28);
    strawberry(cr, 68, 10, 30, -28);
    strawberry(cr, 49, 16, 38, 0);
}

void drawPear(cairo_t* cr, double, double) {
    stem(cr, 42, 27, 46, 9);
    drawLeaf(cr, 45, 15, 24, 8, -25, kLeafGreen);
    cairo_move_to(cr, 42, 26);
    cairo_curve_to(cr, 54, 26, 56, 44, 60, 54);
    cairo_curve_to(cr, 80, 68, 78, 110, 42, 110);
    cairo_curve_to(cr, 6, 110, 4, 68, 24, 54);
    cairo_curve_to(cr, 28, 44, 30, 26, 42, 26);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::radial(32, 64, 70, {{0, rgb(0xe4f27a)}, {1, rgb(0x8fbf2e)}}),
                   kFoodLine);
    // The blush fades to nothing at radius 12, the circle's own radius, so no edge shows.
    circlePath(cr, 58, 86, 12);
    fillPath(cr,
             Fill::radial(58, 86, 12,
                          {{0, withAlpha(rgb(0xff8a5c), 0.45)}, {1, withAlpha(rgb(0xff8a5c), 0)}}));
    drawGloss(cr, 26, 74, 5, 10, 15);
}

void drawPineapple(cairo_t* cr, double, double) {
    const double cx = 42;
    // Ordered from the outer, shorter leaves to the tall middle ones, which therefore lie in
    // front.
    const struct {
        double degrees, length;
    } crown[] = {{-150, 28}, {-30, 28}, {-125, 38}, {-55, 38}, {-100, 46}, {-80, 46}};
    for (const auto& leaf : crown)
        drawLeaf(cr, cx, 58, leaf.length, 7, leaf.degrees, palette::kPine);
    // Used for the fill and again for the clip, so the pattern ends exactly at the body's edge.
    // The ellipse starts at y = 52 and hides the leaves' feet at y = 58.
    auto body = [&] { ellipsePath(cr, cx, 86, 30, 34); };
    body();
    fillAndOutline(cr, Fill::radial(32, 74, 52, {{0, rgb(0xffd95a)}, {1, rgb(0xe29a1f)}}),
                   kFoodLine);
    {
        SavedState state(cr);
        body();
        cairo_clip(cr);
        // Each step adds one line in either diagonal direction. They run from y = 50 to 122, just
        // past the body at both ends, and the clip trims them.
        for (double d = -80; d < 120; d += 13) {
            cairo_move_to(cr, d, 50);
            cairo_line_to(cr, d + 72, 122);
            cairo_move_to(cr, d + 72, 50);
            cairo_line_to(cr, d, 122);
        }
        outlinePath(cr, 1.8, withAlpha(rgb(0xa8621a), 0.8));
        // Every other row is shifted by half a step: y = 56 starts at x = 6, y = 69 at 12.5, and y
        // = 82 at 6 again.
        for (double y = 56; y < 122; y += 13)
            for (double x = 4 + std::fmod(y, 26.0) / 2; x < 84; x += 13)
                drawDot(cr, x, y + 6.5, 1.6, rgb(0x8a4e14));
    }
    drawGloss(cr, 26, 74, 5, 10, 15, 0.45);
}

}  // namespace content::scenes::p001
