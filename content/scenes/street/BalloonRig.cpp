#include <cmath>
#include <string>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/street/DrawnRig.h"
#include "scenes/street/StreetRigs.h"

namespace content::scenes::street {

namespace {

using formats::RigMotion;

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;

// Where the strings are tied, on top of the little present that holds them down.
constexpr float kKnotY = 46;
constexpr float kRadiusX = 40;
constexpr float kRadiusY = 50;

enum class Emblem { Heart, Star, Snowflake };

struct Balloon {
    const char* bone;  // the game's name, at the balloon's middle
    const char* string;
    const char* slot;
    const char* animation;
    float x;
    float y;
    Rgba colour;
    Emblem emblem;
    float wobble;  // how far it swings sideways when bobbing
};

// The yellow one floats highest, between and behind the other two.
const Balloon kBalloons[] = {
    {"bone8", "string_yellow", "balloon_yellow", "aniy", 0, 310, palette::kYellow, Emblem::Star,
     0.5f},
    {"bone", "string_red", "balloon_red", "anir", -70, 256, palette::kRed, Emblem::Heart, 1},
    {"bone9", "string_blue", "balloon_blue", "anib", 70, 256, palette::kBlue, Emblem::Snowflake, 1},
};

// The string's direction from the knot, degrees from the x axis.
float stringAngle(const Balloon& b) {
    return static_cast<float>(std::atan2(b.y - kKnotY, b.x) * 180 / kPi);
}

void emblem(cairo_t* cr, Emblem kind, const Rgba& colour) {
    const Rgba ink = withAlpha(lighter(colour, 0.55), 0.9);
    switch (kind) {
        case Emblem::Heart:
            // The heart path is laid out y down.
            cairo_save(cr);
            cairo_scale(cr, 1, -1);
            heartPath(cr, 0, 4, 34);
            cairo_restore(cr);
            fillPath(cr, ink);
            break;
        case Emblem::Star:
            softStarPath(cr, 0, -2, 20, 9, 5);
            fillPath(cr, ink);
            break;
        case Emblem::Snowflake:
            for (int arm = 0; arm < 6; ++arm) {
                const double a = arm * kPi / 3 + kPi / 2;
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 18 * std::cos(a), 18 * std::sin(a));
            }
            cairo_set_line_width(cr, 5);
            setSource(cr, ink);
            cairo_stroke(cr);
            break;
    }
}

// Upright round balloon with its tied knot, turned to lean along its string.
void drawBalloon(cairo_t* cr, const Balloon& b) {
    cairo_translate(cr, b.x, b.y);
    cairo_rotate(cr, (stringAngle(b) - 90) * kPi / 180);
    const double rx = kRadiusX;
    const double ry = kRadiusY;
    polygonPath(cr, {{-7, -ry - 9}, {7, -ry - 9}, {0, -ry + 2}});
    fillAndOutline(cr, darker(b.colour, 0.1), 3.5);
    cairo_move_to(cr, 0, -ry);
    cairo_curve_to(cr, -rx * 0.7, -ry, -rx, -ry * 0.25, -rx, ry * 0.15);
    cairo_curve_to(cr, -rx, ry * 0.75, -rx * 0.55, ry, 0, ry);
    cairo_curve_to(cr, rx * 0.55, ry, rx, ry * 0.75, rx, ry * 0.15);
    cairo_curve_to(cr, rx, -ry * 0.25, rx * 0.7, -ry, 0, -ry);
    cairo_close_path(cr);
    fillAndOutline(
        cr, Fill::radial(
                -rx * 0.35, ry * 0.35, ry * 1.5,
                {{0.0, lighter(b.colour, 0.45)}, {0.55, b.colour}, {1.0, darker(b.colour, 0.2)}}));
    emblem(cr, b.emblem, b.colour);
    // A glossy shine on the upper left.
    cairo_save(cr);
    cairo_translate(cr, -rx * 0.45, ry * 0.42);
    cairo_rotate(cr, 0.5);
    ellipsePath(cr, 0, 0, 7, 14);
    cairo_restore(cr);
    fillPath(cr, withAlpha(palette::kWhite, 0.8));
    circlePath(cr, -rx * 0.2, ry * 0.72, 3.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.8));
}

// From the knot up into the balloon's middle, with a soft curl on the way.
void drawString(cairo_t* cr, const Balloon& b) {
    const double dx = b.x;
    const double dy = b.y - kKnotY;
    const double nx = -dy / std::hypot(dx, dy) * 10;
    const double ny = dx / std::hypot(dx, dy) * 10;
    cairo_move_to(cr, 0, kKnotY);
    cairo_curve_to(cr, dx * 0.3 + nx, kKnotY + dy * 0.3 + ny, dx * 0.6 - nx, kKnotY + dy * 0.6 - ny,
                   dx, b.y);
    cairo_set_line_width(cr, 3);
    setSource(cr, rgb(0x5d5675));
    cairo_stroke(cr);
}

// A little present with a bow: the weight the strings are tied to.
void drawWeight(cairo_t* cr) {
    ellipsePath(cr, 0, 1, 44, 7);
    fillPath(cr, Fill::radial(0, 1, 44,
                              {{0.0, withAlpha(palette::kNight, 0.3)},
                               {1.0, withAlpha(palette::kNight, 0.0)}}));
    roundedRectPath(cr, -24, 2, 48, 34, 6);
    fillAndOutline(cr, Fill::vertical(36, 2, palette::kPurple));
    cairo_rectangle(cr, -5, 4, 10, 30);
    fillPath(cr, palette::kYellow);
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 11, kKnotY - 4);
        cairo_rotate(cr, side * -0.4);
        ellipsePath(cr, 0, 0, 11, 7);
        cairo_restore(cr);
        fillAndOutline(cr, palette::kYellow, 3.5);
    }
    circlePath(cr, 0, kKnotY - 5, 5.5);
    fillAndOutline(cr, lighter(palette::kYellow, 0.2), 3.5);
}

formats::RigAnimation sway() {
    RigMotion m("aniIdle", 3.0f);
    m.turn("knot", {{0.75f, 3}, {2.25f, -3}});
    return m.animation();
}

// A happy bob: the balloon dips, springs up along its string with a stretch, and
// wobbles back to rest, swinging mostly away from its neighbours; `lag` shifts the keys
// so the three do not move alike.
formats::RigAnimation bob(const Balloon& b, float lag) {
    RigMotion m(b.animation, 1.0f);
    const float side = (b.x < 0 ? 1.0f : -1.0f) * b.wobble;
    m.move(b.bone, {{0.12f + lag, -4, 0}, {0.36f + lag, 8, 0}, {0.6f + lag, -2, 0}, {0.8f, 2, 0}});
    m.scale(b.bone, {{0.12f + lag, 1.08f, 0.92f},
                     {0.36f + lag, 0.93f, 1.08f},
                     {0.6f + lag, 1.03f, 0.97f},
                     {0.8f, 0.99f, 1.01f}});
    m.turn(b.bone, {{0.2f + lag, 4 * side}, {0.45f + lag, -4 * side}, {0.7f, 2 * side}});
    m.turn(b.string, {{0.15f + lag, -1.5f * side},
                      {0.4f + lag, 5 * side},
                      {0.62f + lag, -2.5f * side},
                      {0.82f, 1.5f * side}});
    return m.animation();
}

}  // namespace

formats::SkeletonRig balloonRig() {
    DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("knot", "root", 0, kKnotY);
    for (const Balloon& b : kBalloons) {
        rig.bone(b.string, "knot", 0, kKnotY, stringAngle(b));
        rig.bone(b.bone, b.string, b.x, b.y, stringAngle(b) - 90);
    }
    for (const Balloon& b : kBalloons) {
        rig.slot(b.string, b.string);
        rig.picture(b.string, b.string, -120, 30, 120, 330,
                    [&b](cairo_t* cr) { drawString(cr, b); });
    }
    rig.slot("weight", "root");
    rig.picture("weight", "weight", -60, -10, 60, 60, drawWeight);
    for (const Balloon& b : kBalloons) {
        rig.slot(b.slot, b.bone);
        rig.picture(b.slot, b.slot, b.x - 80, b.y - 80, b.x + 80, b.y + 80,
                    [&b](cairo_t* cr) { drawBalloon(cr, b); });
    }
    rig.rig().animations = {sway(), bob(kBalloons[1], 0), bob(kBalloons[0], 0.03f),
                            bob(kBalloons[2], 0.05f)};
    return rig.rig();
}

}  // namespace content::scenes::street
