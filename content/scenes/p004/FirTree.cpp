/*
 * Paints the fir tree as one picture: trunk, four overlapping tiers of needles, then the pot.
 * Positions come from the shared tree geometry, and tierPath turns a tier into the triangle used
 * for its fill, its clip and its outline, so the three cannot drift apart. drawTree paints each
 * tier completely before the next, which lets a later tier cover the details of an earlier one.
 */
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/p004/TreeGeometry.h"
#include "scenes/p004/TreeScreens.h"

namespace content::scenes::p004 {

namespace {

using namespace drawing;
using pictures::Look;

const Rgba kNeedles = rgb(0x2f9e5c);
const Rgba kDarkNeedles = rgb(0x1d6e45);
const Rgba kBark = rgb(0x8a5230);
const Rgba kPotColour = rgb(0xd8443a);

void tierPath(cairo_t* cr, const Tier& tier) {
    polygonPath(cr, {{kTreeMiddle, tier.apexY},
                     {kTreeMiddle + tier.halfWidth, tier.baseY},
                     {kTreeMiddle - tier.halfWidth, tier.baseY}});
}

// Needle tufts and a little snow along the base, all inside the tier's triangle, so the
// picture's opaque pixels stay exactly the tiers' shapes.
void drawTierDetail(cairo_t* cr, const Tier& tier, Scatter& scatter) {
    SavedState state(cr);
    tierPath(cr, tier);
    cairo_clip(cr);
    const double height = tier.baseY - tier.apexY;
    // t is the share of the way down from the apex, and the triangle is halfWidth * t wide to
    // either side there. With a halfWidth of 100 and t = 0.5, x stays within 50 of the middle.
    // Each tuft is a small V around that point, and the clip trims what pokes out.
    for (int i = 0; i < 26; ++i) {
        const double t = scatter.between(0.25, 0.95);
        const double y = tier.apexY + height * t;
        const double half = tier.halfWidth * t;
        const double x = kTreeMiddle + scatter.between(-half, half);
        cairo_move_to(cr, x - 9, y - 6);
        cairo_line_to(cr, x, y + 4);
        cairo_line_to(cr, x + 9, y - 6);
    }
    cairo_set_line_width(cr, 3);
    setSource(cr, withAlpha(kDarkNeedles, 0.45));
    // One stroke for all tufts, so the see-through colour does not darken where they cross.
    cairo_stroke(cr);
    // A soft shade under the tier above and snow resting on the base's edge.
    cairo_rectangle(cr, 0, tier.baseY - 14, kTreeWidth, 14);
    fillPath(cr, withAlpha(kDarkNeedles, 0.35));
    // Mounds are 30 wide and 34 apart, leaving gaps of 4. Each spans baseY - 12 to baseY, so the
    // snow rests exactly on the edge.
    for (double x = kTreeMiddle - tier.halfWidth + 22; x < kTreeMiddle + tier.halfWidth - 16;
         x += 34) {
        ellipsePath(cr, x, tier.baseY - 6, 15, 6);
        fillPath(cr, withAlpha(palette::kSnow, 0.9));
    }
}

void drawTree(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The trunk goes first so that the tiers cover its top wherever they overlap.
    roundedRectPath(cr, kTrunk.left, kTrunk.top, kTrunk.right - kTrunk.left,
                    kTrunk.bottom - kTrunk.top, 4);
    fillAndOutline(cr, Fill::vertical(kTrunk.top, kTrunk.bottom, kBark), 4);
    // One Scatter serves all four tiers, so the tufts depend on the order in which the tiers are
    // drawn.
    Scatter scatter(404);
    // Tiers run from the last entry to the first, so where two overlap the one with the lower
    // index lies on top.
    for (int i = 3; i >= 0; --i) {
        const Tier& tier = kTiers[i];
        tierPath(cr, tier);
        fillAndOutline(
            cr,
            Fill::linear(
                kTreeMiddle - tier.halfWidth, 0, kTreeMiddle + tier.halfWidth, 0,
                {{0, lighter(kNeedles, 0.18)}, {0.55, kNeedles}, {1, darker(kNeedles, 0.18)}}),
            4);
        drawTierDetail(cr, tier, scatter);
        // The detail was painted over the inner half of the first outline, so the edge is drawn
        // again on top.
        tierPath(cr, tier);
        outlinePath(cr, 4);
    }
    roundedRectPath(cr, kPot.left, kPot.top, kPot.right - kPot.left, kPot.bottom - kPot.top, 8);
    fillAndOutline(cr, Fill::vertical(kPot.top, kPot.bottom, kPotColour), 4);
    // A gold band 2 in from the pot's sides, and below it a star centred on the trunk's line.
    roundedRectPath(cr, kPot.left + 2, kPot.top + 22, kPot.right - kPot.left - 4, 14, 3);
    fillPath(cr, palette::kGold);
    starPath(cr, kTreeMiddle, kPot.top + 60, 14, 6, 5);
    fillAndOutline(cr, palette::kSnow, 2.5);
}

}  // namespace

pictures::Picture treePicture() {
    return {kTreePath, kTreeWidth, kTreeHeight, drawTree};
}

}  // namespace content::scenes::p004
