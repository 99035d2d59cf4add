/*
 * Builds the PetPart records for a pet's head and ears and draws the muzzle and nose shapes a face
 * can be made of. headPart and earParts paint nothing themselves: they wrap the given callbacks in
 * closures, and cairo is touched only when a part's draw is called. All positions hang on the body
 * plan's constants, so a face drawn with these pieces lands on the head ellipse.
 */
#include "scenes/pet/rig/PetHead.h"

#include <string>

#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

using namespace drawing;

PetPart headPart(const Rgba& fur, std::function<void(cairo_t*)> face) {
    // The box is the head ellipse plus 12 units on every side, room for the outline. fur and face
    // are captured by copy because draw runs after this call has returned.
    return rootPart("head", "head", -kHeadRadiusX - 12, kHeadY - kHeadRadiusY - 12,
                    kHeadRadiusX + 12, kHeadY + kHeadRadiusY + 12, [fur, face](cairo_t* cr) {
                        ellipsePath(cr, 0, kHeadY, kHeadRadiusX, kHeadRadiusY);
                        fillAndOutline(cr, furFill(0, kHeadY, kHeadRadiusX, fur));
                        face(cr);
                        for (double side : {kRight, kLeft})
                            drawBlush(cr, side * 70, kEyeY - 30, 17, 11);
                    });
}

void drawMuzzle(cairo_t* cr, const Rgba& colour) {
    ellipsePath(cr, 0, kMouthY + 10, 44, 31);
    // The light sits 12 units above the muzzle's centre and a little to the left.
    fillPath(cr, Fill::radial(-6, kMouthY + 22, 56, {{0.0, lighter(colour, 0.3)}, {1.0, colour}}));
}

void drawTriangleNose(cairo_t* cr, const Rgba& colour) {
    // With y up, the broad edge at +22 bulges upwards and both sides run down to the point at +11.
    cairo_move_to(cr, -11, kMouthY + 22);
    cairo_curve_to(cr, -11, kMouthY + 27, 11, kMouthY + 27, 11, kMouthY + 22);
    cairo_curve_to(cr, 8, kMouthY + 15, 3, kMouthY + 11, 0, kMouthY + 11);
    cairo_curve_to(cr, -3, kMouthY + 11, -8, kMouthY + 15, -11, kMouthY + 22);
    fillAndOutline(cr, colour, kOutlineWidth * 0.6);
}

void drawRoundNose(cairo_t* cr, const Rgba& colour) {
    ellipsePath(cr, 0, kMouthY + 19, 15, 10);
    fillAndOutline(cr, colour, kOutlineWidth * 0.6);
    ellipsePath(cr, -5, kMouthY + 22, 5, 3);
    fillPath(cr, withAlpha(palette::kWhite, 0.7));
}

std::vector<PetPart> earParts(float left, float bottom, float right, float top,
                              std::function<void(cairo_t*, double side)> draw, bool front) {
    const std::string slot = front ? "flap" : "ear";
    // Mirroring swaps the edges as well as their signs, so the width stays positive: -125..-30
    // becomes 30..125 for the left ear.
    return {rootPart(slot + "_r", slot + "_r", left, bottom, right, top,
                     [draw](cairo_t* cr) { draw(cr, kRight); }),
            rootPart(slot + "_l", slot + "_l", -right, bottom, -left, top,
                     [draw](cairo_t* cr) { draw(cr, kLeft); })};
}

}  // namespace content::scenes::pet
