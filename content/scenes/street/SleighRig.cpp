/*
 * Builds the rig of Santa's sleigh with two reindeer and a trail of sparkles, and its one
 * animation, a flight across the screen from right to left. The drawing functions, the bone
 * positions and the picture boxes all use the same root space with y up, so a part's numbers can
 * be compared directly with any other's. sleighRig sets up bones, then slots and pictures, and
 * adds the animation last; the animation finds its bones and slots by name, so a renamed part has
 * to be renamed in both places. Moving the root carries the whole team, and the other motions play
 * on top of that.
 */
#include <cmath>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/pet/rig/PetPaint.h"
#include "scenes/street/DrawnRig.h"
#include "scenes/street/Reindeer.h"
#include "scenes/street/Santa.h"
#include "scenes/street/StreetRigs.h"

namespace content::scenes::street {

namespace {

using formats::MotionKey;
using formats::repeated;
using formats::RigMotion;

using namespace drawing;

constexpr float kDuration = 7.0f;
// The team spans about -330..430 around the root, so these keep all of it more than
// 900 units off either side of the screen's middle at the first and last key.
constexpr float kStartX = 1400;
// At the end the last sparkle is at about -1400 + 430 = -970; at the start the leading deer's
// front is at 1400 - 330 = 1070.
constexpr float kEndX = -1400;
constexpr float kFlightY = -60;
constexpr float kWaveHeight = 28;
// Half of kDuration, so the flight makes two whole waves and ends at the height where it began.
constexpr float kWavePeriod = 3.5f;

constexpr float kDeerScale = 0.5f;
constexpr float kDeerY = -36;
// The values follow the order of DeerPlace's fields: facing -1 looks left along the flight, then
// come a 4 pixel outline, no scarf, and no shadow since they are in the air. The parent is the
// root, so the deer do not bob with the sleigh.
const DeerPlace kWheelDeer{"wheel_", "root", -110, kDeerY, kDeerScale, -1, 4, false, false};
const DeerPlace kLeadDeer{"lead_", "root", -272, kDeerY, kDeerScale, -1, 4, false, false};

// The position is in root space and serves both the sparkle's bone and its drawing, so the star
// turns and grows about its own middle.
struct Twinkle {
    float x;
    float y;
    float radius;
    Rgba colour;
};

// A trail of sparkles behind the sleigh.
const Twinkle kTrail[] = {{238, 18, 18, palette::kYellow},
                          {282, -14, 13, palette::kWhite},
                          {326, 28, 15, palette::kPink},
                          {372, -2, 11, palette::kSky},
                          {414, 22, 10, palette::kYellow}};

// Bone, slot, picture and animation share this name, so take it from here; index 0 gives
// "sparkle_1".
std::string twinkleName(int i) {
    return "sparkle_" + std::to_string(i + 1);
}

// Lays the path without painting it: down the back, along the bottom at y = -38, round the front
// curl and back along the dipping top edge.
void sleighPanel(cairo_t* cr) {
    cairo_move_to(cr, 206, 80);
    cairo_curve_to(cr, 214, 20, 206, -28, 178, -38);
    cairo_line_to(cr, 6, -38);
    cairo_curve_to(cr, -22, -38, -40, -14, -40, 20);
    cairo_curve_to(cr, -40, 40, -30, 50, -16, 46);
    cairo_curve_to(cr, -4, 42, 4, 24, 30, 18);
    cairo_curve_to(cr, 80, 10, 140, 14, 160, 30);
    cairo_curve_to(cr, 176, 48, 186, 78, 206, 80);
    cairo_close_path(cr);
}

void drawSleigh(cairo_t* cr) {
    // The runner with its front curl, and the struts holding it.
    for (double x : {36.0, 150.0}) {
        // The struts start at -30, inside the panel whose bottom is at -38, so the panel painted
        // later hides their upper ends.
        cairo_move_to(cr, x, -30);
        cairo_line_to(cr, x, -56);
    }
    pet::outlinedTube(cr, 8, palette::kGold);
    cairo_move_to(cr, 196, -52);
    cairo_curve_to(cr, 160, -62, 40, -62, -10, -62);
    cairo_curve_to(cr, -44, -62, -62, -46, -56, -28);
    cairo_curve_to(cr, -52, -16, -38, -18, -40, -30);
    pet::outlinedTube(cr, 9, palette::kGold);

    sleighPanel(cr);
    fillAndOutline(cr, Fill::linear(0, 80, 0, -38,
                                    {{0.0, lighter(palette::kRed, 0.25)},
                                     {0.6, palette::kRed},
                                     {1.0, darker(palette::kRed, 0.25)}}));
    // Gold trim along the top edge, a swirl on the side and a curl at the front.
    cairo_move_to(cr, -30, 32);
    cairo_curve_to(cr, -22, 38, -8, 30, 30, 8);
    cairo_curve_to(cr, 80, 0, 140, 4, 162, 20);
    cairo_curve_to(cr, 178, 38, 190, 64, 200, 68);
    cairo_set_line_width(cr, 5);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    cairo_move_to(cr, 60, -20);
    cairo_curve_to(cr, 80, -30, 104, -20, 100, -6);
    cairo_curve_to(cr, 96, 4, 82, 0, 86, -8);
    // The second swirl mirrors the first about x = 110: paired x values add up to 220, as 60 and
    // 160 do. The stud at 110 sits between them.
    cairo_move_to(cr, 160, -20);
    cairo_curve_to(cr, 140, -30, 116, -20, 120, -6);
    cairo_curve_to(cr, 124, 4, 138, 0, 134, -8);
    // The stroke before cleared the path but not the source colour, so the swirls come out gold
    // too.
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    circlePath(cr, 110, -12, 6);
    fillAndOutline(cr, palette::kGold, 3);
    circlePath(cr, -22, 30, 10);
    fillAndOutline(
        cr, Fill::radial(-25, 33, 12, {{0.0, lighter(palette::kGold, 0.5)}, {1.0, palette::kGold}}),
        4);
}

// Draws a parcel about its own centre, so turning it by `degrees` takes the ribbon and bow along.
// The saved state puts the caller's frame back at the end.
void present(cairo_t* cr, double cx, double cy, double w, double h, double degrees, const Rgba& box,
             const Rgba& ribbon) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * M_PI / 180);
    roundedRectPath(cr, -w / 2, -h / 2, w, h, 4);
    fillAndOutline(cr, Fill::vertical(h / 2, -h / 2, box), 4);
    // The ribbon's two bars stop 2 inside the box, which keeps the box's outline visible.
    cairo_rectangle(cr, -4, -h / 2 + 2, 8, h - 4);
    cairo_rectangle(cr, -w / 2 + 2, -4, w - 4, 8);
    fillPath(cr, ribbon);
    for (double side : {-1.0, 1.0}) {
        // Restored after each pass, so the second loop of the bow is placed from the box's centre
        // and not from the first loop.
        SavedState loop(cr);
        cairo_translate(cr, side * 7, h / 2 + 4);
        cairo_rotate(cr, side * -0.45);
        ellipsePath(cr, 0, 0, 8, 5);
        fillAndOutline(cr, ribbon, 3);
    }
}

void drawSack(cairo_t* cr) {
    // The presents go first, so that the sack covers their lower parts and they seem to stick out
    // of it.
    present(cr, 140, 96, 40, 34, -12, palette::kGreen, palette::kRed);
    present(cr, 186, 104, 34, 30, 10, palette::kSky, palette::kYellow);
    present(cr, 164, 124, 30, 26, -4, palette::kPurple, palette::kPink);
    cairo_move_to(cr, 118, 20);
    cairo_curve_to(cr, 110, 60, 120, 90, 140, 84);
    cairo_curve_to(cr, 160, 94, 190, 94, 206, 84);
    cairo_curve_to(cr, 220, 60, 214, 30, 204, 20);
    cairo_close_path(cr);
    fillAndOutline(cr, pet::furFill(166, 56, 56, rgb(0xc58b4f)));
    cairo_move_to(cr, 140, 60);
    cairo_curve_to(cr, 150, 66, 160, 64, 170, 58);
    outlinePath(cr, 3.5);
}

// Straps from Santa's hand to each reindeer's collar.
void drawReins(cairo_t* cr) {
    cairo_move_to(cr, kSantaHandX, kSantaHandY);
    // The knots at -150 and -312 lie 40 to the left of the deer at -110 and -272, and 76 above
    // kDeerY. Moving or scaling a deer means moving its knot as well.
    cairo_curve_to(cr, -40, 18, -100, 26, -150, 40);
    cairo_curve_to(cr, -200, 24, -260, 28, -312, 40);
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, 7);
    // The path is kept for the narrower red stroke, which leaves 1.75 of the dark one showing on
    // either side.
    cairo_stroke_preserve(cr);
    setSource(cr, rgb(0xb23a2e));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void drawTwinkle(cairo_t* cr, const Twinkle& t) {
    // The glow is the widest part: the largest radius, 18, gives 28.8, which just fits the 30 that
    // sleighRig allows on each side.
    circlePath(cr, t.x, t.y, t.radius * 1.6);
    fillPath(cr, Fill::radial(t.x, t.y, t.radius * 1.6,
                              {{0.0, withAlpha(t.colour, 0.55)}, {1.0, withAlpha(t.colour, 0.0)}}));
    softStarPath(cr, t.x, t.y, t.radius, t.radius * 0.32, 4);
    fillAndOutline(cr, Fill::radial(t.x, t.y, t.radius, {{0.0, palette::kWhite}, {1.0, t.colour}}),
                   2.5);
}

// Across the sky on a gentle wave, in straight steps short enough to look smooth.
std::vector<MotionKey> flight() {
    std::vector<MotionKey> keys;
    // One key every 0.25 s and 100 units, 29 in all as both ends are included. Step 14, for
    // example, is at 3.5 s with x = 0 and y = -60.
    const int steps = 28;
    for (int i = 0; i <= steps; ++i) {
        const float t = kDuration * i / steps;
        const float x = kStartX + (kEndX - kStartX) * t / kDuration;
        const float y =
            kFlightY + kWaveHeight * std::sin(2 * static_cast<float>(M_PI) * t / kWavePeriod);
        keys.push_back({t, x, y});
    }
    return keys;
}

// A flying gallop: front legs reach forward while the back legs kick back, then
// the other way; `facing` turns the angles with the deer.
void gallop(RigMotion& m, const DeerPlace& deer, float lag) {
    const float period = 0.5f;
    const std::vector<MotionKey> front = {{0.125f, 38 * deer.facing}, {0.375f, -22 * deer.facing}};
    const std::vector<MotionKey> back = {{0.125f, -36 * deer.facing}, {0.375f, 22 * deer.facing}};
    for (const char* leg : {"leg_fn", "leg_ff"}) {
        // The sixth letter tells near from far, "leg_fn" from "leg_ff". The far leg follows 0.06 s
        // later, so that the pair does not move as one.
        const float far = leg[5] == 'f' ? 0.06f : 0;
        m.turn(deer.prefix + leg, repeated(front, period, lag + far, kDuration - 0.2f));
    }
    for (const char* leg : {"leg_bn", "leg_bf"}) {
        const float far = leg[5] == 'f' ? 0.06f : 0;
        m.turn(deer.prefix + leg, repeated(back, period, lag + far, kDuration - 0.2f));
    }
    // One hop of 7 units per stride; the bone at the feet carries the legs and body with it.
    m.move(deer.prefix + "deer",
           repeated({{0.25f, 0, 7}, {0.5f, 0, 0}}, period, lag, kDuration - 0.2f));
    m.turn(deer.prefix + "head", repeated({{0.25f, 4}, {0.5f, 0}}, period, lag, kDuration - 0.2f));
    m.turn(deer.prefix + "ear", repeated({{0.2f, -14}, {0.5f, 0}}, 1.0f, lag, kDuration - 0.2f));
}

formats::RigAnimation fly() {
    RigMotion m("aniSleigh", kDuration);
    m.path("root", flight());
    gallop(m, kLeadDeer, 0);
    // The second deer runs 0.18 s behind, about a third of a stride, so the two do not gallop in
    // step.
    gallop(m, kWheelDeer, 0.18f);
    m.move("sleigh", repeated({{0.45f, 0, 5}, {0.9f, 0, 0}}, 0.9f, 0.1f, kDuration - 0.2f));
    // Santa's bone hangs on the sleigh's, so his 3 units add to its 5. The different periods, 0.6
    // and 0.9 s, keep him from looking fixed to the seat.
    m.move("santa", repeated({{0.3f, 0, 3}, {0.6f, 0, 0}}, 0.6f, 0.2f, kDuration - 0.2f));
    m.turn("santa_arm", repeated({{0.15f, 22}, {0.45f, -14}}, 0.6f, 0.1f, kDuration - 0.3f));
    m.turn("santa_head", {{1.2f, 6}, {2.8f, -4}, {4.4f, 6}, {6.0f, -3}});
    for (int i = 0; i < static_cast<int>(std::size(kTrail)); ++i) {
        // Each sparkle starts 0.13 s after the one before, so the twinkling runs along the trail.
        const float lag = 0.13f * i;
        const std::string name = twinkleName(i);
        m.scale(name,
                repeated({{0.2f, 0.55f, 0.55f}, {0.4f, 1.1f, 1.1f}}, 0.4f, lag, kDuration - 0.3f));
        // A star with four points looks the same after a quarter turn, so ending at 90 degrees
        // matches the start.
        m.turn(name, {{kDuration / 2, 45}, {kDuration - 0.1f, 90}});
        // Same times and lag as the scaling above, so a sparkle is faintest when it is smallest.
        m.fade(name, 1, repeated({{0.2f, 0.35f}, {0.4f, 1}}, 0.4f, lag, kDuration - 0.3f));
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig sleighRig() {
    DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("sleigh", "root", 90, 0);
    rig.bone("santa", "sleigh", kSantaX, kSantaY);
    rig.bone("santa_head", "santa", kSantaNeckX, kSantaNeckY);
    // The bone is given the angle at which drawSantaArm paints the arm, so the two have to use the
    // same constant.
    rig.bone("santa_arm", "santa", kSantaShoulderX, kSantaShoulderY, kSantaWave);
    for (int i = 0; i < static_cast<int>(std::size(kTrail)); ++i)
        rig.bone(twinkleName(i), "root", kTrail[i].x, kTrail[i].y);

    for (int i = 0; i < static_cast<int>(std::size(kTrail)); ++i) {
        const Twinkle& t = kTrail[i];
        rig.slot(twinkleName(i), twinkleName(i));
        // The lambda refers to an element of kTrail, which outlives this loop and the function.
        rig.picture(twinkleName(i), twinkleName(i), t.x - 30, t.y - 30, t.x + 30, t.y + 30,
                    [&t](cairo_t* cr) { drawTwinkle(cr, t); });
    }
    // Slots are added from back to front: the sleigh's side hides the lower parts of the sack and
    // Santa, and his hand comes after it to lie over the edge.
    rig.slot("sack", "sleigh");
    // Left, bottom, right and top in root space. The box has to hold the whole drawing with its
    // outlines; here the highest bow reaches about 146 of the 150.
    rig.picture("sack", "sack", 100, 10, 230, 150, drawSack);
    rig.slot("santa", "santa");
    rig.picture("santa", "santa", 0, -20, 160, 100, drawSantaBody);
    rig.slot("sleigh", "sleigh");
    rig.picture("sleigh", "sleigh", -80, -80, 230, 100, drawSleigh);
    rig.slot("santa_hand", "santa");
    rig.picture("santa_hand", "santa_hand", 0, 18, 44, 60, drawSantaHand);
    rig.slot("santa_head", "santa_head");
    rig.picture("santa_head", "santa_head", 40, 50, 170, 200, drawSantaHead);
    rig.slot("santa_arm", "santa_arm");
    rig.picture("santa_arm", "santa_arm", 10, 50, 90, 130, drawSantaArm);
    rig.slot("reins", "root");
    rig.picture("reins", "reins", -330, 0, 40, 60, drawReins);
    addReindeer(rig, kWheelDeer);
    addReindeer(rig, kLeadDeer);
    rig.rig().animations = {fly()};
    return rig.rig();
}

}  // namespace content::scenes::street
