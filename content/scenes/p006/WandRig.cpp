/*
 * Builds the wand's sparkle as a small skeleton, one picture on one moving bone with an animation
 * for each direction, and writes it out. writeWandRig checks the bone and animation names before
 * writing; a failure in either step marks the writer as failed, and a failed check does not stop
 * the write.
 */
#include "AssetWriter.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p006 {

namespace {

using namespace drawing;
using formats::RigMotion;

constexpr float kFlight = static_cast<float>(kWandFlight);

// The sparkle's bone travels with the wand's tip: out across the room, and back.
formats::SkeletonRig wandRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone(kWandBone, "root", 0, 0);
    rig.slot("twinkle", kWandBone);
    // The 40 pixel box is centred on the bone and holds the glow's radius of 18.
    rig.picture("twinkle", "twinkle", -20, -20, 20, 20, [](cairo_t* cr) {
        circlePath(cr, 0, 0, 18);
        fillPath(cr, Fill::radial(0, 0, 18, {{0, rgb(0xfffbe0, 0.9)}, {1, rgb(0xffe27a, 0)}}));
        starPath(cr, 0, 0, 14, 4, 4);
        fillPath(cr, palette::kWhite);
    });
    RigMotion out(kWandOut, kWandSeconds);
    // Keys are time, x, y. The way back starts at x 1650, where the way out ends, so playing them
    // in turn shows no jump.
    out.path(kWandBone, {{0, 0, 0}, {kWandSeconds, kFlight, 0}});
    RigMotion back(kWandBack, kWandSeconds);
    back.path(kWandBone, {{0, kFlight, 0}, {kWandSeconds, 0, 0}});
    rig.rig().animations = {out.animation(), back.animation()};
    return rig.rig();
}

}  // namespace

void writeWandRig(AssetWriter& writer) {
    const formats::SkeletonRig rig = wandRig();
    if (!formats::hasRequiredNames(rig, kWandRig, {{kWandBone}, {}, {kWandOut, kWandBack}}))
        writer.markFailed();
    if (!formats::writeSkeleton(writer, kWandRig + ".json", kWandRig + ".atlas", rig))
        writer.markFailed();
}

}  // namespace content::scenes::p006
