#pragma once

namespace content::scenes::pet {

// Where every pet wears its outfit. All six pets share one body plan, so one set of
// outfit pictures fits them all. Skeleton units, y up, the "root" bone at the feet
// centre (0, 0); the pet's right side is the viewer's left (x < 0). A slot's setup
// picture is transparent and covers exactly its region here; a worn picture is
// stretched into that region, so outfit pictures are drawn at these sizes.
struct OutfitRegion {
    const char* slot;
    const char* bone;
    float centreX;  // in root space, setup pose
    float centreY;
    float width;
    float height;
    float rotation;  // degrees counter-clockwise, setup pose, root space
};

// Pictures are drawn upright. Sleeves: shoulder end at the top, cuff at the bottom; the
// rig turns them to follow the hanging arm. Left-side pictures mirror the right ones.
inline constexpr OutfitRegion kOutfitRegions[] = {
    // The hat's brim sits on the crown at y ~ 325.
    {"clothes_clothes1", "head", 0, 372, 190, 140, 0},
    {"clothes_clothes2", "body", 0, 108, 170, 140, 0},       // top: torso from y 45 to 175
    {"clothes_clothes3", "arm_r", -82, 118, 62, 100, -20},   // right sleeve
    {"clothes_clothes4", "arm_l", 82, 118, 62, 100, 20},     // left sleeve
    {"clothes_clothes3x", "arm_r", -82, 118, 62, 100, -20},  // right sleeve, second cut
    {"clothes_clothes4x", "arm_l", 82, 118, 62, 100, 20},    // left sleeve, second cut
    {"clothes_clothes5", "body", 0, 170, 160, 80, 0},        // at the neck: scarf, bow, necklace
    {"clothes_clothes6", "head", 0, 268, 170, 64, 0},        // on the face: glasses at eye level
    {"clothes_clothes9", "body", 0, 108, 40, 40, 0},         // never filled
    {"clothes_clothes10", "body", 0, 108, 40, 40, 0},        // never filled
    {"clothes_clothes11", "foot_r", -42, 24, 84, 52, 0},     // right shoe
    {"clothes_clothes12", "foot_l", 42, 24, 84, 52, 0},      // left shoe
};

// The body every pet fits (root space): feet ovals about 70 x 40 centred (+-42, 20) on
// y = 0; short legs; a rounded torso from y 45 to 175, 150 wide at the widest; arms from
// the shoulders (+-68, 158), about 95 long and 44 thick, hanging 20 degrees outwards with
// the paw at the end (the sleeve stops above the paw); a big round head centred
// (0, 262), about 210 x 185, eyes at (+-38, 268), mouth at (0, 222).
inline constexpr float kMouthX = 0;
inline constexpr float kMouthY = 222;

}  // namespace content::scenes::pet
