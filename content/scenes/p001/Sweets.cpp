/*
 * Paints the sweets and the ribbon bow that two of them wear. Coordinates are fixed and the size
 * passed in is ignored, as the unnamed parameters show. The chocolate bar is laid out round its
 * own middle and tilted as a whole, while the lollipop's swirl is drawn too large and clipped to
 * its disc. The bow is added last, so that it lies over the stick.
 */
#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p001/FoodKit.h"
#include "scenes/p001/Foods.h"

namespace content::scenes::p001 {

using namespace drawing;

namespace {

// A ribbon bow tied at (x, y).
void bow(cairo_t* cr, double x, double y, double size, const Rgba& colour) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // `side` mirrors one loop and one tail about x, so both halves stay alike.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + side * size * 0.6, y - size * 0.7, x + side * size * 1.1,
                       y - size * 0.3, x + side * size, y + size * 0.25);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(y - size * 0.6, y + size * 0.3, colour), kDetailLine);
        polygonPath(cr, {{x, y},
                         {x + side * size * 0.35, y + size * 0.8},
                         {x + side * size * 0.65, y + size * 0.65}});
        fillAndOutline(cr, colour, kDetailLine);
    }
    // The knot covers the point where both loops and tails meet, so it has to follow them.
    circlePath(cr, x, y, size * 0.22);
    fillAndOutline(cr, darker(colour, 0.1), kDetailLine);
}

}  // namespace

void drawChocolateBar(cairo_t* cr, double, double) {
    SavedState state(cr);
    // After this the bar's coordinates are centred on (48, 22), and the small negative turn lifts
    // its right end.
    cairo_translate(cr, 48, 22);
    cairo_rotate(cr, -6 * kPi / 180);
    const Rgba chocolate = rgb(0x7b4527);
    // This darker slab is 21 high and the one on top 18, with the same upper edge, so 3 remain
    // visible below as the bar's thickness.
    roundedRectPath(cr, -42, -9, 84, 21, 4);
    fillAndOutline(cr, darker(chocolate, 0.25), kFoodLine);
    roundedRectPath(cr, -42, -9, 84, 18, 4);
    fillAndOutline(cr, Fill::vertical(-9, 9, chocolate, 0.15), kFoodLine);
    // The pieces start at x = -38, -28, -18 and -8; the last column ends at 0 and is partly
    // covered by the foil, which begins at -2.
    for (int i = 0; i < 4; ++i)
        for (int row = 0; row < 2; ++row) {
            roundedRectPath(cr, -38 + i * 10, -6 + row * 7.5, 8, 5.5, 1.5);
            fillPath(cr, lighter(chocolate, 0.15));
        }
    // The wrapper still covers the right half, torn back over a strip of gold foil.
    roundedRectPath(cr, -2, -11, 47, 25, 4);
    fillAndOutline(cr, Fill::vertical(-11, 14, palette::kGold, 0.25), kDetailLine);
    // The points alternating between x = 4 and 8 make the torn edge and leave 6 to 10 of the foil
    // in view.
    polygonPath(
        cr, {{8, -11}, {45, -11}, {45, 14}, {8, 14}, {4, 10}, {8, 6}, {4, 2}, {8, -2}, {4, -6}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, Fill::vertical(-11, 14, palette::kRed, 0.18), kFoodLine);
    heartPath(cr, 25, 1.5, 12);
    fillPath(cr, palette::kWhite);
}

void drawLollipop(cairo_t* cr, double, double) {
    const double cx = 46;
    const double cy = 44;
    const double r = 39;
    // The stick starts at y = 77, 6 above the disc's lower edge, so the disc hides its upper end;
    // the height is chosen to end at y = 122.
    roundedRectPath(cr, cx - 6, cy + r - 6, 12, 122 - (cy + r - 6), 6);
    fillAndOutline(cr,
                   Fill::linear(cx - 6, 0, cx + 6, 0, {{0, palette::kWhite}, {1, rgb(0xd8dde8)}}),
                   kFoodLine);
    circlePath(cr, cx, cy, r);
    fillPath(cr, palette::kPink);
    {
        SavedState state(cr);
        circlePath(cr, cx, cy, r);
        cairo_clip(cr);
        // A swirl of white and yellow turning out from the middle.
        const Rgba swirls[] = {palette::kWhite, palette::kYellow};
        for (int s = 0; s < 2; ++s) {
            for (double t = 0; t < 5.2 * kPi; t += 0.08) {
                // The radius grows by about 16.3 per turn, and the two arms lie half a turn apart.
                // Bands 6.5 wide therefore leave a pink gap of about 1.7. The last radius, about
                // 44, is beyond the disc's 39, so the swirl reaches the rim everywhere.
                const double radius = 2 + t * 2.6;
                const double a = t + s * kPi;
                // On an empty path cairo treats the first line as a move, so no separate starting
                // point is needed.
                cairo_line_to(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            outlinePath(cr, 6.5, swirls[s]);
        }
    }
    // The swirl has painted right up to the edge, so the rim is drawn after it.
    circlePath(cr, cx, cy, r);
    outlinePath(cr, kFoodLine);
    drawGloss(cr, cx - 18, cy - 18, 9, 4.5, -45, 0.7);
    bow(cr, cx, cy + r + 6, 13, palette::kGreen);
}

void drawCandyCane(cairo_t* cr, double, double) {
    // The qualifier is needed: the plain name would find this function, which hides the one from
    // `drawing` and takes other arguments.
    drawing::drawCandyCane(cr, 43.6, 57.5, 92, 0, true);
    bow(cr, 28, 62, 12, palette::kGreen);
}

}  // namespace content::scenes::p001
