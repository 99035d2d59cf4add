/*
 * Builds the reindeer as rig data: a tree of named bones, slots hung on those bones, and a cairo
 * drawing for each picture a slot can show. Bones and picture boxes share one frame, with the feet
 * at the origin and y up, so the constants serve both. Bones go in first, then slots from back to
 * front, then the animations. The slot and picture names are what other code uses to find a part,
 * as the story card does to change the face.
 */
#include "scenes/p009/ReindeerRig.h"

#include <string>
#include <utility>

#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ReindeerMotions.h"
#include "scenes/p009/ReindeerParts.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p009 {

namespace {

using street::DrawnRig;

// The near antler's root on the head, and the far one's a little behind it.
constexpr float kAntlerX = 125;
constexpr float kAntlerY = 413;
constexpr float kFarAntlerX = 173;
constexpr float kFarAntlerY = 406;
constexpr float kHeartX = 214;
constexpr float kHeartY = 500;

// Each parent is named by an earlier line, so a new bone belongs below the one it hangs from.
// Positions are in the whole reindeer's frame, not relative to the parent: the ear's 390 is a
// height above the ground, 108 above the head's pivot at 282.
void addBones(DrawnRig& rig) {
    rig.bone("root", "", 0, 0);
    for (const LegSpot& leg : kLegSpots)
        rig.bone(leg.bone, "root", leg.x, kHipY);
    rig.bone("body", "root", kBodyX, kBodyY);
    rig.bone("haunch", "body", kHaunchX, kHaunchY);
    rig.bone("shoulder", "body", kShoulderX, kShoulderY);
    rig.bone("neck", "body", kNeckX, kNeckY);
    rig.bone("neckwear", "body", kScarfX, kScarfY);
    rig.bone("tail", "body", kTailX, kTailY);
    rig.bone("head", "body", kHeadPivotX, kHeadPivotY);
    rig.bone("ear", "head", kEarX, kEarY);
    rig.bone("nose", "head", kNoseX, kNoseY);
    rig.bone("tuft", "head", kTuftX, kTuftY);
    rig.bone("heart", "head", kHeartX, kHeartY);
    // These come last because their parents are the body parts above: leaf 4, for one, hangs from
    // "leg_fn" and follows that leg.
    for (const ThingSpot& thing : kThingSpots)
        rig.bone(thingBone(thing.kind, thing.number), thing.part, thing.x, thing.y);
}

// Eyes and mouth each get one slot with several pictures, and the picture's key picks the
// expression. The keys are spelled out again wherever a face is chosen, so renaming one here means
// renaming it there.
void addFace(DrawnRig& rig) {
    rig.slot("eyes", "head");
    for (const auto& [key, eyes] : {std::pair{"eyes_open", Eyes::Open},
                                    {"eyes_closed", Eyes::Closed},
                                    {"eyes_happy", Eyes::Happy},
                                    {"eyes_squint", Eyes::Squint}}) {
        // A plain copy, since a lambda can't capture a structured binding before C++20; captured
        // by value, it doesn't depend on the loop variable.
        const Eyes shown = eyes;
        rig.picture("eyes", key, kEyeX - 40, kEyeY - 40, kEyeX + 40, kEyeY + 40,
                    [shown](cairo_t* cr) { drawDeerEyes(cr, shown); });
    }
    rig.slot("mouth", "head");
    for (const auto& [key, mouth] : {std::pair{"mouth_smile", Mouth::Smile},
                                     {"mouth_laugh", Mouth::Laugh},
                                     {"mouth_blown", Mouth::Blown}}) {
        const Mouth shown = mouth;
        rig.picture("mouth", key, kMouthX - 40, kMouthY - 40, kMouthX + 40, kMouthY + 40,
                    [shown](cairo_t* cr) { drawDeerMouth(cr, shown); });
    }
    rig.slot("nose", "nose");
    rig.picture("nose", "nose", kNoseX - 45, kNoseY - 45, kNoseX + 45, kNoseY + 45, drawDeerNose);
}

}  // namespace

// The order of the slots is the order of drawing, so moving one changes what covers what.
formats::SkeletonRig reindeerRig() {
    DrawnRig rig;
    addBones(rig);
    rig.slot("shadow", "root");
    rig.picture("shadow", "shadow", -200, -25, 200, 30, drawDeerShadow);
    // All four legs come before the torso, so their tops, which reach 40 above the hip to y 200,
    // are hidden behind it.
    for (const LegSpot& leg : kLegSpots) {
        rig.slot(leg.slot, leg.bone);
        const LegSpot spot = leg;
        rig.picture(leg.slot, leg.bone, leg.x - 40, -10, leg.x + 40, kHipY + 40,
                    [spot](cairo_t* cr) { drawDeerLeg(cr, spot.x, spot.far); });
    }
    rig.slot("292", "tail");
    rig.picture("292", "tail", kTailX - 70, kTailY - 30, kTailX + 35, kTailY + 62, drawDeerTail);
    // The far antler is drawn before the head and the near one after it, so the head covers only
    // the far root.
    rig.slot("antler_far", "head");
    rig.picture("antler_far", "antler_far", kFarAntlerX - 70, kFarAntlerY - 30, kFarAntlerX + 60,
                kFarAntlerY + 150,
                [](cairo_t* cr) { drawDeerAntler(cr, kFarAntlerX, kFarAntlerY, true); });
    rig.slot("ear", "ear");
    rig.picture("ear", "ear", kEarX - 90, kEarY - 32, kEarX + 38, kEarY + 64, drawDeerEar);
    rig.slot("16", "neck");
    rig.picture("16", "neck", 22, 160, 186, 342, drawDeerNeck);
    rig.slot("01", "body");
    rig.picture("01", "body", -144, 100, 144, 290, drawDeerTorso);
    rig.slot("302", "haunch");
    rig.picture("302", "haunch", -160, 100, -20, 260, drawDeerHaunch);
    rig.slot("02", "shoulder");
    rig.picture("02", "shoulder", kShoulderX - 64, kShoulderY - 72, kShoulderX + 64,
                kShoulderY + 72, drawDeerShoulder);
    rig.slot("18", "head");
    rig.picture("18", "head", 42, 243, 285, 442, drawDeerHead);
    rig.slot("tuft", "tuft");
    rig.picture("tuft", "tuft", kTuftX - 40, kTuftY - 24, kTuftX + 44, kTuftY + 44, drawDeerTuft);
    rig.slot("antler", "head");
    rig.picture("antler", "antler", kAntlerX - 70, kAntlerY - 30, kAntlerX + 60, kAntlerY + 150,
                [](cairo_t* cr) { drawDeerAntler(cr, kAntlerX, kAntlerY, false); });
    addFace(rig);
    rig.slot("scarf_tail", "neckwear");
    rig.picture("scarf_tail", "scarf_tail", 90, 150, 166, 280, drawDeerScarfTail);
    rig.slot("scarf", "body");
    rig.picture("scarf", "scarf", 48, 220, 200, 330, drawDeerScarf);
    rig.slot("heart", "heart");
    rig.picture(
        "heart", "heart", kHeartX - 34, kHeartY - 34, kHeartX + 34, kHeartY + 34,
        [](cairo_t* cr) {
            // The heart is drawn round (0, 0), unlike the parts that use the rig's own
            // coordinates, so the origin moves to its place first.
            cairo_translate(cr, kHeartX, kHeartY);
            drawDeerHeart(cr);
        },
        true);
    rig.rig().animations = {reindeerNormal(), reindeerEnjoy(), reindeerWind()};
    // Returned by value, so a caller can change the face or add slots on its own copy.
    return rig.rig();
}

}  // namespace content::scenes::p009
