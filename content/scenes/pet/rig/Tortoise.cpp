/*
 * Describes the tortoise: a freckled head, a short tail, and a shell and torso drawn by the
 * TortoiseShell functions. The look keeps the default ear values and adds no ear pictures.
 */
#include <tuple>

#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetHead.h"
#include "scenes/pet/rig/PetLooks.h"
#include "scenes/pet/rig/PetPaint.h"
#include "scenes/pet/rig/TortoiseShell.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const PetCoat kCoat = {rgb(0x9bd46a), rgb(0xd9f0b0), rgb(0x9bd46a)};

// A short round-tipped tail peeping out below the shell.
void drawTail(cairo_t* cr) {
    // The outline leaves the body at (60, 52), rounds the tip near x 100 and comes back to (58,
    // 38), where closing the path joins the root.
    cairo_move_to(cr, 60, 52);
    cairo_curve_to(cr, 80, 52, 96, 44, 100, 36);
    cairo_curve_to(cr, 102, 28, 92, 26, 84, 30);
    cairo_curve_to(cr, 76, 34, 68, 38, 58, 38);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(80, 40, 30, kCoat.fur));
}

void drawFace(cairo_t* cr) {
    // Freckles on the crown and two little nostrils.
    for (const auto& [x, y, r] : {std::tuple{-30.0, 330.0, 9.0},
                                  {4.0, 340.0, 11.0},
                                  {36.0, 326.0, 8.0},
                                  {-8.0, 316.0, 6.0}}) {
        // Each freckle is filled by itself in a darker, partly clear fur colour, so the head's
        // shading shows through.
        circlePath(cr, x, y, r);
        fillPath(cr, withAlpha(darker(kCoat.fur, 0.25), 0.6));
    }
    // A flat, see-through muzzle takes the place of drawMuzzle here, and the nostrils go on top of
    // it.
    ellipsePath(cr, 0, kMouthY + 8, 44, 28);
    fillPath(cr, withAlpha(kCoat.belly, 0.8));
    for (double side : {kRight, kLeft}) {
        ellipsePath(cr, side * 7, kMouthY + 20, 3, 4);
        fillPath(cr, palette::kOutline);
    }
}

}  // namespace

PetLook tortoiseLook() {
    PetLook look;
    look.coat = kCoat;
    // The pivot sits at the tail's root, between the two ends of its path.
    look.tailX = 56;
    look.tailY = 48;
    // The shell spans -120..120 by 26..222, so the "back" box leaves 10 units all round. The
    // "body" part shares slot and key with the common torso and so replaces it.
    look.parts = {
        headPart(kCoat.fur, drawFace),
        rootPart("tail", "tail", 40, 10, 120, 70, drawTail),
        rootPart("back", "back", -130, 16, 130, 232, drawTortoiseShell),
        rootPart("body", "body", -85, kHipY - 14, 85, kTorsoTop + 8, drawTortoiseTorso),
    };
    return look;
}

}  // namespace content::scenes::pet
