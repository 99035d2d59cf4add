/*
 * Draws the single decoration on the front of a garment, picked by drawMotif from the look's
 * motif. Each helper works in torso coordinates, centred on kCx, and paints from back to front.
 * Some take the whole look because they borrow its cloth or trim colour; the others bring fixed
 * colours. The drawing is not clipped here, so a motif has to fit the garment it is paired with.
 */
#include "scenes/pet/outfit/GarmentMotifs.h"

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/Garments.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

constexpr double kCx = kTorsoWidth / 2;

void reindeer(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Rgba fur = rgb(0xa8693c);
    const double cy = 72;
    // Antlers and ears come before the face, which then covers their inner ends. The antler roots
    // at y 54 lie just inside the top of the face.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kCx + side * 10, cy - 18);
        cairo_curve_to(cr, kCx + side * 14, cy - 30, kCx + side * 22, cy - 36, kCx + side * 30,
                       cy - 40);
        cairo_move_to(cr, kCx + side * 19, cy - 31);
        cairo_line_to(cr, kCx + side * 16, cy - 42);
        outlinedStroke(pen, 5, rgb(0xf2c48a));
        // Opened only after the antler is stroked, so the shift and turn affect the ear alone and
        // end with this pass.
        SavedState state(cr);
        cairo_translate(cr, kCx + side * 22, cy - 10);
        cairo_rotate(cr, side * 1.0);
        ellipsePath(cr, 0, 0, 5, 10);
        pen.paint(darker(fur, 0.15));
    }
    ellipsePath(cr, kCx, cy, 20, 23);
    pen.paint(roundShade(kCx, cy, 22, fur));
    ellipsePath(cr, kCx, cy + 11, 12, 9);
    fillPath(cr, rgb(0xf2c48a));
    for (double side : {-1.0, 1.0}) {
        circlePath(cr, kCx + side * 8, cy - 4, 3.2);
        fillPath(cr, palette::kOutline);
        // The glint moves 1 unit right in both eyes instead of being mirrored, so the light seems
        // to come from one side.
        circlePath(cr, kCx + side * 8 + 1, cy - 5, 1.1);
        fillPath(cr, palette::kWhite);
    }
    circlePath(cr, kCx, cy + 8, 7);
    pen.paint(roundShade(kCx, cy + 8, 7, palette::kRed));
    drawShine(cr, kCx - 2, cy + 5, 2.4, 1.5);
}

void tree(const Pen& pen) {
    cairo_t* cr = pen.cr;
    roundedRectPath(cr, kCx - 7, 98, 14, 14, 3);
    pen.paint(palette::kBrown);
    // Each row holds the top, the base and half the base width. The lowest tier is painted first,
    // so each higher one overlaps it: the second ends at y 82, 20 units below the first one's top
    // at 62. The lowest base, at 102, also hides the top of the trunk.
    const double tiers[][3] = {{62, 102, 34}, {46, 82, 26}, {32, 62, 18}};
    for (const auto& tier : tiers) {
        polygonPath(cr, {{kCx, tier[0]}, {kCx + tier[2], tier[1]}, {kCx - tier[2], tier[1]}});
        pen.paint(Fill::vertical(tier[0], tier[1], palette::kPine, 0.15));
    }
    const struct {
        double x, y;
        Rgba colour;
    } baubles[] = {{kCx - 14, 94, palette::kRed},
                   {kCx + 16, 92, palette::kYellow},
                   {kCx + 2, 76, palette::kSky},
                   {kCx - 9, 60, palette::kYellow},
                   {kCx + 9, 56, palette::kPink}};
    for (const auto& bauble : baubles) {
        circlePath(cr, bauble.x, bauble.y, 3.6);
        fillPath(cr, bauble.colour);
    }
    drawShiningStar(pen, kCx, 28, 10);
}

// The buckle grows with the belt. For a height of 18 the gold plate is 30.6 wide and 24 high,
// standing 3 units proud above and below. The inner plate is 4 less than the belt's height, so
// `height` must be more than 4.
void buckleBelt(const Pen& pen, double y, double height, const Rgba& belt) {
    cairo_t* cr = pen.cr;
    roundedRectPath(cr, 8, y, kTorsoWidth - 16, height, 3);
    pen.paint(Fill::vertical(y, y + height, belt, 0.3));
    roundedRectPath(cr, kCx - height * 0.85, y - 3, height * 1.7, height + 6, 4);
    pen.paint(Fill::vertical(y - 3, y + height + 3, palette::kGold, 0.3));
    // Filled with the belt's colour, which makes the gold read as an open frame.
    roundedRectPath(cr, kCx - height * 0.45, y + 2, height * 0.9, height - 4, 2);
    fillPath(cr, belt);
}

void santaBelt(const Pen& pen) {
    paintFurBand(pen, 14, 117, kTorsoWidth - 28, 13);
    {
        SavedState state(pen.cr);
        cairo_translate(pen.cr, kCx, 0);
        // After a quarter turn local x runs down the coat and local y runs to the left. The band
        // therefore covers y 14 to 118, 9 units either side of the centre, and its end meets the
        // hem fur that starts at 117.
        cairo_rotate(pen.cr, 1.5707963);
        paintFurBand(pen, 14, -9, 104, 18);
    }
    // Painted last so that the belt passes over the fur down the front.
    buckleBelt(pen, 84, 18, rgb(0x2b2140));
}

void elfBelt(const Pen& pen) {
    cairo_t* cr = pen.cr;
    buckleBelt(pen, 82, 14, rgb(0x5a3a22));
    // A pointed collar round the neck.
    const double xs[] = {46, 64, 85, 106, 124};
    for (double x : xs) {
        polygonPath(cr, {{x - 12, 8}, {x + 12, 8}, {x, 30}});
        pen.paint(Fill::vertical(8, 30, palette::kRed));
    }
    for (double x : xs) {
        circlePath(cr, x, 26, 2.5);
        fillPath(cr, palette::kYellow);
    }
}

void toggles(const Pen& pen, const GarmentLook& look) {
    cairo_t* cr = pen.cr;
    cairo_move_to(cr, kCx, 16);
    cairo_line_to(cr, kCx, 133);
    pen.outline(0.6);
    for (double y : {44.0, 74.0, 104.0}) {
        circlePath(cr, kCx, y, 9);
        pen.paint(roundShade(kCx, y, 9, look.trim));
        for (double dx : {-2.6, 2.6}) {
            circlePath(cr, kCx + dx, y, 1.6);
            fillPath(cr, palette::kOutline);
        }
    }
    for (double side : {-1.0, 1.0}) {
        roundedRectPath(cr, kCx + side * 46 - 14, 96, 28, 16, 4);
        pen.paint(Fill::vertical(96, 112, darker(look.cloth, 0.12)));
    }
    // The collar reaches down to y 18 and so covers the top of the front seam, which starts at 16.
    paintFurBand(pen, 54, 6, 62, 12);
}

void waistBow(const Pen& pen, const GarmentLook& look) {
    cairo_t* cr = pen.cr;
    roundedRectPath(cr, 26, 62, kTorsoWidth - 52, 11, 5);
    pen.paint(Fill::vertical(62, 73, look.trim, 0.1));
    for (double side : {-1.0, 1.0}) {
        // Each loop leaves the centre and returns to it, so the two halves meet at one point.
        cairo_move_to(cr, kCx, 67);
        cairo_curve_to(cr, kCx + side * 10, 52, kCx + side * 26, 54, kCx + side * 24, 66);
        cairo_curve_to(cr, kCx + side * 22, 78, kCx + side * 10, 80, kCx, 67);
        cairo_close_path(cr);
        pen.paint(Fill::vertical(52, 80, palette::kPurple));
        polygonPath(cr, {{kCx + side * 2, 70}, {kCx + side * 10, 96}, {kCx + side * 18, 92}});
        pen.paint(Fill::vertical(70, 96, palette::kPurple));
    }
    // The knot goes on last, over the meeting point of the loops and the upper ends of the tails.
    circlePath(cr, kCx, 67, 6);
    pen.paint(roundShade(kCx, 67, 6, palette::kPurple));
}

void starPocket(const Pen& pen, const GarmentLook& look) {
    cairo_t* cr = pen.cr;
    roundedRectPath(cr, kCx - 20, 46, 40, 30, 6);
    pen.paint(Fill::vertical(46, 76, lighter(look.cloth, 0.12)));
    drawShiningStar(pen, kCx, 62, 11, look.trim);
}

}  // namespace

void drawMotif(const Pen& pen, const GarmentLook& look) {
    // There is no default case, so a new motif needs its own case here or nothing is drawn for it.
    switch (look.motif) {
        case Motif::None:
            break;
        case Motif::Reindeer:
            reindeer(pen);
            break;
        case Motif::Tree:
            tree(pen);
            break;
        case Motif::SantaBelt:
            santaBelt(pen);
            break;
        case Motif::ElfBelt:
            elfBelt(pen);
            break;
        case Motif::Toggles:
            toggles(pen, look);
            break;
        case Motif::WaistBow:
            waistBow(pen, look);
            break;
        case Motif::StarPocket:
            starPocket(pen, look);
            break;
    }
}

}  // namespace content::scenes::pet
