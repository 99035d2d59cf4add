/*
 * Draws the interchangeable eye and mouth pictures of a pet, each as its own part in the "eyes" or
 * "mouth" slot. An animation changes the expression by naming another key, so the keys here have
 * to match those in the animations and the setup pose. The eye painters take a centre and a side
 * factor that mirrors lashes and brows; they are wrapped in callables that run once per eye when
 * the rig draws the part.
 */
#include "scenes/pet/rig/FaceParts.h"

#include <functional>
#include <string>

#include "drawing/Shapes.h"
#include "scenes/pet/rig/BodyPlan.h"
#include "scenes/pet/rig/PetPaint.h"

namespace content::scenes::pet {

namespace {

using namespace drawing;

const Rgba kMouthInside = rgb(0x8a2f45);

void roundStroke(cairo_t* cr, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    outlinePath(cr, width);
}

// Three short lashes fanning out from the eye's outer top.
void lashes(cairo_t* cr, double cx, double cy, double side) {
    // Each lash starts 5 further out and 4 lower and rises less, which makes the fan: the first
    // runs from (7, 0) to (15, 6), the last from (17, -8) to (25, -6), relative to (cx, cy) and
    // mirrored by side.
    for (int i = 0; i < 3; ++i) {
        const double x = cx + side * (7 + i * 5);
        const double y = cy - i * 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + side * 8, y + 6 - i * 2);
    }
    roundStroke(cr, 3.5);
}

// The offsets are not mirrored, so both eyes catch the light from the same direction. With size 16
// the large spot lies 5.6 across and 7.2 up, with radius 5.44.
void shine(cairo_t* cr, double cx, double cy, double size) {
    circlePath(cr, cx + size * 0.35, cy + size * 0.45, size * 0.34);
    fillPath(cr, palette::kWhite);
    circlePath(cr, cx - size * 0.3, cy - size * 0.4, size * 0.16);
    fillPath(cr, palette::kWhite);
}

void openEye(cairo_t* cr, double cx, double side, bool girl) {
    ellipsePath(cr, cx, kEyeY, 13, 17);
    fillPath(cr, palette::kOutline);
    shine(cr, cx, kEyeY, 16);
    if (girl)
        lashes(cr, cx, kEyeY + 14, side);
}

// A lid line; `bend` > 0 curves down like a content smile, < 0 arches up.
void lidLine(cairo_t* cr, double cx, double bend, bool girl, double side) {
    cairo_move_to(cr, cx - 15, kEyeY);
    // With both controls at one height the curve reaches three quarters of it: bend 7 sags by
    // 5.25, bend -11 rises by 8.25.
    cairo_curve_to(cr, cx - 8, kEyeY - bend, cx + 8, kEyeY - bend, cx + 15, kEyeY);
    roundStroke(cr, 5.5);
    if (girl) {
        cairo_move_to(cr, cx + side * 14, kEyeY);
        cairo_line_to(cr, cx + side * 21, kEyeY + (bend > 0 ? -4 : 4));
        roundStroke(cr, 3.5);
    }
}

void wideEye(cairo_t* cr, double cx, double side, bool girl) {
    circlePath(cr, cx, kEyeY, 19);
    fillAndOutline(cr, palette::kWhite, 4.0);
    circlePath(cr, cx, kEyeY - 1, 11);
    fillPath(cr, palette::kOutline);
    shine(cr, cx, kEyeY - 1, 11);
    if (girl)
        lashes(cr, cx, kEyeY + 15, side);
}

void sadEye(cairo_t* cr, double cx, double side, bool girl) {
    ellipsePath(cr, cx, kEyeY - 4, 12, 14);
    fillPath(cr, palette::kOutline);
    shine(cr, cx, kEyeY - 4, 13);
    // Brows rise towards the middle.
    cairo_move_to(cr, cx + side * 14, kEyeY + 20);
    cairo_line_to(cr, cx - side * 10, kEyeY + 28);
    roundStroke(cr, 4.5);
    if (girl)
        lashes(cr, cx, kEyeY + 8, side);
}

void tear(cairo_t* cr, double cx) {
    // The pointed tip is level with the bottom of sadEye's ellipse, at -4 - 14 = -18 from the eye
    // line.
    cairo_move_to(cr, cx, kEyeY - 18);
    cairo_curve_to(cr, cx - 8, kEyeY - 30, cx - 6, kEyeY - 38, cx, kEyeY - 38);
    cairo_curve_to(cr, cx + 6, kEyeY - 38, cx + 8, kEyeY - 30, cx, kEyeY - 18);
    fillAndOutline(cr, palette::kSky, 2.5);
}

using EyeDraw = std::function<void(cairo_t*, double cx, double side)>;

// The callable holds its own copy of eye, because the part is drawn after this returns. The box
// reaches 45 below the eye line to leave room for the tear, which ends at 38 plus its outline.
PetPart eyesPart(const std::string& key, const EyeDraw& eye) {
    return rootPart("eyes", key, -80, kEyeY - 45, 80, kEyeY + 40, [eye](cairo_t* cr) {
        for (double side : {kRight, kLeft})
            eye(cr, side * kEyeX, side);
    });
}

void mouthSmile(cairo_t* cr) {
    cairo_move_to(cr, -20, 229);
    cairo_curve_to(cr, -16, 205, 16, 205, 20, 229);
    cairo_close_path(cr);
    fillAndOutline(cr, kMouthInside, 3.5);
    ellipsePath(cr, 0, 212, 9, 5);
    fillPath(cr, palette::kPink);
}

void mouthOpen(cairo_t* cr) {
    ellipsePath(cr, 0, 216, 17, 16);
    fillAndOutline(cr, kMouthInside, 3.5);
    ellipsePath(cr, 0, 207, 10, 6);
    fillPath(cr, palette::kPink);
}

void mouthChew(cairo_t* cr) {
    cairo_move_to(cr, -17, 226);
    cairo_curve_to(cr, -15, 214, -2, 214, 0, 223);
    cairo_curve_to(cr, 2, 214, 15, 214, 17, 226);
    roundStroke(cr, 4.5);
}

void mouthO(cairo_t* cr) {
    ellipsePath(cr, 0, 216, 9, 11);
    fillAndOutline(cr, kMouthInside, 3.5);
}

void mouthSad(cairo_t* cr) {
    cairo_move_to(cr, -15, 210);
    cairo_curve_to(cr, -9, 224, 9, 224, 15, 210);
    roundStroke(cr, 4.5);
}

// One box serves all mouths; the tallest, mouthOpen, spans y 200 to 232 before its outline.
PetPart mouthPart(const std::string& key, void (*draw)(cairo_t*)) {
    return rootPart("mouth", key, -30, 190, 30, 240, draw);
}

}  // namespace

std::vector<PetPart> faceParts(const PetLook& look) {
    const bool girl = look.girl;
    return {
        eyesPart("eyes_open",
                 [girl](cairo_t* cr, double cx, double side) { openEye(cr, cx, side, girl); }),
        eyesPart("eyes_closed",
                 [girl](cairo_t* cr, double cx, double side) { lidLine(cr, cx, 7, girl, side); }),
        eyesPart("eyes_happy",
                 [girl](cairo_t* cr, double cx, double side) { lidLine(cr, cx, -11, girl, side); }),
        eyesPart("eyes_wide",
                 [girl](cairo_t* cr, double cx, double side) { wideEye(cr, cx, side, girl); }),
        eyesPart("eyes_sad",
                 [girl](cairo_t* cr, double cx, double side) {
                     sadEye(cr, cx, side, girl);
                     // Drawn after its eye so that it lies on top, and on one side only.
                     if (side == kLeft)
                         tear(cr, cx + 6);
                 }),
        mouthPart("mouth_smile", mouthSmile),
        mouthPart("mouth_open", mouthOpen),
        mouthPart("mouth_chew", mouthChew),
        mouthPart("mouth_o", mouthO),
        mouthPart("mouth_sad", mouthSad),
    };
}

}  // namespace content::scenes::pet
