/*
 * Builds Santa's skeleton from drawn parts: bones first, then slots with their pictures, then the
 * four animations. Bone positions and picture boxes share Santa's own frame, so one set of
 * constants places both a joint and the artwork that turns about it. Slots are added from back to
 * front, from the shadow up to the pompom, and moving one changes what covers what.
 */
#include "scenes/santa/SantaRig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scenes/santa/SantaMotions.h"
#include "scenes/santa/SantaParts.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::santa {

namespace {

using street::DrawnRig;

constexpr float kPi = 3.14159265f;

// A parent is added before its children. Positions are measured from the root rather than from the
// parent: the pompom hangs from the hat, yet its bone sits at the same kPompomX and kPompomY that
// centre its picture.
void addBones(DrawnRig& rig) {
    rig.bone("root", "", 0, 0);
    rig.bone("leg_l", "root", -kBootX, kHipY);
    rig.bone("leg_r", "root", kBootX, kHipY);
    rig.bone("body", "root", 0, kHipY);
    for (const auto& [name, side] : {std::pair{"arm_l", -1.0f}, {"arm_r", 1.0f}})
        rig.bone(name, "body", side * kShoulderX, kShoulderY, -90 + side * kArmHang);
    rig.bone("head", "body", kFaceX, kNeckY);
    rig.bone("beard", "head", kFaceX, kFaceY - 20);
    rig.bone("hat", "head", kFaceX + 40, kBrimY);
    rig.bone("pompom", "hat", kPompomX, kPompomY);
}

void addArm(DrawnRig& rig, const char* name, float side) {
    // This must match the arm bone's angle in addBones, or the box misses the arm. For side -1 it
    // is -108 degrees, so the far end, 134 units out, lies near (-115, 87) and the box spans about
    // x -155 to -34 and y 47 to 244.
    const float a = (-90 + side * kArmHang) * kPi / 180;
    const float sx = side * kShoulderX;
    const float hx = sx + std::cos(a) * (kArmLength + 30);
    const float hy = kShoulderY + std::sin(a) * (kArmLength + 30);
    rig.slot(name, name);
    rig.picture(name, name, std::min(sx, hx) - 40, hy - 40, std::max(sx, hx) + 40, kShoulderY + 30,
                [side](cairo_t* cr) { drawSantaArm(cr, side); });
}

void addFace(DrawnRig& rig) {
    rig.slot("face", "head");
    rig.picture("face", "face", kFaceX - 90, kFaceY - 75, kFaceX + 90, kFaceY + 75, drawSantaFace);
    rig.slot("beard", "beard");
    rig.picture("beard", "beard", kFaceX - 100, kFaceY - 140, kFaceX + 100, kFaceY + 20,
                drawSantaBeard);
    rig.slot("mouth", "head");
    for (const auto& [key, mouth] : {std::pair{"mouth_smile", SantaMouth::Smile},
                                     {"mouth_open", SantaMouth::Open},
                                     {"mouth_laugh", SantaMouth::Laugh},
                                     {"mouth_frown", SantaMouth::Frown}}) {
        // A lambda cannot capture a structured binding before C++20, so the value is copied into a
        // plain local first.
        const SantaMouth shown = mouth;
        rig.picture("mouth", key, kFaceX - 30, kFaceY - 60, kFaceX + 30, kFaceY - 10,
                    [shown](cairo_t* cr) { drawSantaMouth(cr, shown); });
    }
    rig.slot("moustache", "head");
    rig.picture("moustache", "moustache", kFaceX - 60, kFaceY - 45, kFaceX + 60, kFaceY + 20,
                drawSantaMoustache);
    rig.slot("eyes", "head");
    for (const auto& [key, eyes] : {std::pair{"eyes_open", SantaEyes::Open},
                                    {"eyes_closed", SantaEyes::Closed},
                                    {"eyes_happy", SantaEyes::Happy},
                                    {"eyes_sad", SantaEyes::Sad}}) {
        const SantaEyes shown = eyes;
        rig.picture("eyes", key, kFaceX - 50, kFaceY, kFaceX + 45, kFaceY + 50,
                    [shown](cairo_t* cr) { drawSantaEyes(cr, shown); });
    }
}

}  // namespace

formats::SkeletonRig santaRig() {
    DrawnRig rig;
    addBones(rig);
    rig.slot("shadow", "root");
    rig.picture("shadow", "shadow", -140, -20, 140, 24, drawSantaShadow);
    for (const auto& [name, side] : {std::pair{"leg_l", -1.0f}, {"leg_r", 1.0f}}) {
        rig.slot(name, name);
        const float x = side * kBootX;
        const float s = side;
        // The box is not mirrored with the side: both legs get 50 units to the left and 32 to the
        // right of the hip.
        rig.picture(name, name, x - 50, -8, x + 32, kHipY + 12,
                    [s](cairo_t* cr) { drawSantaLeg(cr, s); });
    }
    rig.slot("coat", "body");
    rig.picture("coat", "coat", -120, 40, 120, 260, drawSantaCoat);
    addArm(rig, "arm_l", -1);
    addArm(rig, "arm_r", 1);
    addFace(rig);
    rig.slot("hat", "hat");
    rig.picture("hat", "hat", kFaceX - 85, kBrimY - 22, kPompomX + 30, kBrimY + 95, drawSantaHat);
    rig.slot("pompom", "pompom");
    rig.picture("pompom", "pompom", kPompomX - 26, kPompomY - 26, kPompomX + 26, kPompomY + 26,
                drawSantaPompom);
    rig.rig().animations = {santaIdle(), santaHappy(), santaTalk(), santaSad()};
    return rig.rig();
}

}  // namespace content::scenes::santa
