/*
 * Describes a palm tree as a pet: fronds stand in for ears and hair, a ringed trunk for the torso
 * and a flower for the bow. palmLook collects the drawing functions as parts under the shared slot
 * names, and a part replaces a common one when slot and key both match. What lies in front is
 * settled by the rig's slot order, not by the order of the parts here.
 */
#include <algorithm>
#include <cmath>

#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyParts.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PalmFronds.h"
#include "scenes/pet/rig/PetHead.h"
#include "scenes/pet/rig/PetLooks.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0xcf9458), rgb(0xf3d7a6), palette::kGreen};
const Rgba kFace = rgb(0xf1c98e);
const Rgba kRing = rgb(0x9c6434);
const Rgba kCoconut = rgb(0x7a4a2a);

// Two fronds on each side, one arching out, one reaching up.
void drawSideFronds(cairo_t* cr, double side) {
    drawFrond(cr, side * 10, 344, side * 96, 414, side * 134, 316, 48, kCoat.inner);
    drawFrond(cr, side * 6, 350, side * 52, 430, side * 106, 414, 42, lighter(kCoat.inner, 0.12));
}

// The middle frond standing up, with coconuts at the crown.
void drawCrown(cairo_t* cr) {
    drawFrond(cr, 0, 350, -10, 416, 22, 436, 38, lighter(kCoat.inner, 0.2));
    // The middle nut comes last and sits 6 lower, so it overlaps the outer two.
    for (double x : {-20.0, 20.0, 0.0}) {
        const double y = x == 0 ? 344 : 350;
        circlePath(cr, x, y, 17);
        fillAndOutline(cr, furFill(x, y, 17, kCoconut));
    }
}

// Short fronds falling over the forehead like a fringe.
void drawFringe(cairo_t* cr, double side) {
    // The stalk starts 6 past the middle on the other side, so the two fringe fronds cross and
    // leave no gap.
    drawFrond(cr, side * -6, 352, side * 40, 368, side * 82, 318, 30, darker(kCoat.inner, 0.05));
}

void drawTrunk(cairo_t* cr) {
    torsoPath(cr);
    fillAndOutline(cr, furFill(0, 110, 90, kCoat.fur));
    ellipsePath(cr, 0, 100, 40, 48);
    fillPath(cr, withAlpha(kCoat.belly, 0.7));
    // Bark rings curving round the trunk.
    for (double y = kHipY + 20; y < kTorsoTop - 10; y += 24) {
        // Rings shorten away from y 110: half is 70 there and 60 at y 70 or 150.
        const double half = std::min(70.0, 70 - std::abs(y - 110) * 0.25);
        cairo_move_to(cr, -half, y + 6);
        cairo_curve_to(cr, -half * 0.4, y - 4, half * 0.4, y - 4, half, y + 6);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.5, withAlpha(kRing, 0.8));
}

void drawFace(cairo_t* cr) {
    for (double side : {kRight, kLeft}) {
        cairo_move_to(cr, side * 88, 300);
        cairo_curve_to(cr, side * 94, 290, side * 94, 280, side * 90, 270);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.0, withAlpha(kRing, 0.5));
}

// A hibiscus over one ear in place of a bow.
void drawFlower(cairo_t* cr) {
    for (int i = 0; i < 5; ++i) {
        // Starting at 90 degrees points one petal straight up; the others follow 72 degrees apart.
        // Neighbouring centres are about 17.6 apart, so petals of radius 14 overlap.
        const double a = M_PI / 2 + i * 2 * M_PI / 5;
        circlePath(cr, std::cos(a) * 15, std::sin(a) * 15, 14);
    }
    fillAndOutline(cr, Fill::radial(0, 0, 30, {{0.0, palette::kRed}, {1.0, palette::kPink}}), 4.0);
    circlePath(cr, 0, 0, 7);
    fillAndOutline(cr, palette::kYellow, 3.0);
}

}  // namespace

PetLook palmLook() {
    PetLook look;
    look.girl = true;
    look.coat = kCoat;
    // Close to the stalk ends of the fronds, so they sway from the crown.
    look.earX = 8;
    look.earY = 348;
    look.parts = earParts(-165, 280, 10, 460, drawSideFronds);
    for (PetPart& fringe : earParts(-110, 290, 20, 390, drawFringe, true))
        look.parts.push_back(fringe);
    look.parts.push_back(rootPart("hair", "hair", -40, 320, 60, 460, drawCrown));
    look.parts.push_back(headPart(kFace, drawFace));
    look.parts.push_back(rootPart("body", "body", -85, kHipY - 14, 85, kTorsoTop + 8, drawTrunk));
    // The box surrounds the flower's own centre; the origin then moves it to (70, 322).
    PetPart flower = rootPart("bow", "bow", -40, -40, 40, 40, drawFlower);
    flower.originX = 70;
    flower.originY = 322;
    look.parts.push_back(flower);
    return look;
}

}  // namespace content::scenes::pet
