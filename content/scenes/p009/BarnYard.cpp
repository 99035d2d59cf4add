/*
 * Paints the snowy yard behind the bath page and offers it as a picture with a path, a size and a
 * drawing callback. Layers go back to front, and later ones hide the cut-off lower ends of earlier
 * ones: the hills cover the sky's end, and the snow covers the feet of fence and barn. Reordering
 * them would bare those ends. Coordinates are picture pixels with y down, while the page's
 * geometry counts y up.
 */
#include <cmath>
#include <tuple>
#include <utility>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/p009/Barn.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/BathScreens.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kW = kYardWidth;
constexpr double kH = kYardHeight;
// Picture pixels, y down.
constexpr double kHorizonY = 470;
constexpr double kFenceTop = 452;
constexpr double kFenceBottom = 560;
constexpr double kSnowTop = 548;
constexpr double kBarnRight = 320;
constexpr double kBarnGround = 600;
// Flips the page's ground line into picture pixels: 768 - 140 = 628, so the mat lies where the
// reindeer stands.
constexpr double kMatY = kH - kGroundY;
const Rgba kFence = rgb(0xc98552);
const Rgba kMat = rgb(0x8addff);

void drawSky(cairo_t* cr) {
    // The sky runs 40 below the horizon because the hills' edge starts 20 below it at the left;
    // stopping at the horizon would leave a gap.
    cairo_rectangle(cr, 0, 0, kW, kHorizonY + 40);
    fillPath(cr, Fill::linear(0, 0, 0, kHorizonY,
                              {{0, rgb(0x8fd3fa)}, {0.6, rgb(0xc4e8fc)}, {1, rgb(0xeef8ff)}}));
    Scatter scatter(9);
    for (const auto& [x, y, s] : {std::tuple{520.0, 110.0, 46.0},
                                  {880.0, 70.0, 38.0},
                                  {1180.0, 150.0, 30.0},
                                  {700.0, 220.0, 26.0}}) {
        for (const auto& p : {std::tuple{-1.1, 0.25, 0.62},
                              {-0.45, -0.2, 0.8},
                              {0.35, -0.35, 0.9},
                              {1.1, 0.15, 0.66},
                              {0.0, 0.35, 0.7}}) {
            const auto& [dx, dy, r] = p;
            circlePath(cr, x + dx * s, y + dy * s, r * s);
        }
        // All five puffs are one path filled once, so the slightly clear white doesn't build up
        // where they overlap. The winding rule keeps those overlaps solid, where even-odd would
        // cut holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillPath(cr, Fill::vertical(y - s, y + s, withAlpha(palette::kWhite, 0.95), 0.08));
    }
    for (int i = 0; i < 26; ++i)
        drawSnowflake(cr, scatter.between(340, kW), scatter.between(20, kHorizonY - 60),
                      scatter.between(5, 10), withAlpha(palette::kWhite, 0.85), 2.5);
}

void pine(cairo_t* cr, double x, double ground, double height) {
    const double w = height * 0.55;
    cairo_rectangle(cr, x - height * 0.05, ground - height * 0.14, height * 0.1, height * 0.14);
    fillAndOutline(cr, palette::kBrown, 4);
    // Tiers go from the bottom up, each overlapping the one below by 0.18 of the height. For
    // height 100 their half widths are 27.5, 21.45 and 15.4, and the tip ends 108 above the
    // ground, a little over the height asked for.
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = ground - height * (0.12 + tier * 0.26);
        const double top = bottom - height * 0.44;
        const double half = w / 2 * (1 - tier * 0.22);
        polygonPath(cr, {{x - half, bottom}, {x, top}, {x + half, bottom}});
        fillAndOutline(cr, Fill::vertical(top, bottom, palette::kPine, 0.2), 4);
        // Snow along the tier's top.
        polygonPath(cr, {{x - half * 0.45, top + (bottom - top) * 0.45},
                         {x, top},
                         {x + half * 0.45, top + (bottom - top) * 0.45},
                         {x + half * 0.15, top + (bottom - top) * 0.38},
                         {x - half * 0.1, top + (bottom - top) * 0.5}});
        // At 45% of the way down, a tier is 45% of its full width, so the patch's outer corners
        // lie exactly on the slopes.
        fillPath(cr, palette::kSnow);
    }
}

void drawHills(cairo_t* cr) {
    cairo_move_to(cr, 0, kHorizonY + 20);
    cairo_curve_to(cr, 260, kHorizonY - 80, 520, kHorizonY - 40, 760, kHorizonY - 10);
    cairo_curve_to(cr, 980, kHorizonY + 10, 1160, kHorizonY - 110, kW, kHorizonY - 60);
    // The hills stop at 560, yet at the far left the snow starts as low as 578. The barn's wall,
    // painted between the two, covers that gap.
    cairo_line_to(cr, kW, kFenceBottom);
    cairo_line_to(cr, 0, kFenceBottom);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kHorizonY - 110, kFenceBottom, rgb(0xe4f2fd), 0.1), 4);
    // Each pair is a tree's x and height. Right of 1000 the ridge climbs, so the bases there move
    // up from 478 to 428.
    for (const auto& [x, h] : {std::pair{420.0, 70.0},
                               {470.0, 54.0},
                               {640.0, 62.0},
                               {880.0, 58.0},
                               {930.0, 76.0},
                               {1110.0, 66.0},
                               {1250.0, 80.0}})
        pine(cr, x, kHorizonY + 8 - (x > 1000 ? 50 : 0), h);
}

void drawFence(cairo_t* cr) {
    for (double y : {kFenceTop + 30, kFenceTop + 72}) {
        // The rails run 10 past both ends: the left end goes behind the barn, the right one off
        // the picture.
        roundedRectPath(cr, kBarnRight - 10, y, kW - kBarnRight + 20, 16, 6);
        fillAndOutline(cr, Fill::vertical(y, y + 16, kFence, 0.2), 4);
        cairo_new_sub_path(cr);
        // The heaps are 60 wide and 60 apart, so they just touch and make a scalloped line of
        // snow.
        for (double x = kBarnRight; x < kW; x += 60) {
            ellipsePath(cr, x + 30, y + 1, 30, 5);
        }
        fillPath(cr, palette::kSnow);
    }
    // Posts come after both rails to stand in front of them. They start at 360 and end at 1320,
    // and their feet at 560 lie below the snow line painted later.
    for (double x = kBarnRight + 40; x < kW; x += 96) {
        roundedRectPath(cr, x - 11, kFenceTop, 22, kFenceBottom - kFenceTop, 6);
        fillAndOutline(cr, Fill::vertical(kFenceTop, kFenceBottom, kFence, 0.22), 4);
        ellipsePath(cr, x, kFenceTop + 2, 14, 8);
        fillAndOutline(cr, palette::kSnow, 3.5);
    }
}

void drawGround(cairo_t* cr) {
    // The edge stays above 560 along the fence and above 600 at the barn, so both look sunk in.
    // Raising those feet or lowering this curve could show their bottom ends.
    cairo_move_to(cr, 0, kSnowTop + 30);
    cairo_curve_to(cr, 300, kSnowTop - 10, 600, kSnowTop + 20, 900, kSnowTop);
    cairo_curve_to(cr, 1100, kSnowTop - 14, 1250, kSnowTop + 10, kW, kSnowTop);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    fillAndOutline(cr,
                   Fill::linear(0, kSnowTop, 0, kH,
                                {{0, palette::kWhite}, {0.5, palette::kSnow}, {1, rgb(0xdcedfb)}}),
                   4);
    // Soft blue hollows and a few sparkles in the snow.
    Scatter scatter(23);
    for (int i = 0; i < 9; ++i) {
        const double x = scatter.between(60, kW - 60);
        const double y = scatter.between(kSnowTop + 50, kH - 20);
        ellipsePath(cr, x, y, scatter.between(50, 110), scatter.between(7, 12));
        fillPath(cr, withAlpha(palette::kIce, 0.55));
    }
    for (int i = 0; i < 14; ++i) {
        const double x = scatter.between(20, kW - 20);
        const double y = scatter.between(kSnowTop + 30, kH - 10);
        drawSnowflake(cr, x, y, 4, withAlpha(palette::kSky, 0.5), 2);
    }
}

// The reindeer's round bath mat, with soap bubbles round its edge.
void drawMat(cairo_t* cr) {
    const double cx = kReindeerX;
    const double cy = kMatY;
    // The shadow is 4 larger than the mat each way and 4 lower, so it shows 8 deep in front and
    // hardly at all behind.
    ellipsePath(cr, cx, cy + 4, 250, 42);
    fillPath(cr, withAlpha(palette::kNight, 0.12));
    ellipsePath(cr, cx, cy, 246, 38);
    fillAndOutline(cr, Fill::vertical(cy - 38, cy + 38, kMat, 0.15));
    ellipsePath(cr, cx, cy, 222, 28);
    outlinePath(cr, 5, withAlpha(palette::kWhite, 0.9));
    // Offsets are from the mat's centre, so the bubbles move with the reindeer's place.
    for (const auto& [dx, dy, r] : {std::tuple{-200.0, -10.0, 7.0},
                                    {-150.0, 16.0, 5.0},
                                    {160.0, 14.0, 6.0},
                                    {205.0, -6.0, 5.0},
                                    {60.0, 22.0, 5.0},
                                    {-60.0, 24.0, 4.0}}) {
        circlePath(cr, cx + dx, cy + dy, r);
        fillAndOutline(cr, withAlpha(palette::kWhite, 0.85), 2.5, rgb(0x5aa9d6));
    }
}

// The look is ignored, so the yard is drawn the same for each one.
void drawYard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    drawSky(cr);
    drawHills(cr);
    drawFence(cr);
    drawBarn(cr, kBarnRight, kBarnGround);
    drawGround(cr);
    drawMat(cr);
}

}  // namespace

Picture barnYardPicture() {
    // The size is cast because braces don't allow narrowing from double; both values are whole, so
    // nothing is lost.
    return {kYardPath, static_cast<int>(kW), static_cast<int>(kH), drawYard};
}

}  // namespace content::scenes::p009
