/*
 * Paints the two knitted hats in the hat region over one shared dome outline. Work goes from back
 * to front: ear flaps where there are any, the dome with its pattern, the cuff or rolled edge, and
 * finally the shine and pompom. The path helper only leaves an outline in the cairo context, so
 * the paint call that uses it has to come straight after.
 */
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Hats.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

// The round knitted crown shared by both hats, from the brim up to `top`.
void domePath(cairo_t* cr, double left, double right, double bottom, double top) {
    const double cx = (left + right) / 2;
    cairo_move_to(cr, left, bottom);
    // The control points beside the peak are level with it, which keeps the top smooth. Their
    // offset of 50 is fixed and suits a dome wider than 100; both hats use 138.
    cairo_curve_to(cr, left - 2, top + 30, cx - 50, top, cx, top);
    cairo_curve_to(cr, cx + 50, top, right + 2, top + 30, right, bottom);
    cairo_close_path(cr);
}

// A band of knitted zigzag across the hat.
void zigzagBand(cairo_t* cr, double y, double height, const Rgba& colour) {
    const double step = 14;
    cairo_move_to(cr, 0, y + height);
    // Even steps sit low and odd steps high. With y 58 and height 10 the points go (0, 68), (14,
    // 58), (28, 68), above a flat lower edge at 74.
    for (double x = 0; x <= kHatWidth + step; x += step)
        cairo_line_to(cr, x, (static_cast<int>(x / step) % 2 == 0) ? y + height : y);
    cairo_line_to(cr, kHatWidth + step, y + height + 6);
    cairo_line_to(cr, 0, y + height + 6);
    cairo_close_path(cr);
    fillPath(cr, colour);
}

}  // namespace

void drawBobbleHat(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba blue = palette::kBlue;
    domePath(cr, 26, 164, 110, 30);
    paintCloth(pen, roundShade(95, 70, 80, blue), [&] {
        zigzagBand(cr, 58, 10, palette::kWhite);
        for (double x = 36; x < 160; x += 22) {
            circlePath(cr, x, 86, 4);
            fillPath(cr, palette::kWhite);
        }
    });
    // The turned-up cuff, ribbed.
    roundedRectPath(cr, 14, 96, 162, 30, 14);
    paintCloth(pen, Fill::vertical(96, 126, palette::kSky), [&] {
        drawRibs(cr, 14, 96, 162, 30, 10, withAlpha(darker(palette::kSky, 0.3), 0.6));
    });
    drawShine(cr, 58, 50, 10, 16, 40);
    drawPompom(pen, 95, 26, 20);
}

void drawEarFlapHat(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba pink = palette::kPink;
    // Flaps over the ears, each with a fluffy edge.
    for (double side : {-1.0, 1.0}) {
        // The flaps are centred at 31 and 159. Their tops at 92 lie above the dome's edge at 104,
        // so the dome painted later overlaps them.
        const double x = kHatWidth / 2 + side * 64;
        cairo_move_to(cr, x - 21, 92);
        cairo_curve_to(cr, x - 23, 116, x - 12, 134, x, 134);
        cairo_curve_to(cr, x + 12, 134, x + 23, 116, x + 21, 92);
        cairo_close_path(cr);
        pen.paint(Fill::vertical(92, 134, darker(pink, 0.05)));
        paintFurBand(pen, x - 12, 122, 24, 8);
    }
    domePath(cr, 26, 164, 104, 28);
    paintCloth(pen, roundShade(95, 66, 80, pink), [&] {
        roundedRectPath(cr, 0, 66, kHatWidth, 20, 0);
        fillPath(cr, palette::kWhite);
        for (double x = 28; x < 170; x += 27)
            heartPath(cr, x, 76, 12);
        fillPath(cr, palette::kRed);
    });
    // A soft rolled edge along the face.
    cairo_move_to(cr, 30, 102);
    cairo_curve_to(cr, 62, 94, 128, 94, 160, 102);
    outlinedStroke(pen, 9, lighter(pink, 0.35));
    drawShine(cr, 56, 48, 9, 15, 40);
    drawPompom(pen, 95, 24, 18, palette::kWhite);
}

}  // namespace content::scenes::pet
