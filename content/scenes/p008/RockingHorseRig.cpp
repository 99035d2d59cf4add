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
using formats::RigMotion;

// The rockers' underside is an arc about a point this high above the floor; turning
// about that point keeps the arc touching the floor, so the horse rocks in place.
constexpr double kRockRadius = 160;
constexpr double kRockY = kRockRadius + kGround;
constexpr double kRockerThickness = 13;
// The rockers reach this far each side of straight down.
constexpr double kRockerDegrees = 34;

const Rgba kCoat = rgb(0xfdfbff);
const Rgba kDapple = rgb(0xc9d6f2);
const Rgba kMane = rgb(0xffc83a);
const Rgba kRocker = palette::kRed;

// A point on the rockers' underside, `degrees` from straight down (positive forwards),
// `inset` up into the wood.
Point onRocker(double degrees, double inset = 0) {
    const double a = degrees * kPi / 180;
    return {std::sin(a) * (kRockRadius - inset), kRockY - std::cos(a) * (kRockRadius - inset)};
}

void drawRockers(cairo_t* cr) {
    const double from = (-90 - kRockerDegrees) * kPi / 180;
    const double to = (-90 + kRockerDegrees) * kPi / 180;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, kRockY, kRockRadius, from, to);
    cairo_arc_negative(cr, 0, kRockY, kRockRadius - kRockerThickness, to, from);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(30, 0, kRocker, 0.2), 4.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, kRockY, kRockRadius - kRockerThickness / 2, from + 0.05, to - 0.05);
    outlinePath(cr, 3, palette::kYellow);
    // A curl at each end.
    for (const double side : {-1.0, 1.0}) {
        const Point end = onRocker(side * kRockerDegrees, kRockerThickness / 2);
        circlePath(cr, end.x, end.y + 4, 9);
        fillAndOutline(cr, kRocker, 4);
        circlePath(cr, end.x, end.y + 4, 3.5);
        fillPath(cr, palette::kYellow);
    }
}

// Legs stretched fore and aft onto the rockers; the far pair is shaded.
void drawLegs(cairo_t* cr, bool far) {
    const Rgba coat = far ? darker(kDapple, 0.05) : kCoat;
    const double shift = far ? 10 : 0;
    const struct {
        double topX, bottomDegrees;
    } legs[] = {{38 - shift, 22 - shift / 3}, {-44 + shift, -24 + shift / 3}};
    for (const auto& leg : legs) {
        const Point foot = onRocker(leg.bottomDegrees, kRockerThickness);
        cairo_move_to(cr, leg.topX - 8, 92);
        cairo_line_to(cr, foot.x - 7, foot.y + 6);
        cairo_line_to(cr, foot.x + 7, foot.y + 6);
        cairo_line_to(cr, leg.topX + 8, 92);
        cairo_close_path(cr);
        fillAndOutline(cr, coat, 4);
        roundedRectPath(cr, foot.x - 9, foot.y - 1, 18, 10, 4);
        fillAndOutline(cr, palette::kNight, 3.5);
    }
}

void drawTail(cairo_t* cr) {
    cairo_move_to(cr, -62, 112);
    cairo_curve_to(cr, -92, 118, -104, 92, -96, 64);
    cairo_curve_to(cr, -88, 76, -80, 84, -70, 88);
    cairo_curve_to(cr, -84, 72, -82, 58, -76, 50);
    cairo_curve_to(cr, -70, 70, -62, 86, -56, 96);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(118, 50, kMane, 0.2), 4);
}

void drawBody(cairo_t* cr) {
    ellipsePath(cr, -6, 104, 62, 28);
    fillAndOutline(cr, Fill::vertical(132, 76, kCoat, 0.12));
    for (const Point& p :
         {Point{-36, 108}, Point{-18, 96}, Point{4, 110}, Point{-44, 92}, Point{20, 96}})
        circlePath(cr, p.x, p.y, 6);
    fillPath(cr, withAlpha(kDapple, 0.9));
    // A saddle blanket with a snowflake, and the red saddle on it.
    roundedRectPath(cr, -30, 86, 44, 44, 8);
    fillAndOutline(cr, Fill::vertical(130, 86, palette::kBlue, 0.15), 4);
    for (int arm = 0; arm < 3; ++arm) {
        const double a = arm * kPi / 3;
        cairo_move_to(cr, -8 - std::cos(a) * 9, 106 - std::sin(a) * 9);
        cairo_line_to(cr, -8 + std::cos(a) * 9, 106 + std::sin(a) * 9);
    }
    outlinePath(cr, 2.5, palette::kWhite);
    cairo_move_to(cr, -36, 128);
    cairo_curve_to(cr, -30, 118, 14, 118, 20, 128);
    cairo_curve_to(cr, 10, 140, -26, 140, -36, 128);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(140, 118, palette::kRed, 0.2), 4);
}

// The neck and head, looking forwards, in a red bridle with a gold knob for a handle.
// The neck's foot is left without an outline, hidden in the body.
void neckPath(cairo_t* cr) {
    cairo_move_to(cr, 20, 104);
    cairo_curve_to(cr, 30, 130, 40, 152, 54, 166);
    cairo_line_to(cr, 86, 146);
    cairo_curve_to(cr, 72, 132, 64, 112, 58, 92);
    cairo_close_path(cr);
}

void drawHead(cairo_t* cr) {
    neckPath(cr);
    fillPath(cr, kCoat);
    cairo_move_to(cr, 22, 110);
    cairo_curve_to(cr, 30, 130, 40, 152, 54, 166);
    cairo_move_to(cr, 84, 144);
    cairo_curve_to(cr, 72, 132, 64, 112, 59, 96);
    outlinePath(cr);
    {
        SavedState state(cr);
        cairo_translate(cr, 78, 150);
        cairo_rotate(cr, -0.45);
        ellipsePath(cr, 0, 0, 30, 19);
    }
    fillAndOutline(cr, Fill::vertical(170, 130, kCoat, 0.1));
    {
        SavedState state(cr);
        cairo_translate(cr, 98, 140);
        cairo_rotate(cr, -0.45);
        ellipsePath(cr, 0, 0, 12, 12);
    }
    fillAndOutline(cr, rgb(0xffc6d6), 3.5);
    circlePath(cr, 101, 143, 2.5);
    fillPath(cr, palette::kOutline);
    cairo_move_to(cr, 90, 132);
    cairo_curve_to(cr, 94, 128, 100, 129, 103, 133);
    outlinePath(cr, 3);
    // The bridle round the nose and up behind the cheek, and the reins back to the saddle.
    cairo_move_to(cr, 82, 128);
    cairo_line_to(cr, 92, 152);
    cairo_move_to(cr, 64, 142);
    cairo_line_to(cr, 84, 134);
    cairo_move_to(cr, 72, 138);
    cairo_curve_to(cr, 50, 118, 30, 118, 12, 126);
    outlinePath(cr, 8.5);
    cairo_move_to(cr, 82, 128);
    cairo_line_to(cr, 92, 152);
    cairo_move_to(cr, 64, 142);
    cairo_line_to(cr, 84, 134);
    cairo_move_to(cr, 72, 138);
    cairo_curve_to(cr, 50, 118, 30, 118, 12, 126);
    outlinePath(cr, 4, palette::kRed);
    circlePath(cr, 66, 150, 5.5);
    fillAndOutline(cr, palette::kGold, 3);
    circlePath(cr, 80, 160, 5.5);
    fillPath(cr, palette::kOutline);
    circlePath(cr, 81.8, 162, 2);
    fillPath(cr, palette::kWhite);
    circlePath(cr, 88, 150, 5);
    fillPath(cr, withAlpha(palette::kPink, 0.6));
    polygonPath(cr, {{60, 166}, {64, 182}, {72, 168}});
    fillAndOutline(cr, kCoat, 4);
    polygonPath(cr, {{63, 169}, {64.5, 177}, {68, 170}});
    fillPath(cr, rgb(0xffc6d6));
}

void drawMane(cairo_t* cr) {
    cairo_move_to(cr, 56, 170);
    cairo_curve_to(cr, 44, 176, 34, 166, 38, 156);
    cairo_curve_to(cr, 26, 154, 22, 142, 30, 134);
    cairo_curve_to(cr, 16, 130, 14, 116, 24, 110);
    cairo_line_to(cr, 40, 128);
    cairo_line_to(cr, 56, 156);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(176, 110, kMane, 0.2), 4);
}

// Two hearts that float up from the head when the horse is happiest.
void drawHeart(cairo_t* cr, double x, double y) {
    heartUpPath(cr, x, y, 20);
    fillAndOutline(cr, palette::kPink, 3);
}

constexpr float kHeartY = 176;
const float kHeartX[] = {44, 88};

// Played over and over, so the rocking passes through the middle at full swing instead
// of stopping there: it leaves rest fast, eases into each end, and comes back fast.
formats::RigAnimation gentle() {
    RigMotion m("aniIdle", 1.0f);
    m.turn("rock", {{0.25f, 8}, {0.75f, -8}});
    m.turn("mane", {{0.3f, -5}, {0.8f, 5}});
    m.turn("tail", {{0.3f, 8}, {0.8f, -8}});
    formats::RigAnimation animation = m.animation();
    for (formats::RigBoneTimelines& timelines : animation.bones)
        if (timelines.bone == "rock") {
            timelines.rotate[0].curve = formats::RigCurve::bezier(0.3f, 0.47f, 0.6f, 1);
            timelines.rotate[2].curve = formats::RigCurve::bezier(0.4f, 0, 0.7f, 0.53f);
        }
    return animation;
}

formats::RigAnimation gallop() {
    RigMotion m("aniIdle2", 1.25f);
    m.turn("rock", {{0.3f, 18}, {0.72f, -18}, {1.05f, 8}});
    m.turn("head", {{0.3f, -6}, {0.72f, 8}, {1.05f, -3}});
    m.turn("mane", {{0.36f, -14}, {0.8f, 12}, {1.1f, -4}});
    m.turn("tail", {{0.36f, 22}, {0.8f, -20}, {1.1f, 6}});
    for (int i = 0; i < 2; ++i) {
        const std::string heart = "heart" + std::to_string(i + 1);
        const float start = 0.2f + i * 0.3f;
        m.move(heart, {{start, 0, 0}, {start + 0.6f, i ? 10.0f : -10.0f, 40}});
        m.scale(heart, {{start, 0.4f, 0.4f}, {start + 0.25f, 1.1f, 1.1f}, {start + 0.6f, 1, 1}});
        m.fade(heart, 0, {{start, 0}, {start + 0.12f, 1}, {start + 0.45f, 1}, {start + 0.62f, 0}});
    }
    return m.animation();
}

}  // namespace

formats::SkeletonRig rockingHorseRig() {
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("rock", "root", 0, static_cast<float>(kRockY));
    rig.bone("tail", "rock", -62, 108);
    rig.bone("head", "rock", 42, 112);
    rig.bone("mane", "head", 36, 128);
    for (int i = 0; i < 2; ++i)
        rig.bone("heart" + std::to_string(i + 1), "root", kHeartX[i], kHeartY);

    rig.slot("legs_far", "rock");
    rig.picture("legs_far", "legs_far", -90, 0, 90, 100, [](cairo_t* cr) { drawLegs(cr, true); });
    rig.slot("tail", "tail");
    rig.picture("tail", "tail", -110, 40, -50, 124, drawTail);
    rig.slot("rockers", "rock");
    rig.picture("rockers", "rockers", -110, -4, 110, 60, drawRockers);
    rig.slot("legs", "rock");
    rig.picture("legs", "legs", -90, 0, 90, 100, [](cairo_t* cr) { drawLegs(cr, false); });
    rig.slot("body", "rock");
    rig.picture("body", "body", -74, 70, 62, 146, drawBody);
    rig.slot("mane", "mane");
    rig.picture("mane", "mane", 8, 104, 64, 182, drawMane);
    rig.slot("head", "head");
    rig.picture("head", "head", 18, 90, 114, 186, drawHead);
    std::vector<std::string> hearts;
    for (int i = 0; i < 2; ++i) {
        const std::string heart = "heart" + std::to_string(i + 1);
        hearts.push_back(heart);
        rig.slot(heart, heart);
        const float x = kHeartX[i];
        rig.picture(heart, heart, x - 16, kHeartY - 16, x + 16, kHeartY + 16,
                    [x](cairo_t* cr) { drawHeart(cr, x, kHeartY); });
    }
    clearAtRest(rig.rig(), hearts);
    rig.rig().animations = {gentle(), gallop()};
    return rig.rig();
}

std::vector<Outline> rockingHorseOutlines() {
    const double edge = kGround;
    const Point front = onRocker(kRockerDegrees * 0.6, -edge);
    const Point back = onRocker(-kRockerDegrees * 0.6, -edge);
    return {
        // The rockers' middle, resting on the floor, and the legs above them.
        {{-22, 0}, {22, 0}, front, {front.x, 60}, {back.x, 60}, back},
        // The body with its tail, and the head.
        {{-70, 80}, {40, 80}, {110, 130}, {108, 148}, {70, 180}, {36, 172}, {-70, 128}, {-98, 110}},
    };
}

}  // namespace content::scenes::p008
