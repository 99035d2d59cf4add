/*
 * Builds the smoke that covers a gift box as it turns into a toy: a skeleton, its painted pictures
 * and a one-second animation. magicSmokeRig() sets up bones, slots and pictures, and magic() keys
 * the same bones, found by the names that puffName() and sparkleName() make for both. Pictures are
 * painted in the rig's own coordinates, y up, at each bone's resting place, while the animation's
 * moves are offsets from that place.
 */
#include <cmath>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/p008/ToyRigs.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p008 {

namespace {

using namespace drawing;
using formats::RigMotion;

// The latest key below is the core's fade at 0.97, so the cloud has gone before the animation
// ends.
constexpr float kDuration = 1.0f;
// A box is about 130 across: the ring of puffs covers it from a third of a second on,
// while the game takes the box away, and the toy falls out as the cloud thins.
constexpr int kPuffs = 6;
// Six puffs on a ring stand one radius apart, 58, which is less than two puff radii, 88, so
// neighbours overlap and leave no gap.
constexpr double kRingRadius = 58;
constexpr double kPuffRadius = 44;
// drawPuff() reaches 1.05 times its radius to the left: 65.1 here and 46.2 for a ring puff. The
// picture boxes of 70 and 50 leave the remainder for the outline, so a larger radius needs a
// larger box.
constexpr double kCoreRadius = 62;
constexpr int kSparkles = 8;
constexpr double kSparkleFlight = 130;

const Rgba kCloud = rgb(0xf6f0ff);
const Rgba kCloudShade = rgb(0xd9ccff);
const Rgba kCloudLine = rgb(0x9d8ad6);
const Rgba kSparkleColours[] = {palette::kYellow, palette::kPink, palette::kWhite, palette::kSky};

// Point 0 is at the top and the others follow anticlockwise, 60 degrees apart. The layout uses the
// full ring radius; magic() passes a small one to get an offset in the same direction.
Point ringPoint(int i, double radius) {
    const double a = i * 2 * kPi / kPuffs + kPi / 2;
    return {std::cos(a) * radius, std::sin(a) * radius};
}

// A fluffy ball of three overlapping rounds, lit from the top left.
void drawPuff(cairo_t* cr, Point c, double r) {
    circlePath(cr, c.x - r * 0.35, c.y - r * 0.1, r * 0.7);
    circlePath(cr, c.x + r * 0.35, c.y - r * 0.15, r * 0.65);
    circlePath(cr, c.x, c.y + r * 0.25, r * 0.72);
    outlineBehindAndFill(cr,
                         Fill::radial(c.x - r * 0.3, c.y + r * 0.4, r * 1.3,
                                      {{0, palette::kWhite}, {0.6, kCloud}, {1, kCloudShade}}),
                         3.5, kCloudLine);
}

std::string puffName(int i) {
    return "puff" + std::to_string(i + 1);
}
std::string sparkleName(int i) {
    return "sparkle" + std::to_string(i + 1);
}

formats::RigAnimation magic() {
    RigMotion m("aniMagic", kDuration);
    m.scale("glow", {{0.02f, 0.3f, 0.3f}, {0.25f, 1.3f, 1.3f}, {0.6f, 1.1f, 1.1f}});
    m.fade("glow", 0, {{0.02f, 0}, {0.12f, 1}, {0.5f, 0.8f}, {0.8f, 0}});
    m.scale(
        "core",
        {{0.02f, 0.2f, 0.2f}, {0.22f, 1.15f, 1.15f}, {0.6f, 1.05f, 1.05f}, {0.95f, 1.3f, 1.3f}});
    m.fade("core", 0, {{0.02f, 0}, {0.1f, 1}, {0.72f, 1}, {0.97f, 0}});
    for (int i = 0; i < kPuffs; ++i) {
        // Lags run 0, 0.03, 0.06 and repeat, so puffs opposite each other swell together.
        const float lag = 0.03f * (i % 3);
        const Point out = ringPoint(i, 26);
        m.scale(puffName(i),
                {{0.03f + lag, 0.2f, 0.2f}, {0.3f + lag, 1.1f, 1.1f}, {0.95f, 1.35f, 1.35f}});
        // Each puff starts 26 inside its resting place, reaches it at 0.3 plus the lag and drifts
        // 26 beyond: 32, 58, then 84 from the centre.
        m.move(puffName(i), {{0.03f + lag, static_cast<float>(-out.x), static_cast<float>(-out.y)},
                             {0.3f + lag, 0, 0},
                             {0.95f, static_cast<float>(out.x), static_cast<float>(out.y)}});
        m.fade(puffName(i), 0, {{0.03f + lag, 0}, {0.14f + lag, 1}, {0.7f, 1}, {0.96f, 0}});
    }
    for (int i = 0; i < kSparkles; ++i) {
        const double a = i * 2 * kPi / kSparkles + 0.3;
        const float dx = static_cast<float>(std::cos(a) * kSparkleFlight);
        const float dy = static_cast<float>(std::sin(a) * kSparkleFlight);
        // Starts are 0.08, 0.12 or 0.16, so the last flight ends at 0.86, inside the duration.
        const float start = 0.08f + 0.04f * (i % 3);
        m.move(sparkleName(i), {{start, 0, 0}, {start + 0.7f, dx, dy}});
        // Neighbours spin opposite ways; the even number of sparkles keeps this true all round the
        // circle.
        m.turn(sparkleName(i), {{start + 0.35f, i % 2 ? 90.0f : -90.0f}});
        m.scale(sparkleName(i),
                {{start, 0.4f, 0.4f}, {start + 0.3f, 1.2f, 1.2f}, {start + 0.7f, 0.5f, 0.5f}});
        m.fade(sparkleName(i), 0,
               {{start, 0}, {start + 0.1f, 1}, {start + 0.5f, 1}, {start + 0.7f, 0}});
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig magicSmokeRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("glow", "root", 0, 0);
    rig.bone("core", "root", 0, 0);
    for (int i = 0; i < kPuffs; ++i) {
        const Point at = ringPoint(i, kRingRadius);
        rig.bone(puffName(i), "root", static_cast<float>(at.x), static_cast<float>(at.y));
    }
    for (int i = 0; i < kSparkles; ++i)
        rig.bone(sparkleName(i), "root", 0, 0);

    // Slots are added from back to front: glow, puffs, core, sparkles. The list gathers their
    // names for clearAtRest() below.
    std::vector<std::string> slots = {"glow"};
    rig.slot("glow", "glow");
    rig.picture("glow", "glow", -130, -130, 130, 130, [](cairo_t* cr) {
        circlePath(cr, 0, 0, 128);
        fillPath(cr, Fill::radial(0, 0, 128,
                                  {{0, withAlpha(rgb(0xfff1a8), 0.9)},
                                   {0.5, withAlpha(rgb(0xffc8f0), 0.45)},
                                   {1, withAlpha(rgb(0xd9ccff), 0)}}));
    });
    for (int i = 0; i < kPuffs; ++i) {
        const Point at = ringPoint(i, kRingRadius);
        slots.push_back(puffName(i));
        rig.slot(puffName(i), puffName(i));
        // The box and the drawing are both shifted to the puff's place. The point is captured by
        // value because it is a local of this loop turn.
        rig.picture(puffName(i), puffName(i), static_cast<float>(at.x - 50),
                    static_cast<float>(at.y - 50), static_cast<float>(at.x + 50),
                    static_cast<float>(at.y + 50),
                    [at](cairo_t* cr) { drawPuff(cr, at, kPuffRadius); });
    }
    slots.push_back("core");
    rig.slot("core", "core");
    rig.picture("core", "core", -70, -70, 70, 70, [](cairo_t* cr) {
        drawPuff(cr, {0, 0}, kCoreRadius);
    });
    for (int i = 0; i < kSparkles; ++i) {
        const Rgba colour = kSparkleColours[i % 4];
        slots.push_back(sparkleName(i));
        rig.slot(sparkleName(i), sparkleName(i));
        rig.picture(sparkleName(i), sparkleName(i), -18, -18, 18, 18,
                    [colour](cairo_t* cr) { drawTwinkle(cr, 0, 0, 14, colour); });
    }
    // The list holds all the slots, and magic() fades each in from 0. A new slot has to be added
    // to both.
    clearAtRest(rig.rig(), slots);
    rig.rig().animations = {magic()};
    return rig.rig();
}

}  // namespace content::scenes::p008
