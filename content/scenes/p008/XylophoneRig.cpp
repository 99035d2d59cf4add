/*
 * Builds a toy xylophone as a skeleton rig with one two-second tune, plus a polygon of its shape.
 * The same small formulas for a bar's place and length feed the drawing, the bones and the mallet
 * keys, so changing them moves picture and motion together. Strike times are shared too: the run
 * and the closing hits drive both the mallets' paths and the bars' ringing. Drawing goes to the
 * rig as callbacks that use the bones' y-up coordinates. The polygon holds its bar heights as
 * plain numbers, so it has to be kept in step by hand.
 */
#include <cmath>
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
using formats::MotionKey;
using formats::RigMotion;

constexpr float kDuration = 2.0f;
constexpr int kBars = 8;
// Bar i stands on the lower rail, centred at x(i), shorter to the right.
constexpr double kBarBottom = 28;
constexpr double kBarHalfWidth = 9;
constexpr double kRailHalfLength = 98;
constexpr double kWheelX = 72;
constexpr double kWheelRadius = 11;
constexpr double kMalletHead = 9;
constexpr double kStick = 56;
// The run: bar i is struck at kFirstHit + i * kRunStep, the left mallet sweeping the
// lower half and the right one the upper half; then the right mallet strikes the last bar
// three more times.
constexpr float kFirstHit = 0.06f;
constexpr float kRunStep = 0.09f;
// The run ends on the last bar at 0.06 + 7 * 0.09 = 0.69 s. Each closing hit must come more than
// 0.1 s after the strike before it, because the mallet's lift is keyed 0.1 s ahead of the hit and
// the keys are pushed in time order.
constexpr float kFinalHits[] = {0.86f, 1.06f, 1.26f};
constexpr float kBounce = 8;
constexpr float kLift = 22;

const Rgba kBarColours[kBars] = {palette::kRed, palette::kOrange, palette::kYellow, palette::kGreen,
                                 rgb(0x37c2c9), palette::kBlue,   palette::kPurple, palette::kPink};
const Rgba kWood = rgb(0xd9955a);

// Bar positions take fractions too, for the points between two bars.
float barX(double i) {
    // Centres are 22 apart and balanced about the root: bar 0 is at -77 and bar 7 at 77.
    return static_cast<float>(-77 + 22 * i);
}
double barLength(double i) {
    // Bar 0 is 76 long and bar 7 is 48, so above the common foot at 28 their tops are at 104 and
    // 76.
    return 76 - 4 * i;
}
float barMiddleY(double i) {
    return static_cast<float>(kBarBottom + barLength(i) / 2);
}
// The upper rail crosses every bar this far below its top.
double upperRailY(double x) {
    // The rail drops 28 over the 154 between the outer bars, the same slope as the bar tops (4 per
    // 22). It passes bar 0 at 92 and bar 7 at 64, 12 below the top both times.
    return 92 - (x - barX(0)) * 28 / 154;
}

// The rest pose of one mallet. Motion keys are offsets from it, so moving x or y changes where the
// mallet rests but not where its strikes land.
struct Mallet {
    const char* name;
    // The head's centre at rest, lying on a bar, and the stick's direction.
    float x;
    float y;
    float degrees;
    Rgba head;
};
const Mallet kLeft = {"mallet_left", barX(1), barMiddleY(1), 130, palette::kRed};
const Mallet kRight = {"mallet_right", barX(6), barMiddleY(6), 50, palette::kBlue};

void drawBar(cairo_t* cr, int i) {
    const double x = barX(i) - kBarHalfWidth;
    roundedRectPath(cr, x, kBarBottom, 2 * kBarHalfWidth, barLength(i), 5);
    fillAndOutline(cr,
                   Fill::linear(x, 0, x + 2 * kBarHalfWidth, 0,
                                {{0, lighter(kBarColours[i], 0.3)}, {1, kBarColours[i]}}),
                   3.5);
    drawShine(cr, barX(i) - 3, kBarBottom + barLength(i) * 0.62, 2.2, barLength(i) * 0.18, 0, 0.6);
}

void drawWheels(cairo_t* cr) {
    for (const double x : {-kWheelX, kWheelX}) {
        circlePath(cr, x, kGround + kWheelRadius, kWheelRadius);
        fillAndOutline(cr, palette::kRed, 4);
        circlePath(cr, x, kGround + kWheelRadius, 4);
        fillAndOutline(cr, palette::kYellow, 2.5);
    }
}

void drawFrame(cairo_t* cr) {
    roundedRectPath(cr, -kRailHalfLength, 18, 2 * kRailHalfLength, 12, 6);
    fillAndOutline(cr, Fill::vertical(30, 18, kWood, 0.2), 4);
}

// The two rails over the bars, with a nail through each bar.
void drawRails(cairo_t* cr) {
    cairo_move_to(cr, -kRailHalfLength, 40);
    cairo_line_to(cr, kRailHalfLength, 40);
    cairo_move_to(cr, -kRailHalfLength, upperRailY(-kRailHalfLength));
    cairo_line_to(cr, kRailHalfLength, upperRailY(kRailHalfLength));
    // Stroking 15 wide and then 8 wide along the same lines leaves an edge of 3.5 on either side
    // of the wood.
    outlinePath(cr, 15);
    cairo_move_to(cr, -kRailHalfLength, 40);
    cairo_line_to(cr, kRailHalfLength, 40);
    cairo_move_to(cr, -kRailHalfLength, upperRailY(-kRailHalfLength));
    cairo_line_to(cr, kRailHalfLength, upperRailY(kRailHalfLength));
    outlinePath(cr, 8, kWood);
    for (int i = 0; i < kBars; ++i)
        for (const double y : {40.0, upperRailY(barX(i))}) {
            circlePath(cr, barX(i), y, 3);
            fillAndOutline(cr, palette::kSnow, 1.8);
        }
}

// The stick starts at the head's centre, and the head is painted last to cover that end. At 50
// degrees the far end is about 36 across and 43 up.
void drawMallet(cairo_t* cr, const Mallet& m) {
    const double a = m.degrees * kPi / 180;
    const double ex = m.x + std::cos(a) * kStick;
    const double ey = m.y + std::sin(a) * kStick;
    cairo_move_to(cr, m.x, m.y);
    cairo_line_to(cr, ex, ey);
    outlinePath(cr, 10);
    cairo_move_to(cr, m.x, m.y);
    cairo_line_to(cr, ex, ey);
    outlinePath(cr, 5, rgb(0xf2d3a0));
    circlePath(cr, m.x, m.y, kMalletHead);
    fillAndOutline(cr,
                   Fill::radial(m.x - 3, m.y + 3, kMalletHead * 1.4,
                                {{0, lighter(m.head, 0.45)}, {1, m.head}}),
                   3.5);
}

// Where a mallet's head is, from its rest, when it strikes bar i.
MotionKey strike(const Mallet& m, double i, float time, float lift = 0) {
    // The right mallet rests at (55, 54) on bar 6, so striking bar 4 at (11, 58) gives the offset
    // (-44, 4); lift is added to the second number.
    return {time, barX(i) - m.x, barMiddleY(i) - m.y + lift};
}

formats::RigAnimation play() {
    RigMotion m("aniIdle", kDuration);
    // Each mallet sweeps its half of the bars, hopping a little from one to the next.
    const auto sweep = [](const Mallet& mallet, int first, int last) {
        std::vector<MotionKey> keys;
        // Hits and hops alternate, so four bars give seven keys. No hop follows the last bar,
        // since the caller decides where the mallet goes next. The bar number also sets the time,
        // which lets the right mallet's bars 4 to 7 follow on from the left one's 0 to 3 without a
        // pause.
        for (int i = first; i <= last; ++i) {
            const float hit = kFirstHit + i * kRunStep;
            keys.push_back(strike(mallet, i, hit));
            if (i < last)
                keys.push_back(strike(mallet, i + 0.5, hit + kRunStep / 2, kBounce));
        }
        return keys;
    };
    std::vector<MotionKey> left = sweep(kLeft, 0, 3);
    left.push_back(strike(kLeft, 3, 0.45f, kLift));
    // A happy wave in the air while the other mallet finishes.
    left.push_back(strike(kLeft, 2, 0.8f, kLift + 14));
    left.push_back(strike(kLeft, 1.5, 1.05f, kLift + 4));
    left.push_back(strike(kLeft, 2, 1.3f, kLift + 14));
    left.push_back(strike(kLeft, 1, 1.6f, kLift));
    m.move(kLeft.name, left);
    // The tilts use the same times as the wave's move keys, so the two must be changed together.
    // The stick is straight again at 1.6 s, when the head hovers 22 above its resting bar.
    m.turn(kLeft.name, {{0.8f, 12}, {1.05f, -8}, {1.3f, 12}, {1.6f, 0}});

    // The right mallet is poised above bar 4 at 0.33 s, just as the left one hits bar 3, and comes
    // down at 0.42 s.
    std::vector<MotionKey> right = {strike(kRight, 4, kFirstHit + 3 * kRunStep, kLift)};
    for (const MotionKey& key : sweep(kRight, 4, kBars - 1))
        right.push_back(key);
    for (const float hit : kFinalHits) {
        right.push_back(strike(kRight, kBars - 1, hit - 0.1f, kLift));
        right.push_back(strike(kRight, kBars - 1, hit));
    }
    right.push_back(strike(kRight, kBars - 1, 1.4f, kLift));
    m.move(kRight.name, right);

    for (int i = 0; i < kBars; ++i) {
        std::vector<float> hits = {kFirstHit + i * kRunStep};
        if (i == kBars - 1)
            hits.insert(hits.end(), std::begin(kFinalHits), std::end(kFinalHits));
        std::vector<MotionKey> ring;
        for (const float hit : hits) {
            // The bar is squashed 0.02 s after the hit and back to size at 0.1 s. Hits on one bar
            // must stay more than 0.08 s apart, or this recovery would be keyed after the next
            // squash.
            ring.push_back({hit + 0.02f, 1.05f, 0.94f});
            ring.push_back({hit + 0.1f, 1, 1});
        }
        m.scale("bar" + std::to_string(i + 1), ring);
    }
    m.move("body", {{0.7f, 0, 2}, {0.9f, 0, 0}, {1.1f, 0, 2}, {1.3f, 0, 0}});
    // A note lasts 0.7 s, so the third is gone at 1.85 s; a start later than 1.3 s would run past
    // the end of the animation.
    const float starts[] = {0.25f, 0.7f, 1.15f};
    for (int i = 0; i < 3; ++i) {
        const std::string note = "note" + std::to_string(i + 1);
        const float start = starts[i];
        m.move(note,
               {{start, 0, 0}, {start + 0.35f, i == 1 ? 8.0f : -8.0f, 20}, {start + 0.7f, 0, 40}});
        m.fade(note, 0, {{start, 0}, {start + 0.12f, 1}, {start + 0.5f, 1}, {start + 0.7f, 0}});
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig xylophoneRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    // Bars and mallets hang from the body and share its bob, while the notes hang from the root
    // and rise independently.
    rig.bone("body", "root", 0, 0);
    // Each bar's bone sits at the bar's foot, so the ringing squash lowers the top and leaves the
    // foot in place.
    for (int i = 0; i < kBars; ++i)
        rig.bone("bar" + std::to_string(i + 1), "body", barX(i), static_cast<float>(kBarBottom));
    for (const Mallet* mallet : {&kLeft, &kRight})
        rig.bone(mallet->name, "body", mallet->x, mallet->y, mallet->degrees);
    const float noteX[] = {-50, 10, 60};
    for (int i = 0; i < 3; ++i)
        rig.bone("note" + std::to_string(i + 1), "root", noteX[i], 108);

    // Slots are added back to front: the rails have to follow the bars they cross, and the mallets
    // follow both.
    rig.slot("wheels", "body");
    rig.picture("wheels", "wheels", -90, -4, 90, 32, drawWheels);
    rig.slot("frame", "body");
    rig.picture("frame", "frame", -104, 12, 104, 36, drawFrame);
    for (int i = 0; i < kBars; ++i) {
        const std::string bar = "bar" + std::to_string(i + 1);
        rig.slot(bar, bar);
        rig.picture(bar, bar, barX(i) - 14, kBarBottom - 5, barX(i) + 14,
                    kBarBottom + barLength(i) + 5, [i](cairo_t* cr) { drawBar(cr, i); });
    }
    rig.slot("rails", "body");
    rig.picture("rails", "rails", -106, 30, 106, 106, drawRails);
    // The callback can hold a pointer because both mallets are namespace constants that outlive
    // the rig. A note's position and colour are locals, so its callback copies them.
    for (const Mallet* mallet : {&kLeft, &kRight}) {
        rig.slot(mallet->name, mallet->name);
        rig.picture(mallet->name, mallet->name, mallet->x - 70, mallet->y - 20, mallet->x + 70,
                    mallet->y + 60, [mallet](cairo_t* cr) { drawMallet(cr, *mallet); });
    }
    const Rgba noteColours[] = {palette::kRed, palette::kGreen, palette::kBlue};
    std::vector<std::string> notes;
    for (int i = 0; i < 3; ++i) {
        const std::string note = "note" + std::to_string(i + 1);
        notes.push_back(note);
        rig.slot(note, note);
        const float x = noteX[i];
        const Rgba colour = noteColours[i];
        rig.picture(note, note, x - 20, 94, x + 26, 144,
                    [x, colour](cairo_t* cr) { drawMusicNote(cr, x, 108, 30, colour); });
    }
    clearAtRest(rig.rig(), notes);
    rig.rig().animations = {play()};
    return rig.rig();
}

// One convex polygon, counter-clockwise from the left wheel. Its slanted top runs 2.5 above the
// first and last bars. The mallets are left out: at rest the right stick ends near (91, 97), above
// this edge.
std::vector<Outline> xylophoneOutlines() {
    return {{{-kWheelX - 4, 0},
             {kWheelX + 4, 0},
             {kRailHalfLength + kGround, 22},
             {kRailHalfLength + kGround, 68},
             {barX(kBars - 1) + kBarHalfWidth + kGround, 78.5},
             {barX(0) - kBarHalfWidth - kGround, 106.5},
             {-kRailHalfLength - kGround, 103},
             {-kRailHalfLength - kGround, 22}}};
}

}  // namespace content::scenes::p008
