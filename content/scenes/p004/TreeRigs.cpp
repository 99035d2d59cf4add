/*
 * Builds the two kinds of skeleton the tree game animates, bells and light strings, and writes
 * them out. Each skeleton is put together from bones, slots and drawing functions, then given a
 * single animation. The light string's wire, glows and bulbs all take their points from swags(),
 * so they stay lined up with one another and with the tree's tiers. Drawing here is in root space
 * with y up, unlike the tree picture's pixels.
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
#include "scenes/p004/TreeGeometry.h"
#include "scenes/p004/TreeScreens.h"
#include "scenes/street/DrawnRig.h"

namespace content::scenes::p004 {

namespace {

using namespace drawing;
using formats::RigMotion;

// Indexed by design - 1, so the order fixes which bell gets which colour.
const Rgba kBellColours[kBellDesigns] = {palette::kGold,  rgb(0xd5dde8),  palette::kRed,
                                         palette::kGreen, palette::kBlue, palette::kPurple,
                                         palette::kPink,  rgb(0xd9864a)};

// The bell's root is its middle, so a finger carries it by the middle; it swings from
// the bow at its top.
constexpr float kBowY = 32;

void drawBellBody(cairo_t* cr, const Rgba& colour) {
    cairo_move_to(cr, -8, kBowY - 2);
    cairo_curve_to(cr, -30, kBowY - 6, -26, -10, -36, -26);
    cairo_line_to(cr, 36, -26);
    cairo_curve_to(cr, 26, -10, 30, kBowY - 6, 8, kBowY - 2);
    cairo_close_path(cr);
    fillAndOutline(
        cr,
        Fill::linear(-36, 0, 36, 0,
                     {{0, lighter(colour, 0.4)}, {0.5, colour}, {1, darker(colour, 0.3)}}),
        4);
    roundedRectPath(cr, -38, -32, 76, 10, 5);
    fillAndOutline(cr, darker(colour, 0.15), 3.5);
    ellipsePath(cr, -14, 6, 5, 12);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

void drawBow(cairo_t* cr) {
    // Each lobe starts and ends at the knot, and side mirrors it. The knot is painted last to
    // cover the joins.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, kBowY);
        cairo_curve_to(cr, side * 22, kBowY + 18, side * 26, kBowY - 6, 0, kBowY);
        fillAndOutline(cr, palette::kRed, 3);
    }
    circlePath(cr, 0, kBowY, 5);
    fillAndOutline(cr, darker(palette::kRed, 0.2), 3);
}

formats::RigAnimation ring() {
    RigMotion m(kBellAnimation, 1.0f);
    // The swings shrink from 24 to -6 so the bell settles. The clapper turns the opposite way 0.04
    // after each of the bell's keys, as at 0.12 and 0.16, so it seems to lag and strike.
    m.turn("bell", {{0.12f, 24}, {0.36f, -20}, {0.58f, 13}, {0.78f, -6}});
    m.turn("clapper", {{0.16f, -26}, {0.4f, 22}, {0.62f, -12}, {0.82f, 5}});
    return m.animation();
}

// One swag of wire across each tier, in picture pixels (y down).
std::vector<std::vector<Point>> swags() {
    std::vector<std::vector<Point>> list;
    int turn = 0;
    for (const Tier& tier : kTiers) {
        // At 70% of a tier's height the triangle is 70% of its half width, and 0.86 pulls the
        // wire's ends in from the edge. The first tier gives y = 20 + 150 * 0.7 = 125 and half =
        // 60.2.
        const double y = tier.apexY + (tier.baseY - tier.apexY) * 0.7;
        const double half = tier.halfWidth * 0.7 * 0.86;
        // The tilt changes sign from tier to tier; the first swag's left end hangs 14 lower and
        // its right end 14 higher.
        const double tilt = (turn++ % 2 ? 1 : -1) * 14;
        std::vector<Point> swag;
        for (int i = 0; i <= 24; ++i) {
            const double t = i / 24.0;
            // The last term is a parabola, zero at both ends and 26 at the middle, so the first
            // swag sags to y 151 there.
            swag.push_back(
                {kTreeMiddle - half + 2 * half * t, y + tilt * (2 * t - 1) + 26 * 4 * t * (1 - t)});
        }
        list.push_back(swag);
    }
    return list;
}

Point rootPoint(const Point& pixel) {
    return {lightRootX(pixel.x), lightRootY(pixel.y)};
}

// Every third point of every swag carries a bulb; the groups alternate along the wire.
std::vector<Point> bulbs(int group) {
    std::vector<Point> list;
    int n = 0;
    for (const std::vector<Point>& swag : swags())
        for (std::size_t i = 1; i + 1 < swag.size(); i += 3, ++n)
            if (n % 2 == group)
                list.push_back(rootPoint(swag[i]));
    return list;
}

void drawBulbs(cairo_t* cr, int group, const std::vector<Rgba>& colours) {
    // k is the bulb's number along the whole string: group 0 takes 0, 2, 4 and group 1 takes 1, 3,
    // 5. drawGlows must count the same way, or a glow would differ in colour from its bulb.
    int k = group;
    for (const Point& at : bulbs(group)) {
        SavedState state(cr);
        cairo_translate(cr, at.x, at.y);
        // Root space is y up and drawBulb expects y down, so without the flip the bulbs would
        // stand above the wire.
        cairo_scale(cr, 1, -1);
        drawBulb(cr, 0, 0, 16, colours[static_cast<std::size_t>(k) % colours.size()]);
        k += 2;
    }
}

void drawGlows(cairo_t* cr, int group, const std::vector<Rgba>& colours) {
    int k = group;
    for (const Point& at : bulbs(group)) {
        const Rgba colour = colours[static_cast<std::size_t>(k) % colours.size()];
        // With y up, subtracting 10 moves the glow below the wire, onto the hanging bulb.
        circlePath(cr, at.x, at.y - 10, 20);
        fillPath(cr, Fill::radial(
                         at.x, at.y - 10, 20,
                         {{0, withAlpha(lighter(colour, 0.5), 0.85)}, {1, withAlpha(colour, 0)}}));
        k += 2;
    }
}

formats::RigAnimation twinkle() {
    RigMotion m(kLightAnimation, 1.2f);
    // The groups fade in opposition and swap at 0.6, half of 1.2. The 0.1 that glowB starts from
    // matches the slot alpha of 26 out of 255 set in lightSkeleton; change them together.
    m.fade("glowA", 1, {{0.6f, 0.1f}});
    m.fade("glowB", 0.1f, {{0.6f, 1}});
    return m.animation();
}

struct TreeRig {
    std::string path;
    formats::SkeletonRig rig;
    std::string animation;
};

}  // namespace

formats::SkeletonRig bellSkeleton(int design) {
    // design counts from 1 and must not pass kBellDesigns, since it indexes the colour table
    // directly.
    const Rgba colour = kBellColours[design - 1];
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.bone("bell", "root", 0, kBowY);
    rig.bone("clapper", "bell", 0, -20);
    rig.slot("clapper", "clapper");
    rig.picture("clapper", "clapper", -12, -48, 12, -24, [](cairo_t* cr) {
        // The circle spans y -45 to -27 and the rim's lower edge is at -32, so most of the clapper
        // shows below the bell.
        circlePath(cr, 0, -36, 9);
        fillAndOutline(cr, palette::kGold, 3);
    });
    rig.slot("body", "bell");
    rig.picture("body", "body", -44, -40, 44, kBowY + 4,
                [colour](cairo_t* cr) { drawBellBody(cr, colour); });
    rig.slot("bow", "bell");
    rig.picture("bow", "bow", -30, kBowY - 12, 30, kBowY + 22, drawBow);
    rig.rig().animations = {ring()};
    return rig.rig();
}

formats::SkeletonRig lightSkeleton(int design) {
    const std::vector<Rgba> colours = bulbColours(design);
    // The box is the whole tree picture seen from the moved root: x -241 to 259 and y -295 to 305,
    // still 500 by 600.
    const float left = static_cast<float>(lightRootX(0));
    const float right = static_cast<float>(lightRootX(kTreeWidth));
    const float top = static_cast<float>(lightRootY(0));
    const float bottom = static_cast<float>(lightRootY(kTreeHeight));
    street::DrawnRig rig;
    rig.bone("root", "", 0, 0);
    rig.slot("wire", "root");
    rig.picture("wire", "wire", left, bottom, right, top, [](cairo_t* cr) {
        for (const std::vector<Point>& swag : swags()) {
            // Starting a new subpath for each swag keeps the wires of neighbouring tiers from
            // being joined.
            cairo_move_to(cr, lightRootX(swag.front().x), lightRootY(swag.front().y));
            for (const Point& p : swag)
                cairo_line_to(cr, lightRootX(p.x), lightRootY(p.y));
        }
        outlinePath(cr, 3, rgb(0x264d2a));
    });
    // Glows have slots apart from the bulbs, so twinkling fades the light while the bulbs stay
    // solid.
    for (int group = 0; group < 2; ++group) {
        const std::string glow = group ? "glowB" : "glowA";
        rig.slot(glow, "root");
        rig.picture(glow, glow, left, bottom, right, top,
                    [group, colours](cairo_t* cr) { drawGlows(cr, group, colours); });
    }
    for (int group = 0; group < 2; ++group) {
        const std::string name = group ? "bulbsB" : "bulbsA";
        rig.slot(name, "root");
        rig.picture(name, name, left, bottom, right, top,
                    [group, colours](cairo_t* cr) { drawBulbs(cr, group, colours); });
    }
    // Group B starts dim, as its timeline does.
    for (formats::RigSlot& slot : rig.rig().slots)
        if (slot.name == "glowB")
            slot.color.a = 26;
    rig.rig().animations = {twinkle()};
    return rig.rig();
}

void writeTreeRigs(AssetWriter& writer) {
    std::vector<TreeRig> rigs;
    for (int design = 1; design <= kBellDesigns; ++design)
        rigs.push_back({bellRig(design), bellSkeleton(design), kBellAnimation});
    for (int design = 1; design <= kDesignCounts[kLights - 1]; ++design)
        rigs.push_back({lightRig(design), lightSkeleton(design), kLightAnimation});
    for (const TreeRig& entry : rigs) {
        // A failure marks the writer and the loop goes on, so one bad rig does not keep the rest
        // from being tried.
        if (!formats::hasRequiredNames(entry.rig, entry.path, {{}, {}, {entry.animation}}))
            writer.markFailed();
        if (!formats::writeSkeleton(writer, entry.path + ".json", entry.path + ".atlas", entry.rig))
            writer.markFailed();
    }
}

}  // namespace content::scenes::p004
