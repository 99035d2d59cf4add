/*
 * Draws the body of a clothing item. The cut becomes a closed path, the cloth is painted inside it
 * with print and sewn trim clipped to its edge, and then the straps and the motif go on top
 * without that clip. Three of the outline builders share one neckline and shoulder path, so a
 * change there alters the jumper, tee, coat, tunic and dress together.
 */
#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/GarmentLooks.h"
#include "scenes/pet/outfit/GarmentMotifs.h"
#include "scenes/pet/outfit/GarmentPrints.h"
#include "scenes/pet/outfit/Garments.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

constexpr double kCx = kTorsoWidth / 2;

// Neckline and shoulders, from the left side at y 44 to the right side at y 44.
void shouldersPath(cairo_t* cr) {
    // Every caller arrives at (10, 44), which makes this line zero length; it only ties the path
    // together if a side curve is changed. The path leaves off at (160, 44), where the caller must
    // carry on down the right side.
    cairo_line_to(cr, 10, 44);
    cairo_curve_to(cr, 8, 34, 8, 24, 16, 16);
    cairo_curve_to(cr, 24, 8, 40, 6, 58, 5);
    cairo_curve_to(cr, 66, 18, 104, 18, 112, 5);
    cairo_curve_to(cr, 130, 6, 146, 8, 154, 16);
    cairo_curve_to(cr, 162, 24, 162, 34, 160, 44);
}

// A top whose sides fall straight to a rounded hem at `hem`, `halfWidth` either side.
void straightTopPath(cairo_t* cr, double hem, double halfWidth) {
    const double left = kCx - halfWidth;
    const double right = kCx + halfWidth;
    cairo_new_sub_path(cr);
    // The outline runs clockwise from the lower left. The bottom 10 units are kept for the rounded
    // corners, so a hem of 134 starts at y 124.
    cairo_move_to(cr, left, hem - 10);
    cairo_curve_to(cr, left, hem - 50, 12, 70, 10, 44);
    shouldersPath(cr);
    cairo_curve_to(cr, 158, 70, right, hem - 50, right, hem - 10);
    cairo_curve_to(cr, right, hem - 3, right - 4, hem, right - 12, hem);
    cairo_line_to(cr, left + 12, hem);
    cairo_curve_to(cr, left + 4, hem, left, hem - 3, left, hem - 10);
    cairo_close_path(cr);
}

void tunicPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 9, 118);
    cairo_curve_to(cr, 9, 80, 12, 66, 10, 44);
    shouldersPath(cr);
    cairo_curve_to(cr, 158, 66, 161, 80, 161, 118);
    // Points hang from the hem, as an elf's tunic has.
    const int points = 6;
    // The hem is walked from right to left in steps of 25.3: the first tip is at x 148.3, the next
    // notch at 135.7, and the sixth step lands on x 9, where the outline began.
    const double step = 152.0 / points;
    for (int i = 0; i < points; ++i) {
        cairo_line_to(cr, 161 - step * (i + 0.5), 136);
        cairo_line_to(cr, 161 - step * (i + 1), 118);
    }
    cairo_close_path(cr);
}

void dressPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // Starts at the waist, the narrowest place, 28 to 142 across at y 68. The skirt then widens to
    // 165.
    cairo_move_to(cr, 28, 68);
    cairo_curve_to(cr, 20, 58, 10, 54, 10, 44);
    shouldersPath(cr);
    cairo_curve_to(cr, 160, 54, 150, 58, 142, 68);
    cairo_curve_to(cr, 152, 86, 164, 112, 165, 128);
    // A scalloped hem.
    const int scallops = 7;
    // Seven scallops of about 22.9 cover the 160 units from x 165 to 5, where the left side of the
    // skirt takes over.
    const double step = 160.0 / scallops;
    for (int i = 0; i < scallops; ++i) {
        const double x = 165 - step * i;
        cairo_curve_to(cr, x - step * 0.1, 137, x - step * 0.9, 137, x - step, 128);
    }
    cairo_curve_to(cr, 6, 112, 18, 86, 28, 68);
    cairo_close_path(cr);
}

void dungareesPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // Begins where the left of the bib meets the trousers. The bib is 70 wide and has no
    // shoulders, as the straps are painted separately.
    cairo_move_to(cr, 50, 66);
    cairo_line_to(cr, 50, 40);
    cairo_curve_to(cr, 50, 34, 54, 32, 60, 32);
    cairo_line_to(cr, 110, 32);
    cairo_curve_to(cr, 116, 32, 120, 34, 120, 40);
    cairo_line_to(cr, 120, 66);
    cairo_curve_to(cr, 140, 66, 158, 68, 160, 80);
    cairo_curve_to(cr, 163, 100, 162, 118, 158, 134);
    cairo_line_to(cr, 92, 134);
    // The short upward curve between x 92 and 78 parts the two legs.
    cairo_curve_to(cr, 90, 128, 80, 128, 78, 134);
    cairo_line_to(cr, 12, 134);
    cairo_curve_to(cr, 8, 118, 7, 100, 10, 80);
    cairo_curve_to(cr, 12, 68, 30, 66, 50, 66);
    cairo_close_path(cr);
}

void cutPath(cairo_t* cr, TorsoCut cut) {
    // Coats get the widest and longest straight cut, 80 either side with the hem at 135.
    switch (cut) {
        case TorsoCut::Jumper:
            straightTopPath(cr, 134, 75);
            break;
        case TorsoCut::Tee:
            straightTopPath(cr, 128, 76);
            break;
        case TorsoCut::Coat:
            straightTopPath(cr, 135, 80);
            break;
        case TorsoCut::Tunic:
            tunicPath(cr);
            break;
        case TorsoCut::Dress:
            dressPath(cr);
            break;
        case TorsoCut::Dungarees:
            dungareesPath(cr);
            break;
    }
}

void neckline(cairo_t* cr) {
    // Follows the neck opening a little outside its ends and below its dip. Stroked under the
    // clip, only the part of the line on the cloth remains as a collar.
    cairo_move_to(cr, 56, 4);
    cairo_curve_to(cr, 64, 20, 106, 20, 114, 4);
}

// Ribbing, collars and hems sewn in the trim colour, clipped to the cloth.
void drawTrim(cairo_t* cr, const GarmentLook& look) {
    switch (look.torso) {
        case TorsoCut::Jumper:
            neckline(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            outlinePath(cr, 12, look.trim);
            // Reaches to y 136 although the jumper ends at 134; the clip cuts it to the rounded
            // hem.
            cairo_rectangle(cr, 0, 122, kTorsoWidth, 14);
            fillPath(cr, look.trim);
            drawRibs(cr, 0, 122, kTorsoWidth, 14, 8, withAlpha(darker(look.trim, 0.25), 0.5));
            break;
        case TorsoCut::Tee:
            neckline(cr);
            outlinePath(cr, 9, palette::kGreen);
            break;
        case TorsoCut::Dress:
            // Dots every 12 units along y 128, the height at which the scallops join.
            for (double x = 12; x < kTorsoWidth; x += 12) {
                circlePath(cr, x, 128, 2.4);
                fillPath(cr, withAlpha(palette::kWhite, 0.9));
            }
            break;
        // These cuts get their finish from the motif or the straps instead.
        case TorsoCut::Coat:
        case TorsoCut::Tunic:
        case TorsoCut::Dungarees:
            break;
    }
}

void dungareeStraps(const Pen& pen, const GarmentLook& look) {
    cairo_t* cr = pen.cr;
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kCx + side * 28, 36);
        cairo_curve_to(cr, kCx + side * 36, 24, kCx + side * 46, 16, kCx + side * 54, 11);
        outlinedStroke(pen, 11, darker(look.cloth, 0.1));
        // The button sits over the strap's lower end and seems to fasten it to the bib.
        circlePath(cr, kCx + side * 27, 38, 5.5);
        pen.paint(roundShade(kCx + side * 27, 38, 5.5, look.trim));
    }
}

}  // namespace

void drawGarmentTorso(const Pen& pen, int item) {
    // An item outside 1 to 9 still gets a look: 0 or less gives the first, and anything above 9
    // the last.
    const GarmentLook& look = garmentLook(item);
    cutPath(pen.cr, look.torso);
    paintCloth(pen, Fill::vertical(0, kTorsoHeight, look.cloth, 0.1), [&] {
        // Print first, then trim, so that collar and ribbing stay unbroken by the pattern.
        drawPrint(pen.cr, look, GarmentPart::Torso);
        drawTrim(pen.cr, look);
    });
    // The straps reach above the bib, outside the cloth, so they cannot be drawn inside the
    // clipped step.
    if (look.torso == TorsoCut::Dungarees)
        dungareeStraps(pen, look);
    drawMotif(pen, look);
}

}  // namespace content::scenes::pet
