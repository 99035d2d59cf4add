/*
 * Builds the body parts pets have in common, pairing slot names and picture boxes with functions
 * that draw them later. Shadow, torso and feet are drawn in root coordinates with y up, while the
 * arms and the sparkle are drawn around their own origin and then given a place. The sizes come
 * from BodyPlan.h, so a part's drawing, its box and its position have to change together.
 */
#include "scenes/pet/rig/BodyParts.h"

#include <string>

#include "drawing/Figures.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

void drawShadow(cairo_t* cr) {
    ellipsePath(cr, 0, 2, 104, 15);
    // The gradient is a circle of radius 104 inside an ellipse only 15 high, so the shadow fades
    // mainly towards its left and right ends.
    fillPath(cr, Fill::radial(0, 2, 104,
                              {{0.0, withAlpha(palette::kNight, 0.35)},
                               {0.75, withAlpha(palette::kNight, 0.22)},
                               {1.0, withAlpha(palette::kNight, 0.0)}}));
}

void drawTorso(cairo_t* cr, const PetCoat& coat) {
    torsoPath(cr);
    fillAndOutline(cr, furFill(0, 110, 90, coat.fur));
    ellipsePath(cr, 0, 98, 46, 44);
    fillPath(cr, Fill::radial(-8, 112, 60, {{0.0, lighter(coat.belly, 0.3)}, {1.0, coat.belly}}));
}

void drawFoot(cairo_t* cr, const PetCoat& coat, float side) {
    const double cx = side * kFootX;
    ellipsePath(cr, cx, kFootY, 35, 20);
    fillAndOutline(cr, furFill(cx, kFootY, 36, coat.fur));
    // Two toe creases at the front.
    for (double toe : {-11.0, 11.0}) {
        // With y up, the creases start at y 2, just inside the foot's lower edge, and rise to 12
        // while leaning slightly inwards. Both are collected in one path and stroked once after
        // the loop.
        cairo_move_to(cr, cx + toe, kFootY - 18);
        cairo_line_to(cr, cx + toe * 0.9, kFootY - 8);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, kOutlineWidth * 0.7);
}

// Upright in the arm's frame: the shoulder at the origin, the arm hanging down -y to
// a round mitten of a paw.
void drawArm(cairo_t* cr, const PetCoat& coat) {
    const double paw = -kPawCentre;
    cairo_move_to(cr, -19, 0);
    cairo_curve_to(cr, -19, 26, 19, 26, 19, 0);
    cairo_line_to(cr, 22, paw + 12);
    // The arm stops 12 above the paw's centre, inside the paw's circle, so painting the paw
    // afterwards hides the flat end and its outline.
    cairo_line_to(cr, -22, paw + 12);
    cairo_close_path(cr);
    fillAndOutline(cr, furFill(0, paw * 0.4, 80, coat.fur));
    circlePath(cr, 0, paw, kPawRadius + 1);
    fillAndOutline(cr, furFill(0, paw, kPawRadius, coat.fur));
    ellipsePath(cr, 0, paw - 6, 12, 9);
    fillPath(cr, coat.belly);
}

void drawSparkle(cairo_t* cr) {
    // Stars are laid out y down; the picture is y up.
    cairo_scale(cr, 1, -1);
    // The discs overlap, so the glow builds up inwards: radius 34 at 0.12, then 25 at 0.22, then
    // 16 at 0.32.
    for (int ring = 0; ring < 3; ++ring) {
        circlePath(cr, 0, 0, 34 - ring * 9);
        fillPath(cr, withAlpha(palette::kYellow, 0.12 + ring * 0.1));
    }
    drawStar(cr, 0, 0, 24);
    drawStar(cr, 26, -22, 9, palette::kPink);
    drawStar(cr, -24, 18, 8, palette::kSky);
}

PetPart armPart(const std::string& slot, const PetCoat& coat, float side) {
    // The box starts 140 below the shoulder and is 174 high, so it ends 34 above it. The paw
    // reaches down to 131, which leaves room for its outline. The coat is captured by value
    // because the function is called after this one has returned.
    PetPart part{slot,
                 slot,
                 -36,
                 -(kPawCentre + kPawRadius + 10),
                 72,
                 kPawCentre + kPawRadius + 44,
                 [coat](cairo_t* cr) { drawArm(cr, coat); }};
    // The side's sign mirrors both place and turn: the right arm sits at x -68 turned by -20, the
    // left at 68 turned by 20.
    part.originX = side * kShoulderX;
    part.originY = kShoulderY;
    part.rotation = side * kArmHang;
    return part;
}

PetPart footPart(const std::string& slot, const PetCoat& coat, float side) {
    const float cx = side * kFootX;
    // The box leaves a margin round the 35 by 20 ellipse for the outline: the left foot spans x 7
    // to 77 in a box from -2 to 86.
    return rootPart(slot, slot, cx - 44, kFootY - 28, cx + 44, kFootY + 28,
                    [coat, side](cairo_t* cr) { drawFoot(cr, coat, side); });
}

}  // namespace

void torsoPath(cairo_t* cr) {
    const double w = kTorsoHalfWidth;
    cairo_move_to(cr, 0, kHipY - 5);
    // Starts at the bottom middle and goes up the side at -x, then down the other. The second pair
    // of curves mirrors the first, so a change to one side has to be repeated on the other. The
    // torso is widest at kHipY + 55, which is y 100.
    cairo_curve_to(cr, -0.64 * w, kHipY - 5, -w, kHipY + 17, -w, kHipY + 55);
    cairo_curve_to(cr, -w, kHipY + 100, -0.6 * w, kTorsoTop, 0, kTorsoTop);
    cairo_curve_to(cr, 0.6 * w, kTorsoTop, w, kHipY + 100, w, kHipY + 55);
    cairo_curve_to(cr, w, kHipY + 17, 0.64 * w, kHipY - 5, 0, kHipY - 5);
    cairo_close_path(cr);
}

std::vector<PetPart> bodyParts(const PetLook& look) {
    const PetCoat coat = look.coat;
    std::vector<PetPart> parts = {
        rootPart("shadow", "shadow", -110, -16, 110, 20, drawShadow),
        rootPart("body", "body", -85, kHipY - 14, 85, kTorsoTop + 8,
                 [coat](cairo_t* cr) { drawTorso(cr, coat); }),
        footPart("foot_r", coat, kRight),
        footPart("foot_l", coat, kLeft),
        armPart("arm_r", coat, kRight),
        armPart("arm_l", coat, kLeft),
    };
    PetPart sparkle{"sparkle", "sparkle", -40, -40, 80, 80, drawSparkle};
    // Fills in the origin from the arm's resting angle: a reach of 138 gives about (115, 28),
    // while the paw ends at a reach of 130.
    alongLeftArm(kSparkleReach, sparkle.originX, sparkle.originY);
    parts.push_back(sparkle);
    return parts;
}

}  // namespace content::scenes::pet
