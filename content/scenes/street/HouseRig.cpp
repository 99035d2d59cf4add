/*
 * Builds the one skeleton rig that the houses share, with its moving parts placed from the
 * footprint so they line up with the painted openings. Bones give positions, slots hang on bones,
 * and regions put pictures into slots. These links are plain strings, so a renamed bone, slot or
 * picture has to change everywhere it is used.
 */
#include "scenes/street/HouseRig.h"

#include "scenes/street/HouseFootprint.h"

namespace content::scenes::street {

namespace {

using formats::RigBone;
using formats::RigRegion;
using formats::RigSlot;

// Both tints are white and differ only in alpha, so a hidden part can appear by a change of alpha
// alone.
const engine::Color4B kShown{255, 255, 255, 255};
const engine::Color4B kHidden{255, 255, 255, 0};

// The footprint is in doubles and the rig in floats; brace initialisation rejects implicit
// narrowing of values that aren't constants.
float f(double value) {
    return static_cast<float>(value);
}

}  // namespace

formats::SkeletonRig houseRig() {
    formats::SkeletonRig rig;
    const Opening& left = kWindows[0];
    const Opening& right = kWindows[1];
    // Each parent stands before its children. The door's bone sits on the hinge, not at the door's
    // middle, so turning or squeezing it swings the door about its left edge.
    rig.bones = {
        {"root", "", 0, 0, 0, 1, 1, 0},
        {"door", "root", f(kDoorHingeX), 0, 0, 1, 1, f(kDoor.width)},
        // The mitten rests behind the shut door and waves through the gap the door
        // leaves on its right when ajar.
        {"hand", "root", 2, 100, 0, 1, 1, 0},
        {"window_l", "root", f(left.cx), f(left.cy), 0, 1, 1, 0},
        {"window_r", "root", f(right.cx), f(right.cy), 0, 1, 1, 0},
        {"attic", "root", f(kAtticWindow.cx), f(kAtticWindow.cy), 0, 1, 1, 0},
        {"smoke", "root", f(kChimneyX), f(kChimneyTop), 0, 1, 1, 0},
        {"puff1", "smoke", 0, 0, 0, 0.45f, 0.45f, 0},
        {"puff2", "smoke", 0, 0, 0, 0.45f, 0.45f, 0},
        {"puff3", "smoke", 0, 0, 0, 0.45f, 0.45f, 0},
        {"sparkle1", "root", -98, 228, 0, 0.4f, 0.4f, 0},
        {"sparkle2", "root", 196, 92, 0, 0.4f, 0.4f, 0},
        {"sparkle3", "root", 44, 468, 0, 0.4f, 0.4f, 0},
    };
    // The order runs from back to front: the mitten comes before the door that hides it, and the
    // halos before the panes.
    rig.slots = {
        {"interior", "root", "interior", kShown},
        {"hand", "hand", "mitten", kHidden},
        {"door", "door", "door", kShown},
        {"halo_l", "window_l", "halo", kHidden},
        {"halo_r", "window_r", "halo", kHidden},
        {"pane_l", "window_l", "pane", kShown},
        {"pane_r", "window_r", "pane", kShown},
        {"glow_l", "window_l", "glow", kHidden},
        {"glow_r", "window_r", "glow", kHidden},
        {"atticpane", "attic", "atticpane", kShown},
        {"atticglow", "attic", "atticglow", kHidden},
        {"spill", "root", "spill", kHidden},
        {"puff1", "puff1", "puff", kHidden},
        {"puff2", "puff2", "puff", kHidden},
        {"puff3", "puff3", "puff", kHidden},
        {"sparkle1", "sparkle1", "sparkle", kHidden},
        {"sparkle2", "sparkle2", "sparkle", kHidden},
        {"sparkle3", "sparkle3", "sparkle", kHidden},
    };
    formats::RigSkin skin{"default", {}};
    // Offsets are relative to the slot's bone, so most are 0.
    auto region = [&](const char* slot, const char* key, double x, double y) {
        RigRegion r;
        r.slot = slot;
        r.key = key;
        r.x = f(x);
        r.y = f(y);
        skin.attachments.push_back(r);
    };
    region("interior", "interior", 0, kDoor.cy);
    region("hand", "mitten", 0, 0);
    // The hinge is at minus half the door's width, so this offset brings the shut door's centre
    // back to x 0, over the interior.
    region("door", "door", kDoor.width / 2, kDoor.cy);
    for (const char* side : {"_l", "_r"}) {
        region((std::string("halo") + side).c_str(), "halo", 0, 0);
        region((std::string("pane") + side).c_str(), "pane", 0, 0);
        region((std::string("glow") + side).c_str(), "glow", 0, 0);
    }
    region("atticpane", "atticpane", 0, 0);
    region("atticglow", "atticglow", 0, 0);
    region("spill", "spill", 0, 6);
    for (const char* puff : {"puff1", "puff2", "puff3"})
        region(puff, "puff", 0, 22);
    for (const char* sparkle : {"sparkle1", "sparkle2", "sparkle3"})
        region(sparkle, "sparkle", 0, 0);
    // The braces copy skin, so regions added after this point wouldn't reach the rig.
    rig.skins = {skin};
    rig.images = houseRigImages();
    rig.animations = {houseArrivesAnimation(), houseIdleAnimation(), houseEnteredAnimation(),
                      houseRestAnimation()};
    return rig;
}

formats::RigNames houseRigNames() {
    formats::RigNames names;
    names.bones = {"root"};
    // Takes the whole array, so a name added there is picked up here, but its animation still has
    // to be added to houseRig.
    names.animations.assign(std::begin(kHouseAnimationNames), std::end(kHouseAnimationNames));
    return names;
}

}  // namespace content::scenes::street
