/*
 * Describes the rabbit for the shared pet body: its coat, the anchor points for ears and tail, and
 * the parts drawn only for it. The part list pairs each drawing function with the area it may
 * fill, so shape and area must change together.
 */
#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/BodyPlan.h"
#include "scenes/pet/GirlBow.h"
#include "scenes/pet/PetHead.h"
#include "scenes/pet/PetLooks.h"
#include "scenes/pet/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0xf4f1fa), rgb(0xffe3ee), palette::kPink};

// Long ears leaning a little outwards, pink inside.
void drawEar(cairo_t* cr, double side) {
    SavedState state(cr);
    // Moving the origin to the ear's centre first makes it tilt about itself, and the fills below
    // use local coordinates.
    cairo_translate(cr, side * 46, 384);
    cairo_rotate(cr, -side * 0.16);
    ellipsePath(cr, 0, 0, 25, 52);
    fillAndOutline(cr, furFill(0, 0, 54, kCoat.fur));
    ellipsePath(cr, 0, -4, 12, 38);
    fillPath(cr, Fill::vertical(36, -44, kCoat.inner, 0.15));
}

void drawTail(cairo_t* cr) {
    circlePath(cr, 84, 68, 24);
    fillAndOutline(cr, furFill(84, 68, 24, kCoat.fur));
}

void drawFace(cairo_t* cr) {
    // The muzzle comes first so that the nose lies on top.
    drawMuzzle(cr, kCoat.belly);
    drawTriangleNose(cr, palette::kPink);
}

}  // namespace

PetLook rabbitLook() {
    PetLook look;
    look.girl = true;
    look.coat = kCoat;
    look.earX = 40;
    look.earY = 340;
    look.tailX = 70;
    look.tailY = 68;
    look.parts = earParts(-100, 320, 0, 452, drawEar);
    look.parts.push_back(headPart(kCoat.fur, drawFace));
    // The tail spans x 60 to 108 and y 44 to 92, so this area leaves 8 to 10 around it for the
    // outline.
    look.parts.push_back(rootPart("tail", "tail", 50, 36, 118, 102, drawTail));
    look.parts.push_back(bowPart(-62, 338, 24, palette::kPink));
    return look;
}

}  // namespace content::scenes::pet
