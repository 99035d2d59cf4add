/*
 * Describes the rabbit: its coat, bone pivots and own pictures. rabbitLook gathers the drawing
 * callbacks into parts, each with a box that has to hold all its callback paints, so a shape and
 * its box must be changed together.
 */
#include "drawing/Canvas.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/GirlBow.h"
#include "scenes/pet/rig/PetHead.h"
#include "scenes/pet/rig/PetLooks.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0xf4f1fa), rgb(0xffe3ee), palette::kPink};

// Long ears splayed outwards, pink inside: they stand out beside any hat.
void drawEar(cairo_t* cr, double side) {
    SavedState state(cr);
    cairo_translate(cr, side * 80, 388);
    // Turns the ear about 24 degrees. The minus sign tips the top away from the middle on both
    // sides.
    cairo_rotate(cr, -side * 0.42);
    ellipsePath(cr, 0, 0, 24, 56);
    fillAndOutline(cr, furFill(0, 0, 58, kCoat.fur));
    ellipsePath(cr, 0, -4, 11, 42);
    fillPath(cr, Fill::vertical(36, -44, kCoat.inner, 0.15));
}

void drawTail(cairo_t* cr) {
    circlePath(cr, 84, 68, 24);
    fillAndOutline(cr, furFill(84, 68, 24, kCoat.fur));
}

void drawFace(cairo_t* cr) {
    drawMuzzle(cr, kCoat.belly);
    drawTriangleNose(cr, palette::kPink);
}

}  // namespace

PetLook rabbitLook() {
    PetLook look;
    look.girl = true;
    look.coat = kCoat;
    // The pivot lies close to the ear's lower tip, about (57, 337) after the turn in drawEar, so
    // the ear swings from its root.
    look.earX = 58;
    look.earY = 340;
    look.tailX = 70;
    look.tailY = 68;
    // The tilted ear covers about 48..112 across and 336..440 up, which leaves this box at least
    // 12 units for the outline.
    look.parts = earParts(-125, 320, -30, 452, drawEar);
    look.parts.push_back(headPart(kCoat.fur, drawFace));
    // The tail circle spans 60..108 by 44..92, so the box adds 8 to 10 units around it.
    look.parts.push_back(rootPart("tail", "tail", 50, 36, 118, 102, drawTail));
    look.parts.push_back(bowPart(-62, 338, 24, palette::kPink));
    return look;
}

}  // namespace content::scenes::pet
