/*
 * Paints the savoury foods from plain shapes, again in fixed coordinates that take no notice of
 * the size passed in. Overlap does most of the work: each dish is built from the back forwards,
 * and later layers hide the unfinished edges of earlier ones. Where a shape is needed more than
 * once, as a fill, a clip or an outline, a small lambda rebuilds its path. Clips sit in their own
 * blocks, so they do not cut what is drawn afterwards.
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

const Rgba kCheese = rgb(0xffd54a);
const Rgba kBread = rgb(0xf2c27a);

// A band with a wavy bottom edge from x0 to x1, as a closed sub-path.
void wavyBandPath(cairo_t* cr, double x0, double x1, double top, double bottom, double wave,
                  double waves) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, top);
    cairo_line_to(cr, x1, top);
    // Walks back from right to left a pixel at a time, so that closing the path adds the left
    // side. `bottom` is the middle of the wave, and x1 must be greater than x0, or the division
    // fails. From 6 to 94 with 4 waves, each wave is 22 wide.
    for (double x = x1; x >= x0; x -= 1)
        cairo_line_to(cr, x, bottom + wave * std::sin((x - x0) / (x1 - x0) * waves * 2 * kPi));
    cairo_close_path(cr);
}

}  // namespace

void drawCheese(cairo_t* cr, double, double) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    polygonPath(cr, {{6, 18}, {30, 7}, {97, 40}, {94, 45}});
    fillAndOutline(cr, Fill::vertical(7, 45, lighter(kCheese, 0.25), 0.1), kFoodLine);
    // The front shares its slanted upper edge with the top face drawn before it, and its fill
    // covers half of that line.
    auto front = [&] { polygonPath(cr, {{6, 18}, {94, 45}, {94, 50}, {6, 50}}); };
    front();
    fillPath(cr, Fill::vertical(18, 50, kCheese, 0.12));
    {
        // Clipping to the front keeps a hole that is moved or enlarged from spilling over the
        // edge.
        SavedState state(cr);
        front();
        cairo_clip(cr);
        const double holes[][3] = {{20, 36, 6}, {42, 44, 4.5}, {58, 40, 3.5}, {10, 24, 3}};
        for (const auto& hole : holes) {
            ellipsePath(cr, hole[0], hole[1], hole[2], hole[2] * 0.85);
            fillAndOutline(cr, darker(kCheese, 0.22), 1.5, darker(kCheese, 0.4));
        }
    }
    // Outlined only now, so that the line lies over the fill and the holes and runs unbroken.
    front();
    outlinePath(cr, kFoodLine);
    ellipsePath(cr, 40, 20, 5, 2.5);
    fillAndOutline(cr, darker(kCheese, 0.15), 1.5, darker(kCheese, 0.4));
}

void drawPizzaSlice(cairo_t* cr, double, double) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The base shows as a thin rim, because the cheese on top is slightly smaller.
    polygonPath(cr, {{6, 58}, {92, 9}, {100, 61}});
    fillAndOutline(cr, rgb(0xe8a653), kFoodLine);
    // The two curves are drips. The larger one reaches about y = 62, below the base's edge there,
    // so it visibly hangs over.
    auto cheese = [&] {
        cairo_move_to(cr, 6, 56);
        cairo_line_to(cr, 92, 8);
        cairo_line_to(cr, 99, 57);
        cairo_line_to(cr, 62, 57);
        cairo_curve_to(cr, 60, 64, 54, 64, 53, 57);
        cairo_line_to(cr, 34, 57);
        cairo_curve_to(cr, 33, 61, 28, 61, 27, 57);
        cairo_close_path(cr);
    };
    cheese();
    fillAndOutline(cr, Fill::vertical(8, 60, kCheese, 0.15), kDetailLine);
    const double slices[][3] = {{62, 38, 7}, {82, 46, 6}, {40, 48, 5}, {80, 24, 5}};
    for (const auto& slice : slices) {
        circlePath(cr, slice[0], slice[1], slice[2]);
        // The gradient's centre sits 2 up and to the left of the slice's, which lights it from
        // that side.
        fillAndOutline(cr,
                       Fill::radial(slice[0] - 2, slice[1] - 2, slice[2] * 1.3,
                                    {{0, rgb(0xf0605a)}, {1, rgb(0xb8292e)}}),
                       1.6);
    }
    drawLeaf(cr, 66, 50, 10, 4, -40, palette::kGreen);
    // The thick crust comes last and hides the right-hand edges of the base and the cheese.
    capsulePath(cr, 93, 11, 100, 55, 7.5);
    fillAndOutline(cr, Fill::linear(88, 0, 108, 0, {{0, rgb(0xf5c27a)}, {1, rgb(0xc8823a)}}),
                   kFoodLine);
}

void drawBurger(cairo_t* cr, double, double) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The toothpick with its flag, stuck through the middle.
    cairo_move_to(cr, 52, 40);
    // Stroked wide and dark, then narrow and light, so a rim of 1.5 remains on both sides.
    cairo_line_to(cr, 52, 5);
    outlinePath(cr, 5.5);
    cairo_move_to(cr, 52, 40);
    cairo_line_to(cr, 52, 5);
    outlinePath(cr, 2.5, rgb(0xf3d9a8));
    polygonPath(cr, {{53, 4}, {72, 9}, {53, 15}});
    fillAndOutline(cr, palette::kRed, kDetailLine);
    // From here the layers go from the bottom bun upwards, and each new one covers the top of the
    // layer below. Changing the order would bring the hidden straight edges to the front.
    roundedRectPath(cr, 8, 70, 84, 16, 6);
    fillAndOutline(cr, Fill::vertical(70, 86, kBread, 0.2), kFoodLine);
    wavyBandPath(cr, 6, 94, 60, 71, 2, 4);
    fillAndOutline(cr, rgb(0xff9fa8), kDetailLine);
    // Cheese with a corner hanging down at the right.
    polygonPath(cr, {{8, 55}, {92, 55}, {96, 70}, {84, 63}, {8, 63}});
    fillAndOutline(cr, kCheese, kDetailLine);
    // Two tomato slices side by side, from 12 to 48 and from 52 to 88.
    for (const double x : {12.0, 52.0}) {
        roundedRectPath(cr, x, 49, 36, 9, 4.5);
        fillAndOutline(cr, Fill::vertical(49, 58, palette::kRed, 0.2), kDetailLine);
    }
    // The lettuce's straight top at y = 42 disappears behind the upper bun, which reaches down to
    // 46.
    wavyBandPath(cr, 3, 97, 42, 51, 3, 6);
    fillAndOutline(cr, Fill::vertical(42, 53, palette::kGreen, 0.15), kDetailLine);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 8, 46);
    cairo_curve_to(cr, 6, 26, 20, 18, 50, 18);
    cairo_curve_to(cr, 80, 18, 94, 26, 92, 46);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(18, 46, kBread, 0.2), kFoodLine);
    // The bun has just covered the toothpick, so its part from the bun's top down to y = 40 is
    // drawn again, this time without the dark rim.
    cairo_move_to(cr, 52, 18);
    cairo_line_to(cr, 52, 40);
    outlinePath(cr, 2.5, rgb(0xf3d9a8));
    // The remainder varies the height of the seeds without random numbers: the four land at y =
    // 30, 30, 31 and 34.
    for (const double x : {30.0, 44.0, 66.0, 76.0})
        drawDot(cr, x, 28 + std::fmod(x, 7.0), 1.5, rgb(0xfff1cf));
}

void drawNoodles(cairo_t* cr, double, double) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The chopsticks stand behind everything else; their lower ends at y = 66 vanish under the
    // heap and the bowl. The second is 11 further right and its tip 4.4 lower.
    for (const double dx : {0.0, 11.0}) {
        cairo_move_to(cr, 48 + dx, 66);
        cairo_line_to(cr, 92 + dx, 8 + dx * 0.4);
        outlinePath(cr, 8.5);
        cairo_move_to(cr, 48 + dx, 66);
        cairo_line_to(cr, 92 + dx, 8 + dx * 0.4);
        outlinePath(cr, 5, rgb(0xd9a066));
    }
    ellipsePath(cr, 55, 66, 48, 10);
    fillAndOutline(cr, rgb(0xe59a4a), kFoodLine);
    // A heap of noodles in waves.
    auto heap = [&] { ellipsePath(cr, 55, 62, 40, 16); };
    heap();
    fillAndOutline(cr, rgb(0xffe07a), kDetailLine);
    {
        SavedState state(cr);
        heap();
        cairo_clip(cr);
        // Adding y to the phase shifts each strand against the next, so they do not run in
        // parallel. The strands go from x = 12 to 98, wider than the heap, and the clip cuts them
        // off.
        for (double y = 50; y < 80; y += 5) {
            cairo_move_to(cr, 12, y);
            for (double x = 12; x < 100; x += 2)
                cairo_line_to(cr, x, y + 2.2 * std::sin(x / 5 + y));
        }
        outlinePath(cr, 1.6, rgb(0xe6b23a));
    }
    // Half an egg and slices of spring onion.
    ellipsePath(cr, 36, 58, 11, 8);
    fillAndOutline(cr, palette::kWhite, kDetailLine);
    circlePath(cr, 36, 58, 5);
    fillPath(cr, rgb(0xffb51e));
    // The remainder again scatters the heights, here to y = 58, 60 and 57.
    for (const double x : {62.0, 74.0, 56.0}) {
        circlePath(cr, x, 56 + std::fmod(x, 5.0), 3.2);
        fillAndOutline(cr, palette::kGreen, 1.4);
    }
    // The bowl's upper edge sags to y = 75 in the middle, close to the front of the ellipse at 76,
    // so the filling seems to sit inside.
    auto bowl = [&] {
        cairo_move_to(cr, 6, 66);
        cairo_curve_to(cr, 30, 78, 80, 78, 104, 66);
        cairo_curve_to(cr, 104, 92, 84, 110, 55, 110);
        cairo_curve_to(cr, 26, 110, 6, 92, 6, 66);
        cairo_close_path(cr);
    };
    // The foot goes down before the bowl, whose lowest point at y = 110 covers the foot's upper
    // edge.
    roundedRectPath(cr, 36, 104, 38, 12, 4);
    fillAndOutline(cr, darker(palette::kBlue, 0.15), kFoodLine);
    bowl();
    fillAndOutline(cr, Fill::vertical(66, 110, palette::kBlue, 0.2), kFoodLine);
    {
        SavedState state(cr);
        bowl();
        cairo_clip(cr);
        // Separate arcs 12 wide with gaps of 4, gathered into one path and stroked together.
        for (double x = 14; x < 100; x += 16) {
            cairo_move_to(cr, x, 90);
            cairo_curve_to(cr, x + 4, 84, x + 8, 84, x + 12, 90);
        }
        outlinePath(cr, 2.4, withAlpha(palette::kWhite, 0.9));
    }
    drawGloss(cr, 24, 84, 4, 8, 30, 0.45);
}

}  // namespace content::scenes::p001
