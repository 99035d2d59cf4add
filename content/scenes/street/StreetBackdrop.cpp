/*
 * Paints the street's backdrop layers, from the sky to the near hills, as picture tiles that join
 * without a seam. Objects and hill lines are placed in a world two tiles wide that repeats, and
 * each tile paints whatever falls into it, shifted by its left edge. For that to work a tile must
 * come to the same positions, sizes and colours as its neighbour, so the random numbers start from
 * a fixed seed and are drawn once per object, outside the per-copy callbacks. Pixels count
 * downwards, so heights above the ground are subtracted.
 */
#include "scenes/street/StreetBackdrop.h"

#include <cmath>

#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/street/Repeating.h"
#include "scenes/street/StreetGeometry.h"
#include "scenes/street/StreetPaths.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidth = kBackTileWidth;
constexpr double kPeriod = 2 * kBackTileWidth;

void drawSky(cairo_t* cr, double left, double height) {
    cairo_rectangle(cr, 0, 0, kWidth, height);
    // The gradient depends on the height alone, so neighbouring sky tiles match at their edges.
    fillPath(cr, Fill::linear(0, 0, 0, height,
                              {{0.0, rgb(0x3fa9ee)}, {0.55, rgb(0x8fd3fa)}, {1.0, rgb(0xe6f6ff)}}));
    // The sun, once every two tiles.
    forEachCopy(1350, 120, kPeriod, left, kWidth, [&](double x) {
        // From world to tile pixels. The reach of 120 passed above exceeds the glow's radius of
        // 110, so a sun cut by a tile's edge is painted in both tiles.
        const double cx = x - left;
        const double cy = 120;
        circlePath(cr, cx, cy, 110);
        fillPath(cr, Fill::radial(cx, cy, 110,
                                  {{0.0, withAlpha(rgb(0xfff6b0), 0.7)},
                                   {1.0, withAlpha(rgb(0xfff6b0), 0.0)}}));
        for (int i = 0; i < 12; ++i) {
            // Twelve rays, 30 degrees apart, from radius 56 to 76; the disc painted later ends at
            // 46, which leaves a gap.
            const double a = i * kPi / 6;
            polygonPath(cr, {{cx + std::cos(a - 0.12) * 56, cy + std::sin(a - 0.12) * 56},
                             {cx + std::cos(a) * 76, cy + std::sin(a) * 76},
                             {cx + std::cos(a + 0.12) * 56, cy + std::sin(a + 0.12) * 56}});
            fillPath(cr, withAlpha(palette::kYellow, 0.75));
        }
        circlePath(cr, cx, cy, 46);
        fillAndOutline(
            cr, Fill::radial(cx - 14, cy - 14, 64, {{0.0, rgb(0xfff6b0)}, {1.0, palette::kGold}}));
        for (const double side : {-1.0, 1.0}) {
            circlePath(cr, cx + side * 15, cy - 6, 4.5);
            fillPath(cr, palette::kOutline);
        }
        // With y downwards these angles run through the lower half of the circle, which makes a
        // smile.
        cairo_arc(cr, cx, cy + 4, 17, 0.35, kPi - 0.35);
        outlinePath(cr, 4);
        for (const double side : {-1.0, 1.0}) {
            circlePath(cr, cx + side * 27, cy + 8, 7);
            fillPath(cr, withAlpha(rgb(0xff8a80), 0.6));
        }
    });
}

// The puffs are laid as one path in units of s. They reach at most 1.1 + 0.66 = 1.76 s sideways,
// within the 2 s that drawClouds passes as reach.
void cloudPath(cairo_t* cr, double cx, double cy, double s) {
    const double puffs[][3] = {{-1.1, 0.25, 0.62},
                               {-0.45, -0.2, 0.8},
                               {0.35, -0.35, 0.9},
                               {1.1, 0.15, 0.66},
                               {0.0, 0.35, 0.7}};
    for (const auto& p : puffs)
        circlePath(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s);
}

void drawClouds(cairo_t* cr, double left, double height) {
    // Each tile runs through all the clouds of the period, even those outside it, so that it takes
    // the same numbers from the sequence.
    Scatter scatter(41);
    for (double x = 150; x < kPeriod; x += scatter.between(380, 560)) {
        const double y = scatter.between(70, height - 90);
        const double s = scatter.between(42, 70);
        forEachCopy(x, s * 2, kPeriod, left, kWidth, [&](double copy) {
            const double cx = copy - left;
            // Overlapping puffs must add up to one shape; the even-odd rule would leave holes
            // where two of them cross. One fill also keeps the half-clear colour even.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // The same cloud, a little lower and in blue, goes first and shows as shade along the
            // underside.
            cloudPath(cr, cx, y + s * 0.12, s);
            fillPath(cr, withAlpha(rgb(0xb8d8f2), 0.6));
            cloudPath(cr, cx, y, s);
            fillPath(cr, Fill::vertical(y - s, y + s, withAlpha(palette::kWhite, 0.96), 0.08));
        });
    }
}

// A hill line in picture pixels: `base` above the picture's bottom, rolling with
// waves that repeat over the period.
double hillTop(double worldX, double height, double base, double phase) {
    // The waves have 3, 7 and 17 whole cycles, so the line meets itself after a period. Together
    // they add or take at most 46 + 20 + 8 = 74, so a base of 110 stays between 36 and 184 above
    // the bottom.
    return height - base - 46 * periodicWave(worldX, kPeriod, 3, phase) -
           20 * periodicWave(worldX, kPeriod, 7, phase * 2) -
           8 * periodicWave(worldX, kPeriod, 17, phase * 3);
}

void hillPath(cairo_t* cr, double left, double height, double base, double phase) {
    // The shape runs 4 pixels past the sides and the bottom, so that an outline along those edges
    // falls outside the picture.
    cairo_move_to(cr, -4, height + 4);
    for (double x = -4; x <= kWidth + 4; x += 4)
        cairo_line_to(cr, x, hillTop(left + x, height, base, phase));
    cairo_line_to(cr, kWidth + 4, height + 4);
    cairo_close_path(cr);
}

void drawFarHouse(cairo_t* cr, double x, double ground, double w, double h, const Rgba& body) {
    // The wall goes 12 below the ground line, so that a slope under the house does not leave its
    // corner hanging.
    roundedRectPath(cr, x - w / 2, ground - h, w, h + 12, 3);
    fillPath(cr, body);
    polygonPath(cr, {{x - w / 2 - 6, ground - h + 2},
                     {x, ground - h - w * 0.5},
                     {x + w / 2 + 6, ground - h + 2}});
    fillPath(cr, rgb(0xf4f8ff));
    roundedRectPath(cr, x - w * 0.18, ground - h * 0.7, w * 0.36, h * 0.38, 2);
    fillPath(cr, rgb(0xffe7a0));
}

void drawFarHills(cairo_t* cr, double left, double height) {
    hillPath(cr, left, height, 190, 0.7);
    fillPath(cr, Fill::linear(0, 60, 0, height, {{0.0, rgb(0xd4e0fa)}, {1.0, rgb(0xb3c6ef)}}));
    // A far-off village along the crest.
    Scatter scatter(23);
    const Rgba bodies[] = {rgb(0x9fb3e3), rgb(0xb6a6e0), rgb(0x8fc0dc)};
    // Counts trees too, so the houses' colours need not follow in order; copies of one house keep
    // the same colour.
    int i = 0;
    for (double x = 60; x < kPeriod; x += scatter.between(120, 260), ++i) {
        const double w = scatter.between(26, 40);
        const double h = scatter.between(20, 30);
        // Width and height are drawn for trees as well, though they go unused there, so every
        // object takes equally many numbers.
        const bool tree = scatter.next() < 0.45;
        forEachCopy(x, 40, kPeriod, left, kWidth, [&](double copy) {
            const double cx = copy - left;
            // The base and phase have to be those of the hill painted above, or the village leaves
            // its crest; 8 sinks the feet a little into the snow.
            const double ground = hillTop(copy, height, 190, 0.7) + 8;
            if (tree) {
                polygonPath(cr, {{cx - 12, ground}, {cx, ground - 40}, {cx + 12, ground}});
                fillPath(cr, rgb(0x8fb5c9));
                polygonPath(cr, {{cx - 6, ground - 22}, {cx, ground - 40}, {cx + 6, ground - 22}});
                fillPath(cr, rgb(0xf4f8ff));
            } else {
                drawFarHouse(cr, cx, ground, w, h, bodies[i % 3]);
            }
        });
    }
    // This nearer hill comes after the village and covers whatever lies below its line.
    hillPath(cr, left, height, 120, 2.4);
    fillPath(cr, Fill::linear(0, 120, 0, height, {{0.0, rgb(0xe6eeff)}, {1.0, rgb(0xcbdaf7)}}));
}

void drawPine(cairo_t* cr, double cx, double ground, double h) {
    roundedRectPath(cr, cx - h * 0.06, ground - h * 0.2, h * 0.12, h * 0.22, 2);
    fillAndOutline(cr, rgb(0x8a5a3a), 2.5);
    for (int tier = 0; tier < 3; ++tier) {
        // For h = 100 the tiers span heights 100 to 45, 78 to 31 and 56 to 17, with half widths
        // 20, 28 and 36. Each overlaps the one above and is painted over it.
        const double top = ground - h * (1.0 - tier * 0.22);
        const double bottom = ground - h * (0.45 - tier * 0.14);
        const double half = h * (0.2 + tier * 0.08);
        polygonPath(cr, {{cx - half, bottom}, {cx, top}, {cx + half, bottom}});
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        fillAndOutline(cr, Fill::vertical(top, bottom, rgb(0x2fa866), 0.2), 2.5);
        // Width and height are cut by the same 0.45, so the snow's sides lie exactly on the
        // tier's.
        polygonPath(cr, {{cx - half * 0.45, top + (bottom - top) * 0.45},
                         {cx, top},
                         {cx + half * 0.45, top + (bottom - top) * 0.45}});
        fillPath(cr, palette::kSnow);
    }
}

void drawNearHills(cairo_t* cr, double left, double height) {
    hillPath(cr, left, height, 110, 4.1);
    fillPath(cr,
             Fill::linear(0, 40, 0, height,
                          {{0.0, palette::kWhite}, {0.6, rgb(0xeef5ff)}, {1.0, rgb(0xd4e4fb)}}));
    // The path is laid again for the outline, with the same base and phase so that it follows the
    // filled edge.
    hillPath(cr, left, height, 110, 4.1);
    outlinePath(cr, 3, withAlpha(rgb(0x9db6e6), 0.8));
    Scatter scatter(57);
    for (double x = 40; x < kPeriod; x += scatter.between(70, 240)) {
        const double h = scatter.between(50, 86);
        // Sets the tree 6 to 30 pixels below the crest, so that the pines do not stand in one
        // line.
        const double along = scatter.between(6, 30);
        // The tallest pine, 86, is 31 wide on either side, inside the reach of 40.
        forEachCopy(x, 40, kPeriod, left, kWidth, [&](double copy) {
            drawPine(cr, copy - left, hillTop(copy, height, 110, 4.1) + along, h);
        });
    }
}

}  // namespace

std::string backdropPath(const BackdropLayer& layer, int tile) {
    return kStreetFolder + layer.key + std::to_string(tile) + ".png";
}

pictures::Picture backdropPicture(const BackdropLayer& layer, int tile) {
    // Copied out of the layer, so that the drawing function below holds plain values and no
    // reference to it.
    const Backdrop kind = layer.layer;
    // Tiles count from 1: tile 1 starts at 0 and tile 2 at kWidth, which together fill one period.
    const double left = (tile - 1) * kWidth;
    const double height = layer.height;
    return {backdropPath(layer, tile), static_cast<int>(kWidth), layer.height,
            [kind, left, height](Canvas& canvas, pictures::Look) {
                cairo_t* cr = canvas.cr();
                // There is no default case, so a new kind of backdrop paints nothing until it gets
                // its own.
                switch (kind) {
                    case Backdrop::Sky:
                        drawSky(cr, left, height);
                        break;
                    case Backdrop::Clouds:
                        drawClouds(cr, left, height);
                        break;
                    case Backdrop::FarHills:
                        drawFarHills(cr, left, height);
                        break;
                    case Backdrop::NearHills:
                        drawNearHills(cr, left, height);
                        break;
                }
            }};
}

}  // namespace content::scenes::street
