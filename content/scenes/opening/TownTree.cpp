/*
 * Paints the tree back to front and works out the lights that hang on it. treeTier is the one
 * source of the tiers' shape: the branches, baubles, star and light spans all derive from it, so a
 * change there moves them together. drawTownTree does not paint the lights; townTreeLights returns
 * them as spans for its caller to use.
 */
#include "scenes/opening/TownTree.h"

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;

struct Tier {
    double top;
    double bottom;
    double halfWidth;
};

constexpr double kTreeX = 965.0;
constexpr double kTreeBottom = 590.0;
constexpr double kTreeHeight = 305.0;
constexpr int kTierCount = 4;

// Widest at the bottom; each tier overlaps the one below.
Tier treeTier(int i) {
    const double top = kTreeBottom - kTreeHeight;
    const double step = kTreeHeight * 0.2;
    // The step is 61, so tier 0 runs from 297 to 385.45 and tier 1 from 354.95 to 443.4, an
    // overlap of 30.5. The half widths are 52, 82, 112 and 142.
    const double tierTop = top + 12 + i * step * 0.95;
    return {tierTop, tierTop + step * 1.45, 52 + i * 30.0};
}

}  // namespace

void drawTownTree(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    roundedRectPath(cr, kTreeX - 22, kTreeBottom - 56, 44, 62, 6);
    fillAndOutline(cr, Fill::vertical(kTreeBottom - 56, kTreeBottom, palette::kBrown));
    ellipsePath(cr, kTreeX, kTreeBottom, 110, 14);
    fillPath(cr, Fill::vertical(kTreeBottom - 14, kTreeBottom + 14, palette::kSnow, 0.08));
    // Goes from the top down, so the point of each tier lies over the lower edge of the one above.
    // The trunk is already painted, and the lowest tier covers its top.
    for (int i = 0; i < kTierCount; ++i) {
        const Tier tier = treeTier(i);
        const double hw = tier.halfWidth;
        cairo_move_to(cr, kTreeX, tier.top);
        cairo_curve_to(cr, kTreeX + hw * 0.3, tier.top + 20, kTreeX + hw * 0.8, tier.bottom - 30,
                       kTreeX + hw, tier.bottom);
        cairo_curve_to(cr, kTreeX + hw * 0.4, tier.bottom + 14, kTreeX - hw * 0.4, tier.bottom + 14,
                       kTreeX - hw, tier.bottom);
        cairo_curve_to(cr, kTreeX - hw * 0.8, tier.bottom - 30, kTreeX - hw * 0.3, tier.top + 20,
                       kTreeX, tier.top);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillAndOutline(cr, Fill::linear(kTreeX - hw, tier.top, kTreeX + hw, tier.bottom,
                                        {{0.0, lighter(palette::kGreen, 0.15)},
                                         {1.0, darker(palette::kPine, 0.1)}}));
        // Snow resting on the tier's lower edge.
        cairo_move_to(cr, kTreeX - hw + 4, tier.bottom - 2);
        cairo_curve_to(cr, kTreeX - hw * 0.4, tier.bottom + 10, kTreeX + hw * 0.4, tier.bottom + 10,
                       kTreeX + hw - 4, tier.bottom - 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outlinePath(cr, 7, withAlpha(palette::kSnow, 0.95));
    }
    const Rgba baubles[] = {palette::kRed,  palette::kYellow, palette::kPurple,
                            palette::kPink, palette::kSky,    palette::kOrange};
    const double spots[][2] = {{-0.35, 0.9}, {0.4, 0.78},  {-0.1, 0.62},
                               {0.3, 0.45},  {-0.3, 0.38}, {0.08, 0.93}};
    for (int i = 0; i < 6; ++i) {
        // Integer division sends the six baubles to tiers 3, 2, 3, 1, 2 and 1, leaving the top one
        // bare. Bauble 0 lands at x = 965 - 0.35 * 142 = 915.3 and y = 470.85 + 0.9 * 88.45, about
        // 550.5.
        const Tier tier = treeTier(i % 2 == 0 ? 3 - i / 3 : 2 - i / 3);
        const double bx = kTreeX + spots[i][0] * tier.halfWidth;
        const double by = tier.top + (tier.bottom - tier.top) * spots[i][1];
        circlePath(cr, bx, by, 8);
        fillAndOutline(
            cr,
            Fill::radial(bx - 3, by - 3, 10, {{0.0, lighter(baubles[i], 0.5)}, {1.0, baubles[i]}}),
            3);
    }
    drawStar(cr, kTreeX, treeTier(0).top - 6, 30);
    // Presents waiting under the tree.
    drawGiftBox(canvas, kTreeX - 96, kTreeBottom - 58, 56, 60, palette::kRed, palette::kYellow);
    drawGiftBox(canvas, kTreeX + 40, kTreeBottom - 50, 50, 50, palette::kSky, palette::kPink);
}

// Swoops across the tiers from side to side, each one lower and wider.
LightString townTreeLights() {
    LightString string;
    for (int i = 0; i < kTierCount - 1; ++i) {
        const Tier upper = treeTier(i);
        const Tier lower = treeTier(i + 1);
        const double y0 = upper.bottom - 26;
        const double y1 = lower.bottom - 30;
        const bool leftToRight = i % 2 == 0;
        const double w0 = upper.halfWidth * 0.82;
        const double w1 = lower.halfWidth * 0.82;
        // Sides alternate, so each span after the first starts just under the end of the one
        // before: the first ends at (1032.24, 413.4) and the second starts at (1032.24, 417.4).
        // The spans carry 5, 6 and 7 bulbs.
        const Point from{kTreeX + (leftToRight ? -w0 : w0), y0};
        const Point to{kTreeX + (leftToRight ? w1 : -w1), y1};
        string.push_back({from, to, 12, 5 + i});
    }
    return string;
}

}  // namespace content::scenes::opening
