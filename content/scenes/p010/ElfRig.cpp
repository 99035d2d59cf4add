/*
 * Builds the elf as a cut-out puppet: vector drawings for the parts, bones to move them and five
 * animations. Drawings, bone positions and picture bounds all use the same root space, so a part
 * lines up with its joint without conversion. The animations address bones by name, and those
 * names must match the ones given when the rig is assembled. Body, head and arms move together
 * through the bone tree, while the legs hang on the root and stay planted.
 */
#include <string>
#include <vector>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/p008/ToyKit.h"
#include "scenes/p010/PackingScreens.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p010 {

namespace {

using namespace drawing;
using formats::RigMotion;

// Root space: y up, the elf's feet on the origin, about 280 tall.
constexpr float kHipY = 70;
constexpr float kShoulderY = 150;
constexpr float kNeckY = 172;
constexpr float kHeadY = 212;
constexpr float kShoulderX = 36;
const Rgba kTunic = rgb(0x2fa84f);
const Rgba kHat = rgb(0xe8332f);
const Rgba kTights = rgb(0xf3f3f3);

// Tights reach up to 74, well above the tunic's lowest hem at 44, so the joint stays covered while
// the body is at rest.
void drawLegs(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        roundedRectPath(cr, side * 16 - 10, 14, 20, kHipY - 10, 9);
        fillAndOutline(cr, kTights, 4);
        // A curled shoe.
        cairo_move_to(cr, side * 16 - 14, 2);
        cairo_curve_to(cr, side * 16 - 14, 22, side * 16 + side * 30, 22, side * 16 + side * 34,
                       14);
        cairo_curve_to(cr, side * 16 + side * 30, 4, side * 16, 2, side * 16 - 14, 2);
        fillAndOutline(cr, kHat, 4);
    }
}

void drawBody(cairo_t* cr) {
    cairo_move_to(cr, -46, kHipY - 14);
    cairo_curve_to(cr, -40, kShoulderY, -30, kNeckY, 0, kNeckY);
    cairo_curve_to(cr, 30, kNeckY, 40, kShoulderY, 46, kHipY - 14);
    // The tunic's zigzag hem.
    for (int i = 0; i < 6; ++i) {
        const double x = 46 - (i + 0.5) * 92 / 6.0;
        cairo_line_to(cr, x, kHipY - 26);
        cairo_line_to(cr, x - 92 / 12.0, kHipY - 14);
    }
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kNeckY, kHipY, kTunic, -0.2));
    roundedRectPath(cr, -40, kHipY + 6, 80, 14, 4);
    fillAndOutline(cr, rgb(0x5a3a1e), 3.5);
    roundedRectPath(cr, -9, kHipY + 4, 18, 18, 3);
    fillAndOutline(cr, palette::kGold, 3);
}

// Side is -1 or 1 and mirrors every x. The sleeve is one line stroked twice, 26 wide in the
// outline colour and then 18 in green, which leaves a rim of 4 on both sides. The hand ends up at
// (72, 94) on the right.
void drawArm(cairo_t* cr, double side, bool wand) {
    cairo_move_to(cr, side * kShoulderX, kShoulderY);
    cairo_line_to(cr, side * (kShoulderX + 34), kShoulderY - 50);
    outlinePath(cr, 26, palette::kOutline);
    cairo_move_to(cr, side * kShoulderX, kShoulderY);
    cairo_line_to(cr, side * (kShoulderX + 34), kShoulderY - 50);
    outlinePath(cr, 18, kTunic);
    circlePath(cr, side * (kShoulderX + 36), kShoulderY - 56, 11);
    fillAndOutline(cr, palette::kSkin, 3.5);
    if (wand) {
        cairo_move_to(cr, side * (kShoulderX + 36), kShoulderY - 56);
        cairo_line_to(cr, side * (kShoulderX + 60), kShoulderY - 10);
        outlinePath(cr, 6, palette::kOutline);
        starPath(cr, side * (kShoulderX + 62), kShoulderY - 6, 16, 7, 5);
        fillAndOutline(cr, palette::kYellow, 3);
    }
}

void drawHead(cairo_t* cr) {
    // Pointed ears behind the face.
    for (double side : {-1.0, 1.0}) {
        // The ears' inner corners lie inside the face's radius of 36, so the circle drawn next
        // hides the seam.
        polygonPath(cr,
                    {{side * 30, kHeadY + 8}, {side * 62, kHeadY + 22}, {side * 30, kHeadY - 12}});
        fillAndOutline(cr, palette::kSkin, 3.5);
    }
    circlePath(cr, 0, kHeadY, 36);
    fillAndOutline(cr, palette::kSkin);
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, side * 13, kHeadY + 4, 4.5, 6);
        fillPath(cr, palette::kOutline);
        circlePath(cr, side * 22, kHeadY - 10, 7);
        fillPath(cr, withAlpha(palette::kPink, 0.6));
    }
    cairo_move_to(cr, -12, kHeadY - 14);
    cairo_curve_to(cr, -6, kHeadY - 22, 6, kHeadY - 22, 12, kHeadY - 14);
    outlinePath(cr, 3.5);
    circlePath(cr, 0, kHeadY - 4, 5);
    fillPath(cr, rgb(0xf29a8a));
}

void drawHat(cairo_t* cr) {
    cairo_move_to(cr, -38, kHeadY + 14);
    cairo_curve_to(cr, -30, kHeadY + 60, 10, kHeadY + 80, 46, kHeadY + 62);
    cairo_curve_to(cr, 20, kHeadY + 56, 30, kHeadY + 30, 38, kHeadY + 14);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kHeadY + 80, kHeadY, kHat, 0.2));
    roundedRectPath(cr, -42, kHeadY + 8, 84, 16, 8);
    fillAndOutline(cr, palette::kWhite, 3.5);
    circlePath(cr, 48, kHeadY + 60, 10);
    fillAndOutline(cr, palette::kWhite, 3.5);
}

// Breathing: at 1 second the body is 3% taller. The neck is 102 above the hip, so the head rises
// about 3 units along with it.
formats::RigAnimation idle() {
    RigMotion m("aniIdle", 2.0f);
    m.scale("body", {{1.0f, 1.0f, 1.03f}});
    m.turn("head", {{0.6f, 4}, {1.4f, -4}});
    return m.animation();
}

formats::RigAnimation happy() {
    RigMotion m("aniHappy", 1.2f);
    // Two hops, the second lower. The legs do not follow, and at 30 the hem's tips reach 74, the
    // top of the tights, so a higher hop would part body and legs.
    m.move("body", {{0.3f, 0, 30}, {0.6f, 0, 0}, {0.9f, 0, 24}});
    m.turn("armL", {{0.3f, -40}, {0.9f, -40}});
    m.turn("armR", {{0.3f, 40}, {0.9f, 40}});
    m.turn("head", {{0.3f, 8}, {0.9f, -8}});
    return m.animation();
}

formats::RigAnimation cheer() {
    RigMotion m("aniCheer", 1.4f);
    // Turns are in degrees, positive being counterclockwise. The right arm rests about 56 below
    // horizontal, so 120 brings it to about 64 above; the left arm takes the opposite sign to
    // mirror it.
    m.turn("armL", {{0.25f, -120}, {0.7f, -100}, {1.1f, -120}});
    m.turn("armR", {{0.25f, 120}, {0.7f, 100}, {1.1f, 120}});
    m.move("body", {{0.25f, 0, 18}, {0.7f, 0, 4}, {1.1f, 0, 18}});
    return m.animation();
}

formats::RigAnimation sad() {
    RigMotion m("aniSad", 1.6f);
    // Equal keys at 0.4 and 1.2 hold the drooping pose. The arms turn inward here, the reverse of
    // their signs when cheering.
    m.turn("head", {{0.4f, -14}, {1.2f, -14}});
    m.move("head", {{0.4f, 0, -8}, {1.2f, 0, -8}});
    m.turn("armL", {{0.4f, 15}, {1.2f, 15}});
    m.turn("armR", {{0.4f, -15}, {1.2f, -15}});
    return m.animation();
}

formats::RigAnimation magic() {
    RigMotion m("aniMagic", 2.0f);
    // The wand arm sweeps up towards the toy's spot and waves.
    m.turn("armR", {{0.4f, 110}, {0.8f, 80}, {1.2f, 110}, {1.6f, 80}});
    m.turn("head", {{0.4f, -6}, {1.6f, -6}});
    // The sparkle appears between 0.5 and 0.7 and is gone by 1.9; the pulsing below falls within
    // the time it is fully visible.
    m.fade("sparkle", 0, {{0.5f, 0}, {0.7f, 1}, {1.6f, 1}, {1.9f, 0}});
    m.scale("sparkle", {{0.7f, 1.4f, 1.4f}, {1.0f, 0.8f, 0.8f}, {1.3f, 1.4f, 1.4f}});
    return m.animation();
}

}  // namespace

// Assembles the rig with parents ahead of their children and slots from back to front, so the left
// arm lies behind the body and the right arm with its wand in front.
formats::SkeletonRig elfRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("body", "root", 0, kHipY);
    rig.bone("head", "body", 0, kNeckY);
    rig.bone("armL", "body", -kShoulderX, kShoulderY);
    rig.bone("armR", "body", kShoulderX, kShoulderY);
    // This bone sits on the wand's star at (98, 144) and belongs to the right arm, so the sparkle
    // follows the wand as it swings.
    rig.bone("sparkle", "armR", kShoulderX + 62, kShoulderY - 6);
    rig.slot("legs", "root");
    // The four numbers are left, bottom, right and top in root space. They must leave room for the
    // outline as well as the shape: the hat's bobble ends at 58 and its picture at 62.
    rig.picture("legs", "legs", -60, 0, 60, kHipY + 4, drawLegs);
    rig.slot("armL", "armL");
    rig.picture("armL", "armL", -kShoulderX - 60, kShoulderY - 80, -kShoulderX + 16,
                kShoulderY + 16, [](cairo_t* cr) { drawArm(cr, -1, false); });
    rig.slot("body", "body");
    rig.picture("body", "body", -54, kHipY - 34, 54, kNeckY + 6, drawBody);
    rig.slot("armR", "armR");
    rig.picture("armR", "armR", kShoulderX - 16, kShoulderY - 80, kShoulderX + 90, kShoulderY + 20,
                [](cairo_t* cr) { drawArm(cr, 1, true); });
    rig.slot("head", "head");
    rig.picture("head", "head", -66, kHeadY - 42, 66, kHeadY + 42, drawHead);
    rig.slot("hat", "head");
    rig.picture("hat", "hat", -48, kHeadY + 2, 62, kHeadY + 86, drawHat);
    rig.slot("sparkle", "sparkle");
    rig.picture("sparkle", "sparkle", kShoulderX + 30, kShoulderY - 38, kShoulderX + 94,
                kShoulderY + 26, [](cairo_t* cr) {
                    p008::drawTwinkle(cr, kShoulderX + 62, kShoulderY - 6, 28, palette::kYellow);
                });
    // Outside the magic animation the sparkle must not show, so its resting state is clear.
    p008::clearAtRest(rig.rig(), {"sparkle"});
    rig.rig().animations = {idle(), happy(), cheer(), sad(), magic()};
    return rig.rig();
}

}  // namespace content::scenes::p010
