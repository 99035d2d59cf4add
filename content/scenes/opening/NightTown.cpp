/*
 * Paints the night street in one shared set of town coordinates and reports where its lights are.
 * drawNightTown shifts the context once and then layers sky, moon, far hills, houses, tree, lamp
 * post, light strings, lamp glow and foreground snow. The lamp constants and the house table feed
 * both the painting and the functions that return light positions, so lights drawn separately land
 * on the same spots. Whether the lights are lit changes only the bulbs and the lamp glow.
 */
#include "scenes/opening/NightTown.h"

#include <cmath>

#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "scenes/opening/CosyHouse.h"
#include "scenes/opening/TownTree.h"

namespace content::scenes::opening {

namespace {

using namespace drawing;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRight = kTownLeft + kTownWidth;

// Rows are painted in this order, and a later house covers an earlier one where they meet: the
// first roof ends at 15 + 24 = 39, while the second begins at 30 - 24 = 6.
const House kHouses[] = {
    {-135, 150, 570, 120, 90, rgb(0x8fe3c0), rgb(0x2f9fb5), false},
    {30, 210, 565, 150, 105, rgb(0xff9b78), rgb(0x7a4bd1), true},
    {262, 160, 582, 112, 84, rgb(0x9fd3ff), rgb(0xe8473f), false},
    {1105, 225, 565, 160, 115, rgb(0xffd46a), rgb(0xe8473f), true},
    {1362, 150, 575, 118, 88, rgb(0xffaed0), rgb(0x7a4bd1), false},
};
// The houses that carry light strings are picked by index, so a row inserted before them would
// move the lights to another house.
const House& kLeftHouse = kHouses[1];
const House& kRightHouse = kHouses[3];

constexpr double kLampX = 520.0;
constexpr double kLampGround = 612.0;
constexpr double kLampHeadY = 372.0;

void drawSky(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, kTownLeft, 0, kTownWidth, kDesignHeight);
    fillPath(cr, Fill::linear(0, 0, 0, 560,
                              {{0.0, rgb(0x1b2a66)}, {0.55, rgb(0x3553ad)}, {1.0, rgb(0x7d9fe8)}}));
    // Stars take their numbers from one scatter in sequence. An extra draw inside the loop would
    // rearrange every star after it.
    Scatter scatter(11);
    for (int i = 0; i < 90; ++i) {
        const double x = scatter.between(kTownLeft, kRight);
        const double y = scatter.between(8, 400);
        const double size = scatter.between(1.2, 3.2);
        // Stars fade towards the horizon, from about 0.99 at y 8 to 0.55 at y 400.
        const double alpha = 0.55 + 0.45 * (1 - y / 400);
        if (scatter.next() < 0.25) {
            starPath(cr, x, y, size * 2.6, size * 0.7, 4, 0);
            fillPath(cr, withAlpha(rgb(0xfff6c8), alpha));
        } else {
            circlePath(cr, x, y, size);
            fillPath(cr, withAlpha(palette::kWhite, alpha * 0.8));
        }
    }
}

void drawMoon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = 1215;
    const double cy = 108;
    const double r = 50;
    // The halo reaches 120 from the centre. Its middle stop falls at 54, just outside the disc of
    // 50, so the bright inner part is hidden and only the faint ring shows.
    circlePath(cr, cx, cy, r * 2.4);
    fillPath(cr, Fill::radial(cx, cy, r * 2.4,
                              {{0.0, withAlpha(rgb(0xfff3b0), 0.45)},
                               {0.45, withAlpha(rgb(0xfff3b0), 0.12)},
                               {1.0, withAlpha(rgb(0xfff3b0), 0.0)}}));
    circlePath(cr, cx, cy, r);
    fillAndOutline(cr, Fill::radial(cx - r * 0.3, cy - r * 0.3, r * 1.4,
                                    {{0.0, rgb(0xfffbe0)}, {1.0, rgb(0xffe27a)}}));
    // Offsets and radius are in units of the moon's radius. The first crater lands at (1230, 95.5)
    // with a radius of 8.
    const double craters[][3] = {{0.3, -0.25, 0.16}, {-0.35, 0.2, 0.12}, {0.15, 0.38, 0.09}};
    for (const auto& c : craters) {
        circlePath(cr, cx + c[0] * r, cy + c[1] * r, c[2] * r);
        fillPath(cr, withAlpha(rgb(0xf2c94c), 0.6));
    }
}

// A rolling snow line from the left edge to the right, closed along the bottom.
void hillPath(cairo_t* cr, double base, double amplitude, double wavelength, double phase) {
    cairo_move_to(cr, kTownLeft - 10, kDesignHeight + 10);
    // A second, smaller wave 2.65 times as fast keeps the line from looking regular. Together they
    // stay within 1.4 times the amplitude: base 628 with amplitude 12 lies between 611.2 and
    // 644.8.
    for (double x = kTownLeft - 10; x <= kRight + 10; x += 8)
        cairo_line_to(cr, x,
                      base - amplitude * std::sin((x / wavelength) * 2 * kPi + phase) -
                          amplitude * 0.4 * std::sin((x / wavelength) * 5.3 * kPi + phase * 2));
    cairo_line_to(cr, kRight + 10, kDesignHeight + 10);
    cairo_close_path(cr);
}

void drawFarHills(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    hillPath(cr, 455, 22, 700, 0.6);
    fillPath(cr, Fill::linear(0, 420, 0, 600, {{0.0, rgb(0xb9cbf5)}, {1.0, rgb(0x93ace6)}}));
    // Little far-away houses with warm windows.
    Scatter scatter(23);
    for (double x = kTownLeft + 40; x < kRight - 40; x += scatter.between(110, 190)) {
        const double w = scatter.between(34, 52);
        const double h = scatter.between(26, 38);
        // Follows the main wave of the hill above, using the same 700 and 0.6 but leaving out the
        // small wave. The base 15 lower makes up for that: at the same x the foot is at least 2.2
        // below the hill line, so no house hovers.
        const double ground = 470 - 18 * std::sin((x / 700) * 2 * kPi + 0.6);
        const Rgba body = rgb(0x6f86c9);
        roundedRectPath(cr, x, ground - h, w, h + 10, 3);
        fillPath(cr, body);
        polygonPath(cr, {{x - 6, ground - h + 2},
                         {x + w / 2, ground - h - w * 0.45},
                         {x + w + 6, ground - h + 2}});
        fillPath(cr, rgb(0xe9f1ff));
        roundedRectPath(cr, x + w * 0.3, ground - h * 0.65, w * 0.4, h * 0.4, 2);
        fillPath(cr, rgb(0xffd877));
    }
    hillPath(cr, 548, 16, 520, 2.1);
    fillPath(cr, Fill::linear(0, 520, 0, 640, {{0.0, rgb(0xeaf2ff)}, {1.0, rgb(0xc9dcfb)}}));
}

void drawLampPost(cairo_t* cr) {
    const double x = kLampX;
    roundedRectPath(cr, x - 20, kLampGround - 18, 40, 22, 6);
    fillAndOutline(cr, Fill::vertical(kLampGround - 18, kLampGround, rgb(0x33406e)));
    // The post spans 402 to 602. It overlaps the foot plate by 8, and the lantern's base painted
    // later covers its top end.
    roundedRectPath(cr, x - 6, kLampHeadY + 30, 12, kLampGround - kLampHeadY - 40, 5);
    fillAndOutline(cr,
                   Fill::linear(x - 6, 0, x + 6, 0, {{0.0, rgb(0x56679e)}, {1.0, rgb(0x2b3660)}}));
    // A candy-striped ribbon wound around the post.
    for (double y = kLampHeadY + 60; y < kLampGround - 30; y += 34) {
        cairo_move_to(cr, x - 6, y);
        cairo_line_to(cr, x + 6, y - 12);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 5, palette::kRed);
    // Lantern: cap, glass and base.
    polygonPath(cr, {{x - 22, kLampHeadY - 22}, {x, kLampHeadY - 44}, {x + 22, kLampHeadY - 22}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, rgb(0x33406e), 4);
    circlePath(cr, x, kLampHeadY - 48, 6);
    fillAndOutline(cr, palette::kGold, 3);
    // This is the unlit glass. drawLampGlow paints a pane of the same size and place over it, so
    // the two rectangles must change together.
    roundedRectPath(cr, x - 17, kLampHeadY - 22, 34, 44, 6);
    fillAndOutline(cr, rgb(0x8d93ad), 4);
    roundedRectPath(cr, x - 20, kLampHeadY + 20, 40, 12, 5);
    fillAndOutline(cr, rgb(0x33406e), 4);
    // Snow on the cap.
    ellipsePath(cr, x - 4, kLampHeadY - 30, 14, 6);
    fillAndOutline(cr, palette::kSnow, 3);
}

void drawForeground(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The shadow and the snow must use the same four numbers, or the shading would part from the
    // snow's edge.
    dropShadow(canvas, [](cairo_t* c) { hillPath(c, 628, 12, 430, 4.0); },
               {0, -6, 10, {0.2, 0.3, 0.6, 0.35}});
    hillPath(cr, 628, 12, 430, 4.0);
    fillPath(cr,
             Fill::linear(0, 600, 0, kDesignHeight,
                          {{0.0, palette::kWhite}, {0.6, palette::kSnow}, {1.0, palette::kIce}}));
    // Soft blue hollows and glints in the snow.
    Scatter scatter(31);
    for (int i = 0; i < 9; ++i) {
        const double x = scatter.between(kTownLeft, kRight);
        const double y = scatter.between(670, 750);
        ellipsePath(cr, x, y, scatter.between(60, 130), scatter.between(6, 12));
        fillPath(cr, withAlpha(palette::kIce, 0.7));
    }
    for (int i = 0; i < 26; ++i) {
        const double x = scatter.between(kTownLeft, kRight);
        const double y = scatter.between(640, 760);
        starPath(cr, x, y, scatter.between(3, 6), 1.2, 4, 0);
        fillPath(cr, withAlpha(palette::kWhite, 0.95));
    }
}

}  // namespace

std::vector<LightString> townLightStrings() {
    // The strings are worked out from the house table at each call, so they follow any change to a
    // house's size or place.
    return {eaveLights(kLeftHouse), eaveLights(kRightHouse), townTreeLights()};
}

Point streetLampHead() {
    // This is a town position; a caller drawing on a shifted canvas has to take off its own left
    // offset.
    return {kLampX, kLampHeadY};
}

void drawLampGlow(cairo_t* cr, double cx, double cy) {
    // Takes its centre as arguments, so the glow can also be drawn away from the town. It needs 85
    // of room on every side.
    circlePath(cr, cx, cy, 85);
    fillPath(cr, Fill::radial(cx, cy, 85,
                              {{0.0, withAlpha(rgb(0xfff4b8), 0.9)},
                               {0.3, withAlpha(rgb(0xffe07a), 0.45)},
                               {1.0, withAlpha(rgb(0xffd05a), 0.0)}}));
    roundedRectPath(cr, cx - 17, cy - 22, 34, 44, 6);
    fillAndOutline(cr, Fill::radial(cx, cy, 30, {{0.0, palette::kWhite}, {1.0, rgb(0xffd95a)}}), 4);
    ellipsePath(cr, cx, cy + 2, 6, 10);
    fillPath(cr, withAlpha(palette::kWhite, 0.9));
}

void drawNightTown(Canvas& canvas, double left, bool lightsLit) {
    cairo_t* cr = canvas.cr();
    // Puts the caller's coordinates back on return, whatever the helpers have changed on the
    // context.
    SavedState state(cr);
    // `left` is the town x that lands on the canvas's left edge: with -100, the lamp at 520
    // appears at 620. The sky starts at kTownLeft, so a smaller `left` leaves a bare strip.
    cairo_translate(cr, -left, 0);
    drawSky(canvas);
    drawMoon(canvas);
    drawFarHills(canvas);
    for (const House& house : kHouses)
        drawHouse(canvas, house);
    drawTownTree(canvas);
    drawLampPost(cr);
    // The wire goes down before its bulbs, so they hang in front of it.
    for (const LightString& string : townLightStrings()) {
        drawLightWire(cr, string);
        for (const Bulb& bulb : bulbsOf(string))
            drawBulb(cr, bulb, lightsLit);
    }
    if (lightsLit)
        drawLampGlow(cr, kLampX, kLampHeadY);
    // The snow comes last because it has to cover whatever reaches below its edge, such as the
    // foot of the lamp post.
    drawForeground(canvas);
}

}  // namespace content::scenes::opening
