/*
 * Paints Santa as four separate pieces, so that the rig can hang each on its own bone and put the
 * sleigh's side between them. The pieces share one space with y up and are placed by the constants
 * in Santa.h, so they fit together without further moves. Within a piece the shapes are painted
 * from back to front: a path is laid, then filled and outlined, and later shapes cover the edges
 * of earlier ones.
 */
#include "scenes/street/Santa.h"

#include <cmath>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

const Rgba kCoat = rgb(0xe8332f);
const Rgba kFurTrim = rgb(0xfbfdff);
const Rgba kBelt = rgb(0x33283f);
// The centre lies one radius above the neck, 84 + 30 = 114, so the head turns about its chin.
// Changing the radius or kSantaNeckY alone breaks that.
constexpr float kHeadX = 90;
constexpr float kHeadY = 114;
constexpr float kHeadRadius = 30;

// The thumb is at the left and does not turn with the arm, so both hands use the same upright
// shape.
void mitten(cairo_t* cr, double x, double y) {
    ellipsePath(cr, x, y, 12, 13);
    fillAndOutline(
        cr, Fill::radial(x - 3, y + 4, 16, {{0.0, palette::kWhite}, {1.0, palette::kIce}}), 4);
    ellipsePath(cr, x - 9, y + 3, 5, 7);
    fillAndOutline(cr, palette::kWhite, 3);
}

}  // namespace

void drawSantaBody(cairo_t* cr) {
    ellipsePath(cr, kSantaX, kSantaY, 48, 46);
    fillAndOutline(cr, pet::furFill(kSantaX, kSantaY, 48, kCoat));
    // The fur down the front and the belt with its buckle.
    roundedRectPath(cr, kSantaX - 18, kSantaY - 30, 14, 62, 7);
    fillPath(cr, kFurTrim);
    roundedRectPath(cr, kSantaX - 46, kSantaY - 20, 92, 14, 4);
    fillAndOutline(cr, kBelt, 3.5);
    roundedRectPath(cr, kSantaX - 22, kSantaY - 23, 20, 20, 4);
    fillAndOutline(cr, palette::kGold, 3.5);
    // The arm reaching forward to the reins.
    cairo_move_to(cr, kSantaX - 36, kSantaY + 22);
    // The sleeve stops 8 short of the hand's middle; the cuff and the separately drawn mitten
    // cover its end.
    cairo_curve_to(cr, kSantaX - 56, kSantaY + 14, kSantaHandX + 20, kSantaHandY + 4,
                   kSantaHandX + 8, kSantaHandY);
    pet::outlinedTube(cr, 20, kCoat);
    ellipsePath(cr, kSantaHandX + 14, kSantaHandY + 1, 7, 11);
    fillAndOutline(cr, kFurTrim, 3.5);
}

void drawSantaHead(cairo_t* cr) {
    const double x = kHeadX;
    const double y = kHeadY;
    circlePath(cr, x, y, kHeadRadius);
    fillAndOutline(cr, pet::furFill(x, y, kHeadRadius, palette::kSkin));
    pet::drawBlush(cr, x - 18, y - 4, 8, 6);
    pet::drawBlush(cr, x + 16, y - 4, 8, 6);
    // A big fluffy beard.
    cairo_move_to(cr, x - 30, y + 2);
    cairo_curve_to(cr, x - 38, y - 30, x - 20, y - 50, x - 4, y - 56);
    cairo_curve_to(cr, x + 4, y - 50, x + 12, y - 52, x + 18, y - 46);
    cairo_curve_to(cr, x + 36, y - 30, x + 36, y - 12, x + 30, y + 2);
    // The upper edge sags to y - 7 in the middle, which leaves the face above it free.
    cairo_curve_to(cr, x + 14, y - 10, x - 14, y - 10, x - 30, y + 2);
    cairo_close_path(cr);
    fillAndOutline(cr,
                   Fill::radial(x - 6, y - 14, 50, {{0.0, palette::kWhite}, {1.0, palette::kIce}}));
    // Moustache, nose, eyes.
    for (double side : {-1.0, 1.0}) {
        // The halves reach from x - 27 to x - 3 and from x - 5 to x + 19, so they overlap by 2
        // under the nose.
        ellipsePath(cr, x - 4 + side * 11, y - 8, 12, 7);
        fillAndOutline(cr, palette::kWhite, 3.5);
    }
    circlePath(cr, x - 4, y - 1, 7);
    fillAndOutline(cr, pet::furFill(x - 4, y - 1, 7, rgb(0xf29a8a)), 3);
    for (double ex : {x - 16.0, x + 6.0}) {
        ellipsePath(cr, ex, y + 9, 4.5, 6);
        fillPath(cr, palette::kOutline);
        circlePath(cr, ex + 1.5, y + 11.5, 1.8);
        fillPath(cr, palette::kWhite);
    }
    // The hat flops back towards the right with its pompom.
    cairo_move_to(cr, x - 30, y + 18);
    cairo_curve_to(cr, x - 26, y + 50, x + 10, y + 66, x + 40, y + 58);
    cairo_curve_to(cr, x + 50, y + 50, x + 56, y + 36, x + 58, y + 26);
    cairo_curve_to(cr, x + 48, y + 32, x + 40, y + 36, x + 32, y + 20);
    cairo_close_path(cr);
    // With y up the top edge is the larger number, and it comes first.
    fillAndOutline(cr, Fill::vertical(y + 66, y + 18, kCoat));
    circlePath(cr, x + 58, y + 22, 11);
    fillAndOutline(
        cr, Fill::radial(x + 55, y + 26, 14, {{0.0, palette::kWhite}, {1.0, palette::kIce}}), 4);
    // Painted last, the brim hides the hat's lower edge and the top 3 units of the eyes.
    roundedRectPath(cr, x - 36, y + 12, 72, 16, 8);
    fillAndOutline(cr, Fill::vertical(y + 28, y + 12, kFurTrim, 0.08), 4.5);
}

void drawSantaArm(cairo_t* cr) {
    const double turn = kSantaWave * M_PI / 180;
    // At 118 degrees and length 46 the sleeve ends near (40, 105).
    const double hx = kSantaShoulderX + kSantaArmLength * std::cos(turn);
    const double hy = kSantaShoulderY + kSantaArmLength * std::sin(turn);
    cairo_move_to(cr, kSantaShoulderX, kSantaShoulderY);
    cairo_line_to(cr, hx, hy);
    pet::outlinedTube(cr, 20, kCoat);
    const double cuff = kSantaArmLength - 6;
    ellipsePath(cr, kSantaShoulderX + cuff * std::cos(turn),
                kSantaShoulderY + cuff * std::sin(turn), 12, 8);
    fillAndOutline(cr, kFurTrim, 3.5);
    mitten(cr, hx + 4 * std::cos(turn), hy + 4 * std::sin(turn));
}

void drawSantaHand(cairo_t* cr) {
    mitten(cr, kSantaHandX, kSantaHandY);
}

}  // namespace content::scenes::street
