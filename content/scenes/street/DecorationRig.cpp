/*
 * Draws a decorated tree with two presents and packs it into a skeleton rig with one animation.
 * decorationRig places the bones, then adds slots from back to front and gives each a picture
 * drawn by one of the functions above it. They all draw in the same root space, y up, so the
 * pieces line up without offsets. The tier geometry shapes both the boughs and the strings of
 * lights, and kBaubles supplies bones, pictures and swings alike. tapped finds its targets by bone
 * and slot name, so a rename has to be made in both places.
 */
#include <cmath>
#include <string>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "formats/RigMotion.h"
#include "scenes/street/DrawnRig.h"
#include "scenes/street/StreetRigs.h"

namespace content::scenes::street {

namespace {

using formats::RigMotion;

using namespace drawing;

// The star and sparkle bones pivot at this height and their pictures are centred on it, so both
// turn in place.
constexpr float kStarY = 334;
constexpr int kTierCount = 4;

// With y up, top is the larger number; halfWidth is the reach of the bottom edge to either side of
// x = 0.
struct Tier {
    double top;
    double bottom;
    double halfWidth;
};

// Widest at the bottom; each tier overlaps the one below.
Tier tier(int i) {
    // Tier 0 runs from 328 down to 236 and reaches 58 each way; tier 1 runs from 268 to 176 and
    // reaches 88, which gives 32 units of overlap.
    const double top = 328 - i * 60.0;
    return {top, top - 92, 58 + i * 30.0};
}

// The bone name also serves as slot name and picture key, so it must be unique within the rig.
struct Bauble {
    const char* bone;
    float x;
    float y;  // where it hangs from
    Rgba colour;
    float swing;  // the first swing's angle; neighbours swing opposite ways
};

const Bauble kBaubles[] = {
    {"bauble_1", -28, 252, palette::kRed, 16},     {"bauble_2", 40, 214, palette::kPurple, -14},
    {"bauble_3", -66, 160, palette::kYellow, -18}, {"bauble_4", 34, 150, palette::kSky, 15},
    {"bauble_5", 96, 98, palette::kPink, -16},     {"bauble_6", -104, 92, palette::kOrange, 17},
};

// The point on the wire; the bulb and its halo are centred 3 units below it.
struct Light {
    double x;
    double y;
    Rgba colour;
};

// Bulbs along three strings swooping across the tiers.
std::vector<Light> lights() {
    const Rgba colours[] = {palette::kRed,   palette::kYellow, palette::kSky,
                            palette::kGreen, palette::kPink,   palette::kOrange};
    std::vector<Light> out;
    // Runs on across the strings so the colours do not restart: the third string begins at bulb
    // 13, and 13 % 6 = 1 gives yellow.
    int n = 0;
    for (int i = 0; i < kTierCount - 1; ++i) {
        const Tier upper = tier(i);
        const Tier lower = tier(i + 1);
        // Alternating sides make the strings zigzag. The first runs from x = -46.4 to 70.4, and
        // the second starts at 88 * 0.8 = 70.4 and heads back left.
        const double side = i % 2 == 0 ? -1 : 1;
        const double x0 = side * upper.halfWidth * 0.8;
        const double x1 = -side * lower.halfWidth * 0.8;
        const double y0 = upper.bottom + 10;
        const double y1 = lower.bottom + 12;
        // Both ends carry a bulb, so the three strings hold 6, 7 and 8 bulbs, 21 in all.
        const int bulbs = 5 + i;
        for (int k = 0; k <= bulbs; ++k) {
            const double t = static_cast<double>(k) / bulbs;
            // Nothing at the ends and 14 units halfway; it is subtracted below because y points
            // up.
            const double sag = std::sin(t * M_PI) * 14;
            out.push_back({x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - sag, colours[n++ % 6]});
        }
    }
    return out;
}

void drawWire(cairo_t* cr) {
    const std::vector<Light> bulbs = lights();
    for (std::size_t i = 0; i + 1 < bulbs.size(); ++i) {
        // One string ends at height 188 where the next begins at 186, so the wire runs on between
        // them; only neighbours more than 30 apart in height stay unjoined.
        if (std::abs(bulbs[i + 1].y - bulbs[i].y) > 30)
            continue;
        cairo_move_to(cr, bulbs[i].x, bulbs[i].y);
        cairo_line_to(cr, bulbs[i + 1].x, bulbs[i + 1].y);
    }
    cairo_set_line_width(cr, 2.5);
    setSource(cr, darker(palette::kPine, 0.4));
    cairo_stroke(cr);
    // Bulbs come after the stroke so that they cover the wire.
    for (const Light& light : bulbs) {
        ellipsePath(cr, light.x, light.y - 3, 5, 7);
        fillAndOutline(cr, lighter(light.colour, 0.15), 2.5);
    }
}

// A picture apart from the bulbs, so that its slot can fade while they stay as they are. Taking
// the positions from lights() again keeps each halo on its bulb.
void drawGlow(cairo_t* cr) {
    for (const Light& light : lights()) {
        circlePath(cr, light.x, light.y - 3, 16);
        fillPath(cr, Fill::radial(light.x, light.y - 3, 16,
                                  {{0.0, withAlpha(palette::kWhite, 0.95)},
                                   {0.3, withAlpha(lighter(light.colour, 0.4), 0.7)},
                                   {1.0, withAlpha(light.colour, 0.0)}}));
    }
}

void drawTree(cairo_t* cr) {
    ellipsePath(cr, 0, 6, 140, 14);
    fillPath(cr, Fill::radial(0, 6, 140,
                              {{0.0, withAlpha(palette::kNight, 0.3)},
                               {1.0, withAlpha(palette::kNight, 0.0)}}));
    // The trunk reaches up to 74, past the lowest tier's corners at 56, so that tier hides its
    // top.
    roundedRectPath(cr, -20, 10, 40, 64, 6);
    fillAndOutline(cr, Fill::linear(-20, 0, 20, 0,
                                    {{0.0, lighter(palette::kBrown, 0.2)},
                                     {1.0, darker(palette::kBrown, 0.15)}}));
    // Snow heaped round the trunk.
    cairo_move_to(cr, -70, 6);
    cairo_curve_to(cr, -60, 26, -34, 30, -18, 22);
    cairo_curve_to(cr, -8, 16, 8, 16, 18, 22);
    cairo_curve_to(cr, 34, 30, 60, 26, 70, 6);
    cairo_curve_to(cr, 30, 0, -30, 0, -70, 6);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(30, 2, palette::kSnow, 0.08));
    // Lowest tier first, so each higher one covers the tip of the tier beneath.
    for (int i = kTierCount - 1; i >= 0; --i) {
        const Tier t = tier(i);
        const double hw = t.halfWidth;
        cairo_move_to(cr, 0, t.top);
        cairo_curve_to(cr, hw * 0.3, t.top - 20, hw * 0.8, t.bottom + 30, hw, t.bottom);
        // Both control points lie 14 above the corners, which lifts the middle of the edge by
        // three quarters of that, 10.5, and leaves the corners drooping.
        cairo_curve_to(cr, hw * 0.4, t.bottom - 14, -hw * 0.4, t.bottom - 14, -hw, t.bottom);
        cairo_curve_to(cr, -hw * 0.8, t.bottom + 30, -hw * 0.3, t.top - 20, 0, t.top);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::linear(-hw, t.top, hw, t.bottom,
                                        {{0.0, lighter(palette::kGreen, 0.15)},
                                         {1.0, darker(palette::kPine, 0.1)}}));
        // Snow resting on the tier's lower edge.
        cairo_move_to(cr, -hw + 6, t.bottom + 3);
        cairo_curve_to(cr, -hw * 0.4, t.bottom - 8, hw * 0.4, t.bottom - 8, hw - 6, t.bottom + 3);
        cairo_set_line_width(cr, 8);
        setSource(cr, withAlpha(palette::kSnow, 0.95));
        cairo_stroke(cr);
    }
}

// Everything hangs from (b.x, b.y), the bone's pivot, so turning the bone swings the bauble like a
// pendulum. The cap covers 7 to 14 below that point and the ball starts at 26 - 13 = 13 below, so
// the two meet.
void drawBauble(cairo_t* cr, const Bauble& b) {
    cairo_move_to(cr, b.x, b.y);
    cairo_line_to(cr, b.x, b.y - 10);
    cairo_set_line_width(cr, 2.5);
    setSource(cr, palette::kGold);
    cairo_stroke(cr);
    roundedRectPath(cr, b.x - 5, b.y - 14, 10, 7, 2);
    fillAndOutline(cr, palette::kGold, 2.5);
    const double cy = b.y - 26;
    circlePath(cr, b.x, cy, 13);
    fillAndOutline(
        cr,
        Fill::radial(
            b.x - 4, cy + 4, 16,
            {{0.0, lighter(b.colour, 0.6)}, {0.6, b.colour}, {1.0, darker(b.colour, 0.15)}}),
        3.5);
    ellipsePath(cr, b.x - 5, cy + 5, 3.5, 2.5);
    fillPath(cr, withAlpha(palette::kWhite, 0.85));
}

// Stars are laid out y down; these pictures are y up.
void starAt(cairo_t* cr, double x, double y, double radius, const Rgba& colour) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Flipping after the translate mirrors the star about its own centre; the other way round, its
    // position would be mirrored too.
    cairo_scale(cr, 1, -1);
    drawStar(cr, 0, 0, radius, colour);
    cairo_restore(cr);
}

void drawTopStar(cairo_t* cr) {
    circlePath(cr, 0, kStarY, 46);
    fillPath(cr, Fill::radial(0, kStarY, 46,
                              {{0.0, withAlpha(palette::kYellow, 0.55)},
                               {1.0, withAlpha(palette::kYellow, 0.0)}}));
    starAt(cr, 0, kStarY, 32, palette::kYellow);
}

void drawSparkles(cairo_t* cr) {
    const Rgba colours[] = {palette::kWhite,  palette::kPink,  palette::kSky,
                            palette::kYellow, palette::kWhite, palette::kPink};
    for (int i = 0; i < 6; ++i) {
        // Sixty degrees apart, with the larger sparkles on the outer ring. They reach 64 + 15 = 79
        // from the centre, inside the 90 that the picture's box allows.
        const double a = i * M_PI / 3 + 0.3;
        const double r = i % 2 == 0 ? 64 : 52;
        const double x = r * std::cos(a);
        const double y = kStarY + r * std::sin(a);
        const double size = i % 2 == 0 ? 15 : 11;
        softStarPath(cr, x, y, size, size * 0.32, 4);
        fillAndOutline(cr, Fill::radial(x, y, size, {{0.0, palette::kWhite}, {1.0, colours[i]}}),
                       2.5);
    }
}

void drawPresent(cairo_t* cr, double x, double width, double height, const Rgba& box,
                 const Rgba& ribbon) {
    roundedRectPath(cr, x - width / 2, 2, width, height, 5);
    fillAndOutline(cr, Fill::vertical(height, 2, box));
    cairo_rectangle(cr, x - 5, 4, 10, height - 4);
    fillPath(cr, ribbon);
    // The lid overhangs the box by 3 on each side and hides the ribbon's upper end, so a second
    // strip is laid over it afterwards.
    roundedRectPath(cr, x - width / 2 - 3, height - 12, width + 6, 14, 4);
    fillAndOutline(cr, Fill::vertical(height + 2, height - 12, lighter(box, 0.1)));
    cairo_rectangle(cr, x - 5, height - 11, 10, 12);
    fillPath(cr, ribbon);
    for (double side : {-1.0, 1.0}) {
        // The path keeps its place once the transform is restored, so the bow is tilted while its
        // outline is stroked in the plain frame. The outer ends of both loops tip downwards.
        cairo_save(cr);
        cairo_translate(cr, x + side * 10, height + 8);
        cairo_rotate(cr, side * -0.45);
        ellipsePath(cr, 0, 0, 11, 7);
        cairo_restore(cr);
        fillAndOutline(cr, ribbon, 3.5);
    }
    circlePath(cr, x, height + 6, 5);
    fillAndOutline(cr, lighter(ribbon, 0.2), 3.5);
}

// The last keys fall at 1.25 s, within the 1.5 s length.
formats::RigAnimation tapped() {
    RigMotion m("aniIdle", 1.5f);
    // A jolly shake of the whole tree.
    m.scale("tree", {{0.1f, 1.05f, 0.94f},
                     {0.28f, 0.97f, 1.05f},
                     {0.46f, 1.02f, 0.98f},
                     {0.64f, 0.995f, 1.01f}});
    // The star spins a whole turn with a pop, the sparkles burst round it.
    m.turn("star", {{0.15f, 0}, {0.33f, -90}, {0.51f, -180}, {0.69f, -270}, {0.87f, -360}}, true);
    m.scale("star", {{0.15f, 1.35f, 1.35f}, {0.87f, 1.25f, 1.25f}, {1.1f, 0.92f, 0.92f}});
    // The picture is swapped in and out at the moments the fade below stands at 0, so it neither
    // pops up nor vanishes abruptly.
    m.show("sparkles", "", {{0.12f, "sparkles"}, {1.25f, ""}});
    m.scale("sparkles",
            {{0.12f, 0.4f, 0.4f}, {0.5f, 1.15f, 1.15f}, {0.9f, 1.0f, 1.0f}, {1.25f, 1.3f, 1.3f}});
    m.turn("sparkles", {{0.12f, -20}, {1.25f, 40}});
    m.fade("sparkles", 1, {{0.12f, 0}, {0.3f, 1}, {0.95f, 1}, {1.25f, 0}});
    // The lights flash on twice.
    m.fade("glow", 0, {{0.15f, 1}, {0.45f, 0.25f}, {0.75f, 1}, {1.05f, 0.4f}});
    for (const Bauble& b : kBaubles) {
        // A dying swing: 16 degrees becomes -11.2, 7.2, -4 and 1.6, a quarter of a second apart.
        const float a = b.swing;
        m.turn(b.bone, {{0.2f, a},
                        {0.45f, -a * 0.7f},
                        {0.7f, a * 0.45f},
                        {0.95f, -a * 0.25f},
                        {1.2f, a * 0.1f}});
    }
    m.move("gift_l", {{0.15f, 0, 0}, {0.3f, 0, 16}, {0.45f, 0, 0}, {0.55f, 0, 5}, {0.65f, 0, 0}});
    // The same double hop as the left present, 0.15 s later and slightly lower.
    m.move("gift_r", {{0.3f, 0, 0}, {0.45f, 0, 14}, {0.6f, 0, 0}, {0.7f, 0, 4}, {0.8f, 0, 0}});
    return m.animation();
}

}  // namespace

// Bones must come before their children and pictures, and each slot before its picture, because
// DrawnRig looks these up as it goes.
formats::SkeletonRig decorationRig() {
    DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("tree", "root", 0, 0);
    // Star and sparkles share a pivot but not a bone, since they turn in opposite directions.
    rig.bone("star", "tree", 0, kStarY);
    rig.bone("sparkles", "tree", 0, kStarY);
    for (const Bauble& b : kBaubles)
        rig.bone(b.bone, "tree", b.x, b.y);
    // Children of the root, so the tree's shake does not move the presents.
    rig.bone("gift_l", "root", -96, 0);
    rig.bone("gift_r", "root", 100, 0);

    rig.slot("tree", "tree");
    rig.picture("tree", "tree", -160, -16, 160, 340, drawTree);
    rig.slot("lights", "tree");
    rig.picture("lights", "lights", -160, 20, 160, 300, drawWire);
    rig.slot("glow", "tree");
    rig.picture("glow", "glow", -170, 10, 170, 310, drawGlow);
    // back() is still the glow slot here, so this must stay ahead of the next slot call. Alpha 0
    // keeps the halos dark at rest, matching the start value tapped gives its fade.
    rig.rig().slots.back().color.a = 0;
    for (const Bauble& b : kBaubles) {
        rig.slot(b.bone, b.bone);
        rig.picture(b.bone, b.bone, b.x - 24, b.y - 48, b.x + 24, b.y + 4,
                    [&b](cairo_t* cr) { drawBauble(cr, b); });
    }
    rig.slot("gift_l", "gift_l");
    rig.picture("gift_l", "gift_l", -140, -4, -50, 90,
                [](cairo_t* cr) { drawPresent(cr, -96, 54, 46, palette::kRed, palette::kYellow); });
    rig.slot("gift_r", "gift_r");
    rig.picture("gift_r", "gift_r", 60, -4, 140, 90,
                [](cairo_t* cr) { drawPresent(cr, 100, 46, 38, palette::kSky, palette::kPink); });
    rig.slot("star", "star");
    rig.picture("star", "star", -60, kStarY - 60, 60, kStarY + 60, drawTopStar);
    rig.slot("sparkles", "sparkles");
    // Hidden at rest; tapped puts the picture on the slot.
    rig.picture("sparkles", "sparkles", -90, kStarY - 90, 90, kStarY + 90, drawSparkles, true);
    rig.rig().animations = {tapped()};
    // rig() refers into the local DrawnRig, so the result is copied out on return.
    return rig.rig();
}

}  // namespace content::scenes::street
