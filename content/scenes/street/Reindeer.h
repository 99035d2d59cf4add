#pragma once

#include <string>

#include "drawing/Colour.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::street {

// Where a reindeer stands in a rig. Its own frame: facing right, y up, the feet's
// middle at the origin, about 300 units tall with the antlers; `facing` -1 mirrors it.
struct DeerPlace {
    std::string prefix;  // put before every bone and slot name
    std::string parent = "root";
    float x = 0;
    float y = 0;
    float scale = 1;
    float facing = 1;
    double outline = drawing::kOutlineWidth;  // in pixels, whatever the scale
    bool scarf = true;                        // a striped scarf; else a collar with a bell
    bool shadow = true;                       // on the ground beneath it
};

// The reindeer's bones (each named prefix + name): "deer" at the feet carries "body"
// (with "head", "ear", "nose", "tail", "neckwear") and the four legs "leg_fn", "leg_ff",
// "leg_bn", "leg_bf" (front/back, near/far), pivoting at the hips and pointing down.
// The eyes slot shows "eyes_open", or "eyes_closed" for a blink.
void addReindeer(DrawnRig& rig, const DeerPlace& at);

inline constexpr const char* kDeerLegs[] = {"leg_fn", "leg_ff", "leg_bn", "leg_bf"};
// From the hip to the ground: a leg turned by a degrees moves its hoof this many
// units times sin(a).
inline constexpr float kDeerLegLength = 100;

}  // namespace content::scenes::street
