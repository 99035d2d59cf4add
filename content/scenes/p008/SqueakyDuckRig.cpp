/*
 * Draws a rubber duck part by part in root space, hangs the parts on bones and gives the bones one
 * animation of two squeezes. The part functions run as picture callbacks, so their coordinates
 * have to agree with the bone pivots and picture boxes set in squeakyDuckRig. Bone names link the
 * rig to the keys made in squeeze, and a name changed in one place must change in the other. A
 * separate convex outline describes the resting shape for physics.
 */
#include <string>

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

// Leaves room for the second squeeze to finish: its pop has faded out at 0.35 + 0.06 + 0.32 =
// 0.73.
constexpr float kDuration = 0.9f;
// The two squeezes start here, as the toy's two squeaks do.
constexpr float kSqueezes[] = {0.0f, 0.35f};

const Rgba kYellowRubber = rgb(0xffd83a);
const Rgba kBeak = palette::kOrange;
const Rgba kHat = palette::kRed;
const Rgba kScarf = rgb(0x37c2c9);

// The head's centre in root space. The face, beak, hat, two of the pivots and the physics outline
// follow these values, but the head bone's pivot, the scarf and the picture boxes are plain
// numbers and must be moved by hand.
constexpr double kHeadX = 20;
constexpr double kHeadY = 76;
constexpr double kHeadRadius = 27;
// The bobble hat's brim sits above the eyes, its pompom on top.
constexpr double kBrim = 14;
constexpr double kPompom = 46;

void drawBody(cairo_t* cr) {
    cairo_move_to(cr, 0, kGround);
    cairo_curve_to(cr, 30, kGround, 54, 8, 54, 30);
    cairo_curve_to(cr, 54, 46, 44, 56, 30, 58);
    cairo_line_to(cr, -20, 58);
    cairo_curve_to(cr, -34, 62, -46, 72, -58, 74);
    cairo_curve_to(cr, -56, 56, -54, 40, -50, 26);
    cairo_curve_to(cr, -44, 8, -24, kGround, 0, kGround);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(74, kGround, kYellowRubber, 0.2));
    drawShine(cr, 30, 40, 8, 4, -20, 0.55);
}

// The front tip at (12, 40) lies close to the wing bone's pivot at (8, 40), so the wing swings
// from its front and the rear end moves most.
void drawWing(cairo_t* cr) {
    cairo_move_to(cr, 12, 40);
    cairo_curve_to(cr, 4, 52, -30, 54, -38, 40);
    cairo_curve_to(cr, -30, 36, -26, 30, -30, 24);
    cairo_curve_to(cr, -12, 20, 6, 26, 12, 40);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(54, 20, darker(kYellowRubber, 0.05), 0.2), 4);
}

void drawHead(cairo_t* cr) {
    circlePath(cr, kHeadX, kHeadY, kHeadRadius);
    fillAndOutline(cr,
                   Fill::vertical(kHeadY + kHeadRadius, kHeadY - kHeadRadius, kYellowRubber, 0.15));
    circlePath(cr, kHeadX + 10, kHeadY + 3, 5.5);
    fillPath(cr, palette::kOutline);
    circlePath(cr, kHeadX + 12, kHeadY + 5, 2);
    fillPath(cr, palette::kWhite);
    circlePath(cr, kHeadX + 6, kHeadY - 8, 5);
    fillPath(cr, withAlpha(palette::kPink, 0.6));
    drawShine(cr, kHeadX - 12, kHeadY + 14, 6, 3.5, 40, 0.6);
}

void drawUpperBeak(cairo_t* cr) {
    cairo_move_to(cr, kHeadX + 20, kHeadY + 2);
    cairo_curve_to(cr, kHeadX + 30, kHeadY + 8, kHeadX + 44, kHeadY + 6, kHeadX + 46, kHeadY - 2);
    cairo_curve_to(cr, kHeadX + 38, kHeadY - 6, kHeadX + 28, kHeadY - 6, kHeadX + 20, kHeadY - 4);
    cairo_close_path(cr);
    fillAndOutline(cr, kBeak, 4);
}

// The path starts at (kHeadX + 20, kHeadY - 4), which is exactly the beak bone's pivot, so the
// corner of the mouth stays put while the beak turns.
void drawLowerBeak(cairo_t* cr) {
    cairo_move_to(cr, kHeadX + 20, kHeadY - 4);
    cairo_curve_to(cr, kHeadX + 28, kHeadY - 6, kHeadX + 38, kHeadY - 6, kHeadX + 42, kHeadY - 4);
    cairo_curve_to(cr, kHeadX + 38, kHeadY - 14, kHeadX + 26, kHeadY - 14, kHeadX + 20,
                   kHeadY - 10);
    cairo_close_path(cr);
    fillAndOutline(cr, darker(kBeak, 0.1), 4);
}

void drawScarf(cairo_t* cr) {
    cairo_move_to(cr, -10, 60);
    cairo_curve_to(cr, -14, 48, -18, 40, -12, 34);
    cairo_line_to(cr, -2, 36);
    cairo_curve_to(cr, -4, 44, -2, 52, 2, 58);
    cairo_close_path(cr);
    fillAndOutline(cr, darker(kScarf, 0.08), 3.5);
    // The band goes on after the hanging end and covers the top of it.
    roundedRectPath(cr, -8, 52, 52, 14, 7);
    fillAndOutline(cr, Fill::vertical(66, 52, kScarf, 0.15), 3.5);
    for (const double x : {4.0, 18.0, 32.0}) {
        cairo_move_to(cr, x, 54);
        cairo_line_to(cr, x, 64);
    }
    outlinePath(cr, 2.5, palette::kWhite);
}

void drawHat(cairo_t* cr) {
    cairo_move_to(cr, kHeadX - 24, kHeadY + 20);
    cairo_curve_to(cr, kHeadX - 22, kHeadY + 44, kHeadX + 20, kHeadY + 46, kHeadX + 22,
                   kHeadY + 20);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kHeadY + 44, kHeadY + 20, kHat, 0.2), 4);
    // The brim runs from y 90 to 102 and hides the dome's lower edge at 96. The hat bone pivots at
    // that same height, so the hat tips about the middle of its brim.
    roundedRectPath(cr, kHeadX - 27, kHeadY + kBrim, 52, 12, 6);
    fillAndOutline(cr, palette::kSnow, 3.5);
    circlePath(cr, kHeadX - 1, kHeadY + kPompom, 8);
    fillAndOutline(cr, palette::kSnow, 3.5);
}

const char* const kPops[] = {"pop1", "pop2"};
// Centres in root space, to the right of the beak's tip at x = 66.
const Point kPopAt[] = {{78, 96}, {84, 70}};

// Gathers both squeezes into one key list per bone before handing them over. The times stay in
// rising order because a squeeze's last key, the beak's at 0.3, comes before the next one's first
// at 0.35 + 0.06 = 0.41.
formats::RigAnimation squeeze() {
    RigMotion m("aniIdle", kDuration);
    std::vector<formats::MotionKey> body;
    std::vector<formats::MotionKey> head;
    std::vector<formats::MotionKey> beak;
    std::vector<formats::MotionKey> hat;
    std::vector<formats::MotionKey> wing;
    for (const float t : kSqueezes) {
        // Squashed wide and low, then stretched a little past its resting height.
        body.insert(body.end(), {{t + 0.08f, 1.16f, 0.78f}, {t + 0.22f, 0.95f, 1.08f}});
        head.insert(head.end(), {{t + 0.08f, 0, -12}, {t + 0.22f, 0, 4}});
        // Two equal keys hold the beak at -28 from 0.06 to 0.2 after the start, and it is back at
        // 0 by 0.3.
        beak.insert(beak.end(), {{t + 0.06f, -28}, {t + 0.2f, -28}, {t + 0.3f, 0}});
        hat.insert(hat.end(), {{t + 0.1f, -12}, {t + 0.24f, 10}});
        wing.insert(wing.end(), {{t + 0.08f, 18}, {t + 0.22f, -6}});
    }
    // A last small squash after the second stretch at 0.57, so the body settles instead of
    // stopping dead.
    body.push_back({0.7f, 1.02f, 0.98f});
    m.scale("body", body);
    m.move("head", head);
    m.turn("beak", beak);
    m.turn("hat", hat);
    m.turn("wing", wing);
    // Pop i belongs to squeeze i and starts 0.06 after it, as the beak reaches its full turn. It
    // drifts and shrinks while fading, and its alpha reaches 0 just after the drift ends.
    for (int i = 0; i < 2; ++i) {
        const float t = kSqueezes[i] + 0.06f;
        m.move(kPops[i], {{t, 0, 0}, {t + 0.3f, 14, 8}});
        m.scale(kPops[i], {{t, 0.3f, 0.3f}, {t + 0.12f, 1.2f, 1.2f}, {t + 0.3f, 0.9f, 0.9f}});
        m.fade(kPops[i], 0, {{t, 0}, {t + 0.06f, 1}, {t + 0.2f, 1}, {t + 0.32f, 0}});
    }
    return m.animation();
}

}  // namespace

// Pivots are given in root space even for child bones: the hat's is (20, 96) although its parent's
// is (18, 56).
formats::SkeletonRig squeakyDuckRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    // The pivot is on the floor, so the squash presses the duck down without lifting it.
    rig.bone("body", "root", 0, 0);
    rig.bone("wing", "body", 8, 40);
    rig.bone("head", "body", 18, 56);
    rig.bone("beak", "head", static_cast<float>(kHeadX + 20), static_cast<float>(kHeadY - 4));
    rig.bone("hat", "head", static_cast<float>(kHeadX), static_cast<float>(kHeadY + kBrim + 6));
    // Children of the root, so squashing the body doesn't drag the pops along.
    for (int i = 0; i < 2; ++i)
        rig.bone(kPops[i], "root", static_cast<float>(kPopAt[i].x),
                 static_cast<float>(kPopAt[i].y));

    // Slots are added from back to front: the scarf covers the join of head and body, and the
    // upper beak covers the lower.
    rig.slot("body", "body");
    rig.picture("body", "body", -66, -4, 62, 82, drawBody);
    rig.slot("head", "head");
    // The box needs room for the outline as well: the head spans -7 to 47 across, and the box -12
    // to 52.
    rig.picture("head", "head", -12, 44, 52, 108, drawHead);
    rig.slot("scarf", "body");
    rig.picture("scarf", "scarf", -22, 28, 50, 70, drawScarf);
    rig.slot("beak_lower", "beak");
    rig.picture("beak_lower", "beak_lower", 36, 56, 66, 76, drawLowerBeak);
    // Fixed to the head, not the beak bone, so the lower half turns away from it and the mouth
    // opens.
    rig.slot("beak_upper", "head");
    rig.picture("beak_upper", "beak_upper", 36, 66, 70, 88, drawUpperBeak);
    rig.slot("hat", "hat");
    rig.picture("hat", "hat", -12, 82, 50, 140, drawHat);
    rig.slot("wing", "wing");
    rig.picture("wing", "wing", -44, 16, 18, 60, drawWing);
    const Rgba colours[] = {palette::kPink, palette::kSky};
    for (int i = 0; i < 2; ++i) {
        const Point at = kPopAt[i];
        const Rgba colour = colours[i];
        rig.slot(kPops[i], kPops[i]);
        // The callback captures its centre and colour by value, so it doesn't depend on the loop's
        // locals.
        rig.picture(kPops[i], kPops[i], static_cast<float>(at.x - 16),
                    static_cast<float>(at.y - 16), static_cast<float>(at.x + 16),
                    static_cast<float>(at.y + 16),
                    [at, colour](cairo_t* cr) { drawTwinkle(cr, at.x, at.y, 12, colour); });
    }
    // Has to follow the slots' creation, because it searches those already in the rig.
    clearAtRest(rig.rig(), {kPops[0], kPops[1]});
    rig.rig().animations = {squeeze()};
    return rig.rig();
}

// Seven corners, anticlockwise from the floor, pushed out by the outline's half width at the sides
// and top. The beak's corner is at 20 + 46 + 2.5 = 68.5. The pops are left out, and the shape
// doesn't follow the squeeze.
std::vector<Outline> squeakyDuckOutlines() {
    const double edge = kGround;
    return {{{-24, 0},
             {24, 0},
             {54 + edge, 24},
             {kHeadX + 46 + edge, kHeadY},
             {kHeadX - 1, kHeadY + kPompom + 8 + edge},
             {-58 - edge, 76},
             {-52 - edge, 20}}};
}

}  // namespace content::scenes::p008
