/*
 * Builds the small looping rig of gel running from a nozzle into a heap of foam, with three
 * bubbles rising out of it. Shapes are drawn in the rig's own units, y up, with the nozzle at the
 * origin. Bones, slots and pictures are set up first, and the idle animation then drives them by
 * name, so the names must agree. kPoppers ties together each bubble's bone, slot, picture and
 * timing.
 */
#include <string>
#include <tuple>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/p009/ReindeerRig.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using formats::RigMotion;

constexpr float kDuration = 0.8f;
// The game scrubs 45 below where it puts the rig, so the foam heaps up there.
constexpr float kFoamY = -48;
const Rgba kGel = rgb(0x7fd6f5);
const Rgba kFoamLine = rgb(0x8fb8d8);

struct Popper {
    const char* name;
    float x;
    float start;
};
// A bubble is gone 0.26 s after its start, so a start later than 0.54 would run past kDuration.
// The last one ends at 0.53 + 0.26 = 0.79, and each has faded before the next begins to show.
constexpr Popper kPoppers[] = {{"pop1", -22, 0}, {"pop2", 6, 0.27f}, {"pop3", 26, 0.53f}};

void drawStream(cairo_t* cr) {
    // A ribbon of gel curling down from the nozzle into the foam.
    cairo_move_to(cr, -6, 2);
    cairo_curve_to(cr, -12, -12, 6, -22, -2, -34);
    cairo_curve_to(cr, -8, -42, 0, -48, 4, -50);
    cairo_curve_to(cr, 12, -44, 4, -36, 10, -28);
    cairo_curve_to(cr, 18, -18, 4, -10, 6, 2);
    cairo_close_path(cr);
    fillAndOutline(cr,
                   Fill::linear(-10, 0, 14, 0,
                                {{0, lighter(kGel, 0.5)}, {0.5, kGel}, {1, darker(kGel, 0.15)}}),
                   3.5, darker(kGel, 0.45));
}

void drawFoam(cairo_t* cr) {
    const double y = kFoamY;
    for (const auto& [x, dy, r] : {std::tuple{-30.0, -4.0, 15.0},
                                   {30.0, -6.0, 14.0},
                                   {-14.0, 6.0, 17.0},
                                   {14.0, 8.0, 18.0},
                                   {0.0, -8.0, 20.0}})
        circlePath(cr, x, y + dy, r);
    outlineBehindAndFill(
        cr,
        Fill::radial(-8, y + 12, 48,
                     {{0, palette::kWhite}, {0.7, rgb(0xf2f8ff)}, {1, palette::kIce}}),
        3, kFoamLine);
    for (const auto& [x, dy, r] :
         {std::tuple{-16.0, 10.0, 4.0}, {12.0, 14.0, 3.0}, {2.0, -2.0, 2.5}}) {
        circlePath(cr, x, y + dy, r);
        fillPath(cr, withAlpha(palette::kWhite, 0.95));
    }
}

void drawPopper(cairo_t* cr, double x) {
    circlePath(cr, x, kFoamY + 20, 7);
    fillAndOutline(cr, withAlpha(palette::kWhite, 0.55), 2.5, kFoamLine);
    circlePath(cr, x - 2.5, kFoamY + 22.5, 2);
    fillPath(cr, palette::kWhite);
}

formats::RigAnimation idle() {
    RigMotion m("aniIdle", kDuration);
    // Width and height change in opposite directions, so the gel seems to squash and stretch
    // without growing: 1.1 * 0.94 is about 1.03.
    m.scale("stream", {{0.2f, 1.1f, 0.94f}, {0.4f, 0.94f, 1.06f}, {0.6f, 1.08f, 0.96f}});
    m.turn("stream", {{0.2f, 5}, {0.6f, -5}});
    m.scale("foam", {{0.2f, 1.08f, 0.94f}, {0.4f, 0.96f, 1.08f}, {0.6f, 1.06f, 0.96f}});
    for (const Popper& popper : kPoppers) {
        const float t = popper.start;
        // The bubble rises 26 and drifts outwards by a fifth of its distance from the middle, so
        // pop1 at -22 moves another 4.4 to the left.
        m.move(popper.name, {{t + 0.02f, 0, 0}, {t + 0.26f, popper.x * 0.2f, 26}});
        // The bubble is clear at both ends of its rise, so its jump back to the starting place
        // isn't seen.
        m.fade(popper.name, 0, {{t + 0.02f, 0}, {t + 0.06f, 1}, {t + 0.22f, 1}, {t + 0.26f, 0}});
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig gelRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    // The stream's bone sits at the nozzle, so turning and stretching it leaves the top of the gel
    // in place.
    rig.bone("stream", "root", 0, 0);
    rig.bone("foam", "root", 0, kFoamY);
    for (const Popper& popper : kPoppers)
        rig.bone(popper.name, "foam", popper.x, kFoamY + 20);
    rig.slot("stream", "stream");
    rig.picture("stream", "stream", -24, -60, 24, 10, drawStream);
    rig.slot("foam", "foam");
    rig.picture("foam", "foam", -56, kFoamY - 34, 56, kFoamY + 40, drawFoam);
    for (const Popper& popper : kPoppers) {
        rig.slot(popper.name, popper.name);
        const float x = popper.x;
        rig.picture(popper.name, popper.name, x - 12, kFoamY + 8, x + 12, kFoamY + 32,
                    [x](cairo_t* cr) { drawPopper(cr, x); });
    }
    // Bubbles are invisible in the setup pose, matching the 0 that their fade starts from. The
    // test is for a prefix, so a new slot whose name begins with "pop" would be hidden too.
    for (formats::RigSlot& slot : rig.rig().slots)
        if (slot.name.rfind("pop", 0) == 0)
            slot.color = {255, 255, 255, 0};
    rig.rig().animations = {idle()};
    return rig.rig();
}

}  // namespace content::scenes::p009
