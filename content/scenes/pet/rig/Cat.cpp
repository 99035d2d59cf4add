/*
 * Describes the cat: its coat, the ear and tail points, and the ears, striped head, tail and bow
 * that make up its own parts. catLook draws nothing itself but hands the drawing functions to part
 * builders together with the box each picture needs. Coordinates are root space with y up, and a
 * side of -1 or 1 mirrors the paired shapes.
 */
#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/GirlBow.h"
#include "scenes/pet/rig/PetHead.h"
#include "scenes/pet/rig/PetLooks.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0xffb45a), rgb(0xffe7c4), palette::kPink};
const Rgba kStripe = rgb(0xe8842a);

// Pointy ears, soft at the tip, pink inside.
void drawEar(cairo_t* cr, double side) {
    // Multiplying x by the side lets one set of numbers serve both ears; the path runs from the
    // outer base over the tip to the inner base.
    cairo_move_to(cr, side * 104, 296);
    cairo_curve_to(cr, side * 104, 340, side * 100, 380, side * 92, 396);
    cairo_curve_to(cr, side * 88, 402, side * 82, 402, side * 76, 398);
    cairo_curve_to(cr, side * 60, 386, side * 40, 366, side * 24, 346);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(side * 70, 350, 70, kCoat.fur));
    cairo_move_to(cr, side * 90, 318);
    cairo_curve_to(cr, side * 90, 350, side * 88, 370, side * 84, 382);
    cairo_curve_to(cr, side * 72, 372, side * 58, 360, side * 46, 346);
    cairo_close_path(cr);
    fillPath(cr, Fill::vertical(382, 318, kCoat.inner, 0.15));
}

void drawTail(cairo_t* cr) {
    cairo_move_to(cr, 55, 75);
    cairo_curve_to(cr, 122, 60, 134, 128, 114, 186);
    outlinedTube(cr, 24, kCoat.fur);
    // Stripes across the tail: a dashed stroke along the same curve.
    cairo_move_to(cr, 55, 75);
    // This must stay the same curve as the tube above, or the stripes would slide off the tail.
    cairo_curve_to(cr, 122, 60, 134, 128, 114, 186);
    // Stripes are 9 long with gaps of 20. The dash pattern stays set on the context, so the solid
    // tube has to be drawn first.
    const double dashes[] = {9, 20};
    cairo_set_dash(cr, dashes, 2, 0);
    // Round caps would add 12 at both ends of a dash, 24 per gap, and close the gaps of 20
    // altogether.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 24);
    setSource(cr, kStripe);
    cairo_stroke(cr);
}

void drawFace(cairo_t* cr) {
    // Tabby stripes on the forehead and the cheeks.
    for (double x : {-24.0, 0.0, 24.0}) {
        // The middle forehead stripe sits 6 higher than its neighbours.
        const double top = x == 0 ? 352 : 346;
        cairo_move_to(cr, x - 7, top);
        cairo_curve_to(cr, x - 4, top - 20, x + 4, top - 20, x + 7, top);
        cairo_close_path(cr);
    }
    for (double side : {kRight, kLeft}) {
        for (double y : {256.0, 276.0}) {
            cairo_move_to(cr, side * 104, y - 6);
            cairo_curve_to(cr, side * 86, y - 3, side * 86, y + 3, side * 104, y + 6);
            cairo_close_path(cr);
        }
    }
    // Fills the forehead and cheek stripes in one go, before the muzzle and nose so that those lie
    // on top.
    fillPath(cr, kStripe);
    drawMuzzle(cr, kCoat.belly);
    drawTriangleNose(cr, palette::kPink);
    for (double side : {kRight, kLeft}) {
        for (int i = 0; i < 3; ++i) {
            // The whiskers fan out: the first rises from 236 to 248, the second from 228 to 232,
            // and the third drops from 220 to 216.
            cairo_move_to(cr, side * 52, 236 - i * 8);
            cairo_line_to(cr, side * 104, 248 - i * 16);
        }
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.0);
}

}  // namespace

PetLook catLook() {
    PetLook look;
    look.girl = true;
    look.coat = kCoat;
    look.earX = 70;
    look.earY = 330;
    // The same point where the tail's curve starts, so both need to move together.
    look.tailX = 55;
    look.tailY = 75;
    // The box is given for the ear at -x, whose outline spans x -104 to -24 and y 296 to about
    // 401.
    look.parts = earParts(-115, 285, -10, 410, drawEar);
    look.parts.push_back(headPart(kCoat.fur, drawFace));
    look.parts.push_back(rootPart("tail", "tail", 35, 40, 155, 205, drawTail));
    look.parts.push_back(bowPart(66, 340, -22, palette::kSky));
    return look;
}

}  // namespace content::scenes::pet
