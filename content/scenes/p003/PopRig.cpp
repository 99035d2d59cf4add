/*
 * Builds the skeleton shown when a balloon pops and writes it with its atlas name. popRig sets up
 * a flash and a ring of shreds on bones at the root, then adds one burst animation per balloon.
 * The animations address bones and slots by name, so the names used in burst must match those made
 * in popRig. writeBalloonRigs checks the finished rig for the required animation names before
 * writing it.
 */
#include <cmath>
#include <string>
#include <vector>

#include "AssetWriter.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "formats/RigRequirements.h"
#include "formats/SkeletonFile.h"
#include "scenes/p003/BalloonGeometry.h"
#include "scenes/p003/BalloonScreens.h"
#include "scenes/p008/ToyKit.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p003 {

namespace {

using namespace drawing;
using formats::RigMotion;

// The balloon hides a moment after it bursts, so the flash is quick and starts at once.
constexpr float kDuration = 0.4f;
constexpr int kShreds = 8;
constexpr double kShredFlight = 110;
constexpr double kTau = 6.28318530717958647692;

// Names count from 1 while loops count from 0. Both the rig and its animations get shred names
// here, which keeps them matching.
std::string shredName(int i) {
    return "shred" + std::to_string(i + 1);
}

// The bursts differ in name alone. Their last keys fall at 0.38, inside kDuration, so the fades
// reach 0 before the animation ends.
formats::RigAnimation burst(int balloon) {
    RigMotion m(popAnimation(balloon), kDuration);
    m.scale("flash", {{0.01f, 0.3f, 0.3f}, {0.12f, 1.3f, 1.3f}, {0.35f, 1.5f, 1.5f}});
    m.fade("flash", 0, {{0.01f, 1}, {0.2f, 0.9f}, {0.38f, 0}});
    for (int i = 0; i < kShreds; ++i) {
        // Shreds leave 45 degrees apart, turned by 0.2 radians so that none flies straight along
        // an axis. For i = 0 the flight ends near (107.8, 21.9).
        const double a = i * kTau / kShreds + 0.2;
        const auto dx = static_cast<float>(std::cos(a) * kShredFlight);
        const auto dy = static_cast<float>(std::sin(a) * kShredFlight);
        m.move(shredName(i), {{0.01f, 0, 0}, {0.36f, dx, dy}});
        // Neighbouring shreds spin in opposite directions.
        m.turn(shredName(i), {{0.3f, i % 2 ? 160.0f : -160.0f}});
        m.fade(shredName(i), 0, {{0.01f, 1}, {0.25f, 1}, {0.38f, 0}});
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig popRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("flash", "root", 0, 0);
    for (int i = 0; i < kShreds; ++i)
        rig.bone(shredName(i), "root", 0, 0);
    // Collects each slot's name for clearAtRest below; a new slot has to be added here as well as
    // to the rig.
    std::vector<std::string> slots = {"flash"};
    rig.slot("flash", "flash");
    rig.picture("flash", "flash", -70, -70, 70, 70, [](cairo_t* cr) {
        starPath(cr, 0, 0, 66, 30, 9);
        fillAndOutline(cr, Fill::radial(0, 0, 66, {{0, palette::kWhite}, {1, palette::kYellow}}),
                       3.5);
    });
    const Rgba colours[] = {palette::kRed, palette::kYellow, palette::kSky, palette::kPink};
    for (int i = 0; i < kShreds; ++i) {
        // Four colours serve eight shreds, so shreds 1 and 5 are both red.
        const Rgba colour = colours[i % 4];
        slots.push_back(shredName(i));
        rig.slot(shredName(i), shredName(i));
        rig.picture(shredName(i), shredName(i), -14, -10, 14, 10, [colour](cairo_t* cr) {
            cairo_move_to(cr, -11, -4);
            cairo_curve_to(cr, -4, 8, 4, -8, 11, 4);
            outlinePath(cr, 6, colour);
        });
    }
    p008::clearAtRest(rig.rig(), slots);
    for (int n = 1; n <= kBalloonCount; ++n)
        rig.rig().animations.push_back(burst(n));
    return rig.rig();
}

void writeBalloonRigs(AssetWriter& writer) {
    formats::RigNames names;
    for (int n = 1; n <= kBalloonCount; ++n)
        names.animations.push_back(popAnimation(n));
    const formats::SkeletonRig rig = popRig();
    // A missing name marks the writer as failed but does not stop the skeleton from being written.
    if (!formats::hasRequiredNames(rig, kPopRig, names))
        writer.markFailed();
    if (!formats::writeSkeleton(writer, kPopRig + ".json", kPopRig + ".atlas", rig))
        writer.markFailed();
}

}  // namespace content::scenes::p003
