/*
 * Draws three tall hats, Santa, elf and fir tree, straight onto the pen's canvas in fixed picture
 * units with y down. They are layered from back to front: the body is painted first, then bands
 * and ornaments cover its raw edges. That order matters, since later shapes hide the ends and
 * seams of earlier ones.
 */
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Hats.h"

namespace content::scenes::pet {

using namespace drawing;

void drawSantaHat(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba red = palette::kRed;
    // The cone rises from the brim and flops over to the right with its bobble.
    cairo_move_to(cr, 24, 112);
    // Up the left side to the bend, over to the drooping tip at (170, 62), back under the tip to
    // the fold at (136, 46), then down the right side.
    cairo_curve_to(cr, 30, 60, 52, 18, 104, 14);
    cairo_curve_to(cr, 138, 12, 160, 30, 170, 62);
    cairo_curve_to(cr, 158, 58, 146, 50, 136, 46);
    cairo_curve_to(cr, 148, 70, 160, 92, 166, 112);
    cairo_close_path(cr);
    pen.paint(Fill::linear(30, 14, 150, 112,
                           {{0.0, lighter(red, 0.25)}, {0.6, red}, {1.0, darker(red, 0.2)}}));
    // A soft fold where the tip bends over.
    cairo_move_to(cr, 120, 22);
    cairo_curve_to(cr, 126, 32, 132, 40, 136, 46);
    pen.outline(0.5);
    drawShine(cr, 60, 58, 9, 22, 28);
    // Covers the cone's straight bottom edge at y 112, since the band runs from y 100 to 124 and
    // is wider than the cone on both sides.
    paintFurBand(pen, 16, 100, 158, 24);
    // Centred almost on the cone's tip, so the ball hides its point.
    drawPompom(pen, 168, 66, 17);
}

void drawElfHat(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba green = palette::kGreen;
    // A tall cone whose tip curls over to the left and ends in a bell.
    cairo_move_to(cr, 30, 110);
    cairo_curve_to(cr, 46, 70, 62, 30, 82, 10);
    // Turns back from the peak to the curled tip at (30, 30); the next curve returns over the top,
    // which leaves a thin hook of cloth.
    cairo_curve_to(cr, 66, 8, 46, 14, 30, 30);
    cairo_curve_to(cr, 52, 4, 92, -2, 104, 10);
    cairo_curve_to(cr, 118, 38, 144, 80, 160, 110);
    cairo_close_path(cr);
    pen.paint(Fill::linear(40, 0, 160, 110,
                           {{0.0, lighter(green, 0.3)}, {0.6, green}, {1.0, darker(green, 0.2)}}));
    drawShine(cr, 80, 62, 7, 20, 20);
    // A red band with points hanging over the brow.
    cairo_move_to(cr, 18, 98);
    cairo_curve_to(cr, 60, 88, 130, 88, 172, 98);
    cairo_line_to(cr, 172, 112);
    const int points = 6;
    // Walks from right to left because the band's upper edge ended on the right. The step is 154 /
    // 6, about 25.7, so the first point has its tip at x 159.2 and ends at 146.3, and the last one
    // ends at 18, under the band's start.
    for (int i = points; i > 0; --i) {
        const double right = 18 + (172 - 18) * i / static_cast<double>(points);
        const double step = (172 - 18) / static_cast<double>(points);
        cairo_line_to(cr, right - step / 2, 130);
        cairo_line_to(cr, right - step, 112);
    }
    cairo_close_path(cr);
    pen.paint(Fill::vertical(88, 130, palette::kRed));
    for (int i = 0; i < points; ++i) {
        // The half step centres a dot above each hanging point: the first lies at about 30.8, the
        // same x as the leftmost tip.
        const double x = 18 + (172 - 18) * (i + 0.5) / points;
        circlePath(cr, x, 108, 3.2);
        fillPath(cr, palette::kYellow);
    }
    // Painted last so the bell covers the curled tip at (30, 30).
    drawJingleBell(pen, 28, 26, 11);
}

void drawTreeHat(const Pen& pen) {
    cairo_t* cr = pen.cr;
    struct Tier {
        double top;
        double bottom;
        double halfWidth;
    };
    // Three tiers of a little fir, each over the one below, snow on every edge.
    const Tier tiers[] = {{66, 112, 76}, {40, 80, 56}, {18, 52, 36}};
    const double cx = kHatWidth / 2;
    // The widest, lowest tier comes first, so the one above overlaps it: the second reaches down
    // to 80 while the first begins at 66.
    for (const Tier& tier : tiers) {
        const double hw = tier.halfWidth;
        cairo_move_to(cr, cx, tier.top);
        cairo_curve_to(cr, cx + hw * 0.35, tier.top + 10, cx + hw * 0.8, tier.bottom - 14, cx + hw,
                       tier.bottom);
        cairo_curve_to(cr, cx + hw * 0.4, tier.bottom + 8, cx - hw * 0.4, tier.bottom + 8, cx - hw,
                       tier.bottom);
        cairo_curve_to(cr, cx - hw * 0.8, tier.bottom - 14, cx - hw * 0.35, tier.top + 10, cx,
                       tier.top);
        cairo_close_path(cr);
        pen.paint(Fill::linear(
            cx - hw, tier.top, cx + hw, tier.bottom,
            {{0.0, lighter(palette::kGreen, 0.2)}, {1.0, darker(palette::kPine, 0.1)}}));
        // The snow is a stroke in its own colour, starting 5 in from the corners so that its round
        // caps stay on the tier.
        cairo_move_to(cr, cx - hw + 5, tier.bottom - 2);
        cairo_curve_to(cr, cx - hw * 0.4, tier.bottom + 6, cx + hw * 0.4, tier.bottom + 6,
                       cx + hw - 5, tier.bottom - 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outlinePath(cr, pen.line * 1.6, palette::kSnow);
    }
    const struct {
        double x, y;
        Rgba colour;
    } baubles[] = {{62, 100, palette::kRed},    {128, 98, palette::kYellow},
                   {95, 104, palette::kSky},    {80, 70, palette::kPink},
                   {114, 66, palette::kRed},    {95, 40, palette::kYellow},
                   {38, 108, palette::kPurple}, {152, 108, palette::kPink}};
    // The bauble positions are fixed numbers, not derived from cx, so a change of hat width would
    // need them moved by hand. Those at y 108 reach down to 114, and the ribbon painted afterwards
    // from y 110 covers their lower parts.
    for (const auto& bauble : baubles) {
        circlePath(cr, bauble.x, bauble.y, 6);
        pen.paint(roundShade(bauble.x, bauble.y, 6, bauble.colour));
    }
    // A gold ribbon round the bottom like the pot the tree stands in.
    roundedRectPath(cr, 22, 110, 146, 16, 8);
    pen.paint(Fill::vertical(110, 126, palette::kGold));
    drawShiningStar(pen, cx, 19, 15);
}

}  // namespace content::scenes::pet
