/*
 * Draws one sleeve for a clothing item: the cut is laid down as a path, filled with cloth and
 * print, then finished with a cuff. The cuff comes after the clipped cloth, so it can cover the
 * sleeve's raw end and stick out beyond it. Both steps switch on the same sleeve cut, so their
 * coordinates must be changed together.
 */
#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/GarmentLooks.h"
#include "scenes/pet/outfit/GarmentPrints.h"
#include "scenes/pet/outfit/Garments.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

// The rounded cap over the shoulder, from (left, 26) to (right, 26).
void capPath(cairo_t* cr, double left, double right) {
    // Needs the current point to be at (left, 26) already. Both curves run level into the top at
    // (31, 3), so the cap has no corner there.
    cairo_curve_to(cr, left - 1, 9, 18, 3, 31, 3);
    cairo_curve_to(cr, 44, 3, right + 1, 9, right, 26);
}

void cutPath(cairo_t* cr, SleeveCut cut) {
    cairo_new_sub_path(cr);
    switch (cut) {
        case SleeveCut::Long:
            // Down to the wrist, a little wider at the cuff.
            cairo_move_to(cr, 7, 26);
            capPath(cr, 7, 55);
            cairo_line_to(cr, 57, 80);
            cairo_line_to(cr, 5, 80);
            break;
        case SleeveCut::Short:
            cairo_move_to(cr, 7, 26);
            capPath(cr, 7, 55);
            cairo_line_to(cr, 58, 50);
            cairo_curve_to(cr, 44, 56, 18, 56, 4, 50);
            break;
        case SleeveCut::Puffed:
            cairo_move_to(cr, 31, 3);
            cairo_curve_to(cr, 58, 3, 62, 30, 53, 46);
            cairo_curve_to(cr, 40, 52, 22, 52, 9, 46);
            cairo_curve_to(cr, 0, 30, 4, 3, 31, 3);
            break;
        case SleeveCut::None:
            break;
    }
    cairo_close_path(cr);
}

void drawCuff(const Pen& pen, const GarmentLook& look) {
    cairo_t* cr = pen.cr;
    switch (look.sleeve) {
        case SleeveCut::Long:
            // Santa's coat alone swaps the ribbed cuff for fur, to go with the fur bands of its
            // motif.
            if (look.torso == TorsoCut::Coat && look.motif == Motif::SantaBelt) {
                paintFurBand(pen, 10, 74, 42, 14);
                return;
            }
            roundedRectPath(cr, 4, 74, 54, 15, 7);
            paintCloth(pen, Fill::vertical(74, 89, look.trim), [&] {
                drawRibs(cr, 4, 74, 54, 15, 7, withAlpha(darker(look.trim, 0.25), 0.5));
            });
            break;
        case SleeveCut::Short:
            if (look.motif == Motif::ElfBelt) {
                // Four points, starting at x 5, 18, 31 and 44, side by side with no gaps.
                for (double x = 5; x < 56; x += 13) {
                    polygonPath(cr, {{x, 47}, {x + 13, 47}, {x + 6.5, 64}});
                    pen.paint(Fill::vertical(47, 64, look.trim));
                }
                return;
            }
            cairo_move_to(cr, 9, 50);
            cairo_curve_to(cr, 20, 54, 42, 54, 53, 50);
            // The tee's trim colour is already in its stripes, so the hem is green like the
            // neckline on its torso.
            outlinedStroke(pen, 6, look.torso == TorsoCut::Tee ? palette::kGreen : look.trim);
            break;
        case SleeveCut::Puffed:
            // Gathers towards the band, then the band itself.
            for (double x : {20.0, 31.0, 42.0}) {
                // The folds fan out upwards: the outer ones start at x 16.7 and 45.3 and close in
                // to 20 and 42 at the band, while the middle one stays straight.
                cairo_move_to(cr, x + (x - 31) * 0.3, 10);
                cairo_curve_to(cr, x + (x - 31) * 0.6, 22, x, 32, x, 40);
            }
            pen.outline(0.45);
            roundedRectPath(cr, 9, 42, 44, 10, 5);
            pen.paint(Fill::vertical(42, 52, look.trim, 0.1));
            break;
        case SleeveCut::None:
            break;
    }
}

}  // namespace

void drawGarmentSleeve(const Pen& pen, int item) {
    const GarmentLook& look = garmentLook(item);
    // Leaves before any path is made, since there is nothing to paint.
    if (look.sleeve == SleeveCut::None)
        return;
    cutPath(pen.cr, look.sleeve);
    paintCloth(pen, Fill::vertical(0, kSleeveHeight * 0.7, look.cloth, 0.1),
               [&] { drawPrint(pen.cr, look, GarmentPart::Sleeve); });
    drawCuff(pen, look);
}

}  // namespace content::scenes::pet
