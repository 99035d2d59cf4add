/*
 * Paints the neck items that hang: a string of lights, a medal on a ribbon and a snowflake on
 * beads. The lights and the beads take their positions from a shared curve, asked for points at
 * fractions from 0 to 1 along it. The string or ribbon is painted first and what hangs from it
 * goes on top.
 */
#include <cmath>

#include "drawing/Canvas.h"
#include "drawing/Figures.h"
#include "drawing/Shapes.h"
#include "scenes/pet/outfit/NeckAccessories.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

constexpr double kCx = kNeckWidth / 2;

// The string hangs in a soft curve from (left, top) to (right, top), `sag` below at the middle.
struct Droop {
    double left;
    double right;
    double top;
    double sag;

    double x(double t) const { return left + (right - left) * t; }
    double y(double t) const { return top + sag * 4 * t * (1 - t); }
    void path(cairo_t* cr) const {
        cairo_move_to(cr, left, top);
        // A Bezier curve reaches three quarters of its control points' depth at the middle, so
        // 1.33 times the sag brings the drawn string to almost the same low point as y().
        cairo_curve_to(cr, x(0.25), top + sag * 1.33, x(0.75), top + sag * 1.33, right, top);
    }
};

}  // namespace

void drawFairyLightNecklace(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Droop wire{10, 150, 30, 22};
    wire.path(cr);
    outlinedStroke(pen, 2.5, palette::kPine);
    const Rgba colours[] = {palette::kRed,   palette::kYellow, palette::kSky,
                            palette::kGreen, palette::kPink,   palette::kOrange};
    const int bulbs = 9;
    for (int i = 0; i < bulbs; ++i) {
        // The half step centres each bulb in its ninth of the wire, so none hangs from an end.
        const double t = (i + 0.5) / bulbs;
        const double x = wire.x(t);
        const double y = wire.y(t);
        // The 6 must match the number of colours; the last three bulbs repeat the first three.
        const Rgba& colour = colours[i % 6];
        SavedState state(cr);
        cairo_translate(cr, x, y);
        // The turn goes from -0.4 to 0.4 radians, swinging the outer bulbs' lower ends towards the
        // middle. The saved state keeps it from adding up.
        cairo_rotate(cr, (t - 0.5) * 0.9);
        circlePath(cr, 0, 14, 12);
        fillPath(cr, Fill::radial(0, 14, 12,
                                  {{0.0, withAlpha(colour, 0.55)}, {1.0, withAlpha(colour, 0.0)}}));
        cairo_move_to(cr, 0, 4);
        cairo_curve_to(cr, 8, 8, 8, 18, 0, 22);
        cairo_curve_to(cr, -8, 18, -8, 8, 0, 4);
        cairo_close_path(cr);
        pen.paint(roundShade(0, 13, 8, lighter(colour, 0.1)));
        roundedRectPath(cr, -3.5, 0, 7, 6, 1.5);
        pen.paint(palette::kGrey);
        drawShine(cr, -2, 10, 1.6, 3, 0);
    }
}

void drawMedalRibbon(const Pen& pen) {
    cairo_t* cr = pen.cr;
    // Two ribbon ends from behind the neck meet in a V at the medal.
    for (double side : {-1.0, 1.0}) {
        // The ribbons' lower ends fall within the medal's circle, which is painted later and hides
        // them.
        polygonPath(
            cr, {{kCx + side * 44, 22}, {kCx + side * 60, 30}, {kCx + side * 10, 60}, {kCx, 52}});
        paintCloth(pen, side < 0 ? Fill(palette::kBlue) : Fill(palette::kRed), [&] {
            polygonPath(cr, {{kCx + side * 50, 22},
                             {kCx + side * 54, 26},
                             {kCx + side * 6, 60},
                             {kCx + side * 2, 56}});
            fillPath(cr, palette::kWhite);
        });
    }
    const double my = 61;
    circlePath(cr, kCx, my, 14);
    pen.paint(Fill::radial(kCx - 5, my - 6, 22,
                           {{0.0, lighter(palette::kYellow, 0.5)},
                            {0.6, palette::kGold},
                            {1.0, darker(palette::kGold, 0.2)}}));
    circlePath(cr, kCx, my, 9.5);
    pen.outline(0.4);
    drawShiningStar(pen, kCx, my + 0.5, 7.5, palette::kYellow);
}

void drawSnowflakePendant(const Pen& pen) {
    cairo_t* cr = pen.cr;
    const Droop chain{20, 140, 30, 24};
    const int beads = 15;
    // Both ends are included, so 15 steps give 16 beads, 8 units apart across. Even ones are
    // larger and white.
    for (int i = 0; i <= beads; ++i) {
        const double t = static_cast<double>(i) / beads;
        circlePath(cr, chain.x(t), chain.y(t), i % 2 == 0 ? 4 : 3);
        fillAndOutline(
            cr, roundShade(chain.x(t), chain.y(t), 4, i % 2 == 0 ? palette::kWhite : palette::kIce),
            pen.line * 0.5);
    }
    const Rgba ice = rgb(0x8fd3ff);
    const double cy = 58;
    circlePath(cr, kCx, cy, 16);
    fillPath(cr,
             Fill::radial(kCx, cy, 16,
                          {{0.0, withAlpha(palette::kWhite, 0.8)}, {1.0, withAlpha(ice, 0.0)}}));
    // The wider dark copy beneath leaves a rim one line wide round the icy one.
    drawSnowflake(cr, kCx, cy, 13, palette::kOutline, 5 + pen.line * 2);
    drawSnowflake(cr, kCx, cy, 13, ice, 5);
    circlePath(cr, kCx, cy, 4);
    pen.paint(palette::kWhite);
}

}  // namespace content::scenes::pet
