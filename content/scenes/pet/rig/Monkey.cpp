#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetHead.h"
#include "scenes/pet/rig/PetLooks.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0xa8693c), rgb(0xf6d3a8), rgb(0xf6d3a8)};

// Round ears at the sides of the head.
void drawEar(cairo_t* cr, double side) {
    circlePath(cr, side * 104, 266, 32);
    fillAndOutline(cr, furFill(side * 104, 266, 32, kCoat.fur));
    circlePath(cr, side * 106, 264, 18);
    fillPath(cr,
             Fill::radial(side * 104, 270, 22,
                          {{0.0, lighter(kCoat.inner, 0.3)}, {1.0, darker(kCoat.inner, 0.08)}}));
}

// A long tail curling into a loop at its tip.
void drawTail(cairo_t* cr) {
    cairo_move_to(cr, 50, 62);
    cairo_curve_to(cr, 110, 42, 142, 90, 130, 138);
    cairo_curve_to(cr, 120, 178, 78, 176, 82, 148);
    cairo_curve_to(cr, 86, 126, 112, 130, 108, 150);
    outlinedTube(cr, 16, kCoat.fur);
}

void drawFace(cairo_t* cr) {
    // The light face: two eye patches and the muzzle in one shape.
    for (double side : {kRight, kLeft})
        circlePath(cr, side * 36, kEyeY + 2, 40);
    ellipsePath(cr, 0, kMouthY + 6, 60, 42);
    fillPath(cr,
             Fill::radial(-10, kEyeY, 90, {{0.0, lighter(kCoat.belly, 0.3)}, {1.0, kCoat.belly}}));
    for (double side : {kRight, kLeft}) {
        ellipsePath(cr, side * 7, kMouthY + 22, 3.5, 4.5);
        fillPath(cr, palette::kOutline);
    }
}

// A tuft of hair curling up from the crown, drawn before the head covers its root.
void drawTuft(cairo_t* cr) {
    cairo_move_to(cr, -22, 340);
    cairo_curve_to(cr, -26, 370, -4, 384, 2, 366);
    cairo_curve_to(cr, 8, 388, 30, 376, 22, 340);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(0, 360, 30, kCoat.fur));
}

}  // namespace

PetLook monkeyLook() {
    PetLook look;
    look.coat = kCoat;
    look.earX = 96;
    look.earY = 268;
    look.tailX = 50;
    look.tailY = 62;
    look.parts = earParts(-145, 225, -60, 305, drawEar);
    look.parts.push_back(headPart(kCoat.fur, drawFace));
    look.parts.push_back(rootPart("hair", "hair", -40, 330, 40, 395, drawTuft));
    look.parts.push_back(rootPart("tail", "tail", 35, 30, 155, 190, drawTail));
    return look;
}

}  // namespace content::scenes::pet
