#include "formats/RigMotion.h"
#include "scenes/street/DrawnRig.h"
#include "scenes/street/Reindeer.h"
#include "scenes/street/StreetRigs.h"

namespace content::scenes::street {

namespace {

using formats::RigMotion;

formats::RigAnimation idle() {
    RigMotion m("aniIdle", 2.0f);
    // A slow breath, a look around, an ear flick and a blink.
    m.scale("body", {{1.0f, 1.012f, 1.03f}});
    m.move("body", {{1.0f, 0, 2}});
    m.turn("head", {{0.5f, 4}, {1.4f, -3}});
    m.move("head", {{1.0f, 0, 3}});
    m.turn("ear", {{0.55f, 0}, {0.65f, 20}, {0.75f, -6}, {0.85f, 14}, {1.0f, 0}});
    m.turn("tail", {{0.4f, 16}, {0.8f, -8}, {1.2f, 12}, {1.6f, 0}});
    m.scale("nose", {{0.9f, 1.15f, 1.15f}, {1.2f, 1, 1}});
    m.turn("neckwear", {{0.7f, 5}, {1.5f, -3}});
    m.show("eyes", "eyes_open", {{1.3f, "eyes_closed"}, {1.42f, "eyes_open"}});
    return m.animation();
}

formats::RigAnimation walk() {
    RigMotion m("aniWalk", 1.0f);
    // A trot: diagonal pairs swing together. A hoof on the ground sweeps back at an
    // even pace about as fast as the street walks by, so it does not slide.
    const float stride = 20;
    for (const char* leg : {"leg_fn", "leg_bf"}) {
        m.turn(leg, {{0.25f, -stride}, {0.5f, 0}, {0.75f, stride}}, true);
        m.move(leg, {{0.25f, 0, 0}, {0.5f, 0, 8}, {0.75f, 0, 0}});
    }
    for (const char* leg : {"leg_ff", "leg_bn"}) {
        m.turn(leg, {{0.25f, stride}, {0.5f, 0}, {0.75f, -stride}}, true);
        m.move(leg, {{0.12f, 0, 6}, {0.25f, 0, 0}, {0.75f, 0, 0}, {0.88f, 0, 6}});
    }
    m.move("body", {{0.25f, 0, -4}, {0.5f, 0, 0}, {0.75f, 0, -4}});
    m.turn("head", {{0.25f, -3}, {0.5f, 1}, {0.75f, -3}});
    m.turn("ear", {{0.25f, 8}, {0.5f, 0}, {0.75f, 8}});
    m.turn("tail", {{0.25f, 12}, {0.5f, -4}, {0.75f, 12}});
    m.turn("neckwear", {{0.25f, 9}, {0.5f, 2}, {0.75f, 9}});
    return m.animation();
}

}  // namespace

formats::SkeletonRig deerRig() {
    DrawnRig rig;
    rig.bone("root", "", 0, 0);
    addReindeer(rig, {});
    rig.rig().animations = {idle(), walk()};
    return rig.rig();
}

}  // namespace content::scenes::street
