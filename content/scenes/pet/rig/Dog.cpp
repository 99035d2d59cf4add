/*
 * Gives the shared pet rig its dog look: the coat, the pivots of ears and tail, and the parts that
 * only a dog draws. The drawing functions are just stored in the parts here; the rig builder calls
 * them later, in root space with y pointing up. Each box has to hold its whole drawing, as the
 * canvas is no bigger than the box.
 */
#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetHead.h"
#include "scenes/pet/rig/PetLooks.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0xdca36a), rgb(0xfbe8d0), rgb(0x8f5a34)};

// Floppy ears hanging in front of the head's sides.
void drawEar(cairo_t* cr, double side) {
    cairo_move_to(cr, side * 52, 346);
    cairo_curve_to(cr, side * 100, 352, side * 128, 300, side * 122, 244);
    cairo_curve_to(cr, side * 118, 218, side * 92, 214, side * 86, 238);
    cairo_curve_to(cr, side * 80, 270, side * 70, 300, side * 52, 346);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(side * 95, 300, 70, kCoat.inner));
}

void drawTail(cairo_t* cr) {
    cairo_move_to(cr, 56, 82);
    cairo_curve_to(cr, 88, 90, 106, 112, 112, 146);
    outlinedTube(cr, 20, kCoat.fur);
    circlePath(cr, 112, 146, 8);
    fillPath(cr, kCoat.belly);
}

void drawFace(cairo_t* cr) {
    // A brown patch round one eye.
    ellipsePath(cr, kEyeX + 4, kEyeY + 6, 32, 28);
    fillPath(cr, Fill::radial(kEyeX, kEyeY + 14, 40,
                              {{0.0, lighter(kCoat.inner, 0.2)}, {1.0, kCoat.inner}}));
    ellipsePath(cr, 0, kMouthY + 8, 50, 34);
    fillPath(cr, Fill::radial(-6, kMouthY + 20, 60,
                              {{0.0, lighter(kCoat.belly, 0.3)}, {1.0, kCoat.belly}}));
    drawRoundNose(cr, rgb(0x3a2a3a));
}

}  // namespace

PetLook dogLook() {
    PetLook look;
    look.coat = kCoat;
    // The ear pivots sit near the top of the ears, whose outline starts at y 346, so they swing
    // from above.
    look.earX = 80;
    look.earY = 336;
    look.earsHang = true;
    // Same point as the start of drawTail's curve, so the tail wags from its root.
    look.tailX = 56;
    look.tailY = 82;
    look.parts = earParts(-140, 200, -40, 360, drawEar, true);
    look.parts.push_back(headPart(kCoat.fur, drawFace));
    look.parts.push_back(rootPart("tail", "tail", 40, 60, 130, 165, drawTail));
    return look;
}

}  // namespace content::scenes::pet
