/*
 * Paints five kinds of footwear with cairo, each as a stack of layers in one small drawing space.
 * A shape is put on the context's path and the paint, outline or fill call after it uses that
 * path, so the two must stay paired. Later layers cover earlier ones, so the order of the calls
 * decides what shows.
 */
#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Shoes.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

// Draws one X every 7 units and stops before a cross would pass `bottom`. From 18 to 36 there are
// crosses at 18 and 25, but none at 32 because it would end at 38.
void laces(const Pen& pen, double top, double bottom, double left, double right,
           const Rgba& colour = palette::kWhite) {
    cairo_t* cr = pen.cr;
    for (double y = top; y + 6 <= bottom; y += 7) {
        cairo_move_to(cr, left, y);
        cairo_line_to(cr, right, y + 6);
        cairo_move_to(cr, right, y);
        cairo_line_to(cr, left, y + 6);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 2.4, colour);
}

}  // namespace

void drawSnowBoot(const Pen& pen) {
    cairo_t* cr = pen.cr;
    shoePath(cr, 8);
    pen.paint(roundShade(40, 26, 40, palette::kBlue));
    laces(pen, 18, 36, 28, 39);
    drawShine(cr, 14, 27, 5, 3);
    drawSole(pen, palette::kGrey);
    // The tread marks gather in one path, seven of them from x 10 to 70, and are stroked together.
    for (double x = 10; x < 78; x += 10) {
        cairo_move_to(cr, x, 46);
        cairo_line_to(cr, x + 4, 46);
    }
    pen.outline(0.5);
    paintFurBand(pen, 38, 5, 36, 11);
}

void drawIceSkate(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const double lift = 12;
    // The steel blade with its curl at the toe, standing clear of the sole on two posts.
    for (double x : {22.0, 64.0}) {
        // The posts go down before the boot and sole so that these can cover their tops.
        roundedRectPath(cr, x - 3, 32, 6, 14, 2);
        pen.paint(palette::kGrey);
    }
    cairo_move_to(cr, 13, 46);
    cairo_line_to(cr, 76, 46);
    // Going back to the toe end starts a second subpath, so one stroke call draws both the flat
    // edge and the curl.
    cairo_move_to(cr, 13, 46);
    cairo_curve_to(cr, 7, 46, 5, 40, 10, 38);
    outlinedStroke(pen, 3, rgb(0xb8c4d6));
    // Body and sole take the same `lift`; changing it for one alone would pull them apart.
    shoePath(cr, 5, lift);
    pen.paint(roundShade(40, 18, 40, palette::kWhite));
    // The default white laces would not show on a white boot.
    laces(pen, 12, 30, 28, 39, palette::kSky);
    roundedRectPath(cr, 33, 3, 46, 7, 3.5);
    pen.paint(Fill::vertical(3, 10, palette::kPink));
    drawSole(pen, palette::kSky, lift, 6);
}

void drawWelly(const Pen& pen) {
    cairo_t* cr = pen.cr;
    shoePath(cr, 4);
    pen.paint(Fill::linear(0, 0, 84, 52,
                           {{0.0, lighter(palette::kRed, 0.3)},
                            {0.5, palette::kRed},
                            {1.0, darker(palette::kRed, 0.2)}}));
    roundedRectPath(cr, 33, 3, 46, 8, 4);
    pen.paint(Fill::vertical(3, 11, darker(palette::kRed, 0.1)));
    // Rubber shines.
    drawShine(cr, 44, 23, 3, 9, 0);
    drawShine(cr, 13, 29, 4, 2.5);
    drawSole(pen, palette::kOutline);
}

void drawFurBoot(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba leather = rgb(0xc98a55);
    const Rgba fleece = rgb(0xfff3de);
    shoePath(cr, 10);
    pen.paint(roundShade(40, 26, 40, leather));
    cairo_move_to(cr, 11, 32);
    cairo_curve_to(cr, 17, 36, 25, 37, 34, 37);
    pen.outline(0.4);
    drawSole(pen, darker(leather, 0.35), 0, 6);
    // Fleece peeping out all round: a fluffy cuff and a fluffy welt above the sole.
    furBandPath(cr, 14, 38, 62, 6);
    pen.paint(Fill::vertical(36, 44, fleece, 0.1));
    furBandPath(cr, 38, 5, 34, 15);
    pen.paint(Fill::vertical(4, 20, fleece, 0.12));
}

void drawSantaBoot(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba black = rgb(0x3a3150);
    shoePath(cr, 8);
    pen.paint(roundShade(40, 26, 40, black));
    drawShine(cr, 14, 27, 5, 3);
    roundedRectPath(cr, 34, 25, 44, 7, 2);
    pen.paint(palette::kOutline);
    roundedRectPath(cr, 47, 22, 14, 13, 2);
    pen.paint(palette::kGold);
    // Matches the strap in colour, top and height (y 25 to 32), so the strap seems to pass through
    // the gold frame.
    roundedRectPath(cr, 51, 25, 6, 7, 1);
    fillPath(cr, palette::kOutline);
    drawSole(pen, palette::kOutline, 0, 6);
    paintFurBand(pen, 38, 5, 36, 13);
}

}  // namespace content::scenes::pet
