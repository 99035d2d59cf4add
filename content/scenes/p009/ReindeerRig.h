#pragma once

#include "formats/SkeletonRig.h"

namespace content::scenes::p009 {

// Where a leaf, a stain or a drop sits on the reindeer: its bone (kind + two digits) is a
// child of the body part it lies on, so it moves with it. Own frame, feet at the origin.
struct ThingSpot {
    const char* kind;  // "leaf", "stain" or "drop"
    int number;
    const char* part;
    float x;
    float y;
};

// Leaves tangled in the antlers and the coat; stains each well inside a soap zone;
// drops over the whole coat, all within the yard.
inline constexpr ThingSpot kThingSpots[] = {
    {"leaf", 1, "head", 146, 472},     {"leaf", 2, "body", -6, 278},
    {"leaf", 3, "tail", -150, 252},    {"leaf", 4, "leg_fn", 94, 96},
    {"leaf", 5, "head", 64, 334},      {"stain", 1, "body", -40, 245},
    {"stain", 2, "body", 10, 150},     {"stain", 3, "haunch", -100, 170},
    {"stain", 4, "shoulder", 80, 214}, {"stain", 5, "head", 112, 334},
    {"drop", 1, "body", -100, 236},    {"drop", 2, "body", -40, 186},
    {"drop", 3, "body", 44, 244},      {"drop", 4, "body", 74, 166},
    {"drop", 5, "body", -62, 266},     {"drop", 6, "head", 204, 378},
    {"drop", 7, "head", 226, 336},     {"drop", 8, "leg_fn", 86, 56},
    {"drop", 9, "leg_bn", -70, 82},    {"drop", 10, "leg_ff", 50, 110},
    {"drop", 11, "tail", -132, 226},   {"drop", 12, "haunch", -112, 148},
};

// Santa's reindeer, root at its feet: the zone slots "01" (body), "02" (shoulder), "16" (neck),
// "18" (head), "21", "28", "041", "202" (the near front, near back, far front and far back legs),
// "292" (tail) and "302" (haunch), a bone for every thing above, and "aniNormal" (looped idle),
// "aniEnjoy" (shut-eyed joy with a heart) and "aniWind" (3 s blinking into the dryer's warm air,
// ears and scarf flying).
formats::SkeletonRig reindeerRig();

// The lather squirting from the bottle, its root at the nozzle: "aniIdle" (looped) pours
// gel down into a wobbling heap of foam.
formats::SkeletonRig gelRig();

}  // namespace content::scenes::p009
