/*
 * Paints four low shoes, each with its toe to the left. Three start from the shared shoe outline
 * and the elf shoe traces its own. Parts that belong behind the body, such as the slipper's ears
 * and the party shoe's heel, are painted before it, while trim and sole go on afterwards. Moving a
 * step therefore changes what covers what.
 */
#include <utility>

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Shoes.h"

namespace content::scenes::pet {

using namespace drawing;

void drawBunnySlipper(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba pink = rgb(0xffb3d1);
    // Ears lying back from the toe.
    for (const auto& [x, angle] : {std::pair{22.0, -0.5}, std::pair{32.0, -0.25}}) {
        // Each ear has its own saved state, otherwise the second would be placed and turned
        // relative to the first. The negative angles tip the ears to the left; at -0.5 radians the
        // tip moves about 7 units.
        SavedState state(cr);
        cairo_translate(cr, x, 20);
        cairo_rotate(cr, angle);
        ellipsePath(cr, 0, -4, 6, 11);
        pen.paint(Fill::vertical(-15, 7, palette::kWhite, 0.1));
        ellipsePath(cr, 0, -3, 3, 7.5);
        fillPath(cr, pink);
    }
    shoePath(cr, 18);
    pen.paint(roundShade(40, 32, 40, pink));
    paintFurBand(pen, 48, 15, 26, 9);
    for (double x : {12.0, 24.0}) {
        circlePath(cr, x, 30, 2.6);
        fillPath(cr, palette::kOutline);
    }
    ellipsePath(cr, 7, 34, 3.5, 2.8);
    fillPath(cr, palette::kPink);
    drawSole(pen, palette::kWhite, 0, 6);
}

void drawSneaker(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba teal = rgb(0x2cc4b4);
    shoePath(cr, 14);
    paintCloth(pen, roundShade(40, 30, 40, teal), [&] {
        // A white toe cap and a zigzag flash down the side.
        ellipsePath(cr, 6, 40, 18, 14);
        fillPath(cr, palette::kWhite);
        polygonPath(cr, {{48, 20}, {62, 20}, {56, 28}, {70, 28}, {50, 42}, {56, 32}, {44, 32}});
        fillPath(cr, palette::kYellow);
    });
    // Laces nearer the toe sit lower: the one at 30 runs from y 24.2 to 18.2, the one at 44 from
    // 20 to 14. All three share one stroke.
    for (double x : {30.0, 37.0, 44.0}) {
        cairo_move_to(cr, x - 3, 20 + (44 - x) * 0.3);
        cairo_line_to(cr, x + 3, 14 + (44 - x) * 0.3);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinedStroke(pen, 2.4, palette::kWhite);
    drawSole(pen, palette::kWhite, 0, 7.5);
    // The red line comes after the sole so that the sole cannot paint over it.
    cairo_move_to(cr, 7, 46);
    cairo_line_to(cr, 77, 46);
    cairo_set_line_width(cr, 2);
    setSource(cr, palette::kRed);
    cairo_stroke(cr);
}

void drawElfShoe(const Pen& pen) {
    cairo_t* cr = pen.cr;
    // The toe runs out into a long point that curls up with a bell on its tip.
    cairo_move_to(cr, 74, 44);
    // The outline runs along the bottom to the toe, up round the curl, back under its hook and
    // then over the top to the heel.
    cairo_line_to(cr, 20, 44);
    cairo_curve_to(cr, 8, 44, 2, 38, 4, 28);
    cairo_curve_to(cr, 5, 22, 12, 20, 14, 26);
    cairo_curve_to(cr, 16, 30, 14, 34, 10, 32);
    cairo_curve_to(cr, 16, 32, 22, 30, 28, 26);
    cairo_curve_to(cr, 38, 18, 46, 14, 56, 14);
    cairo_curve_to(cr, 70, 14, 78, 16, 78, 22);
    cairo_line_to(cr, 79, 40);
    cairo_curve_to(cr, 79, 44, 77, 44, 74, 44);
    cairo_close_path(cr);
    pen.paint(roundShade(40, 30, 40, palette::kGreen));
    // A pointed red cuff round the ankle.
    for (double x = 42; x < 70; x += 12) {
        polygonPath(cr, {{x, 12}, {x + 12, 12}, {x + 6, 24}});
        pen.paint(Fill::vertical(12, 24, palette::kRed));
    }
    drawSole(pen, rgb(0x5a3a22), 0, 6);
    drawJingleBell(pen, 9, 12, 6);
}

void drawPartyShoe(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba plum = rgb(0xb04fd6);
    // A little block heel under the back.
    roundedRectPath(cr, 62, 38, 13, 11, 3);
    pen.paint(darker(plum, 0.3));
    shoePath(cr, 24, 2);
    pen.paint(Fill::linear(0, 20, 84, 46,
                           {{0.0, lighter(plum, 0.35)}, {0.6, plum}, {1.0, darker(plum, 0.2)}}));
    drawShine(cr, 14, 30, 6, 2.6);
    // The strap over the instep with its button, and a bow on the toe.
    cairo_move_to(cr, 34, 18);
    cairo_curve_to(cr, 42, 16, 52, 16, 60, 20);
    outlinedStroke(pen, 4.5, darker(plum, 0.15));
    circlePath(cr, 56, 19, 3.6);
    pen.paint(palette::kYellow);
    // The bow's halves are centred at 12 and 26 and meet at 19, where the small knot covers the
    // join.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, 19 + side * 7, 28, 7, 4.5);
        pen.paint(palette::kPink);
    }
    circlePath(cr, 19, 28, 3.4);
    pen.paint(palette::kPink);
    drawSole(pen, darker(plum, 0.4), 2, 5);
}

}  // namespace content::scenes::pet
