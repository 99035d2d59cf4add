/*
 * Paints the thatched beach house, with a palm tree in its body picture and flowers and a
 * pineapple in its front overlay. Small painters each draw one thing from an anchor point, and the
 * two layer functions call them from back to front. Repeated patterns such as straw and fruit
 * scales are cut to shape with a clip.
 */
#include <cmath>

#include "drawing/Scatter.h"
#include "scenes/street/HouseFootprint.h"
#include "scenes/street/HouseParts.h"
#include "scenes/street/Houses.h"

namespace content::scenes::street {

namespace {

using namespace drawing;

constexpr RoofShape kRoof = RoofShape::Thatch;
const Rgba kWall = rgb(0xffe08f);
const Rgba kStraw = rgb(0xe9b24e);
const Rgba kTrim = rgb(0x2fb8a8);
const Rgba kFrond = rgb(0x3fb54f);

// The frond is drawn lying along x from its root and then turned about it. Angles are in radians
// and clockwise: 4.75 points almost straight up, 3.3 to the left and slightly up, 0.2 to the right
// and slightly down.
void drawFrond(cairo_t* cr, double x, double y, double angle, double length) {
    SavedState state(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -30, length * 0.75, -24, length, 10);
    cairo_curve_to(cr, length * 0.7, 2, length * 0.3, 14, 0, 0);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(-30, 14, kFrond, 0.25), 3.5);
    for (double t = 0.2; t < 0.95; t += 0.15) {
        // 3.1 is close to pi, so the sine follows the frond's arched back: the ribs start highest
        // near the middle, at -16 for t = 0.5, and lower towards both ends.
        cairo_move_to(cr, length * t, -18 * std::sin(t * 3.1) + 2);
        cairo_line_to(cr, length * t + 8, 6 + 8 * t);
    }
    outlinePath(cr, 2, darker(kFrond, 0.3));
}

// A palm tree leaning over the left of the house, its fronds dusted with snow.
void drawPalmTree(cairo_t* cr) {
    const double baseX = pictureX(-250);
    const double baseY = pictureY(0);
    const double topX = pictureX(-218);
    const double topY = pictureY(452);
    for (int i = 0; i < 11; ++i) {
        const double t0 = i / 11.0;
        // A straight lean plus a bow. The sine swells to 18 near the middle and is back to about
        // 2.5 at t0 = 1, so the trunk meets the crown nearly where the fronds are rooted.
        const double x = baseX + (topX - baseX) * t0 + 18 * std::sin(t0 * 3);
        const double y = baseY + (topY - baseY) * t0;
        // The trunk tapers from a half width of 17 at the ground to about 13.4 in the last piece,
        // where t0 is 10/11.
        ellipsePath(cr, x, y - 20, 17 - t0 * 4, 24);
        fillAndOutline(cr, Fill::vertical(y - 44, y, rgb(0xc08a52), 0.2), 3);
    }
    // Short fronds to the left, so that none runs off the picture.
    const double fronds[][2] = {{3.3, 60},   {4.0, 84},  {4.75, 104},
                                {5.45, 128}, {0.2, 124}, {0.85, 96}};
    for (const auto& frond : fronds)
        drawFrond(cr, topX, topY, frond[0], frond[1]);
    // The middle coconut comes last so that it lies over the other two, which hang 3 higher: 12 -
    // 10 * 0.3 = 9 below the crown instead of 12.
    for (const double dx : {-10.0, 10.0, 0.0}) {
        circlePath(cr, topX + dx, topY + 12 - std::abs(dx) * 0.3, 11);
        fillAndOutline(
            cr,
            Fill::radial(topX + dx - 3, topY + 8, 14, {{0.0, rgb(0xb07a45)}, {1.0, rgb(0x7a4b25)}}),
            3);
    }
}

// Bundles of straw hanging in a fringe along the eave.
void drawThatch(cairo_t* cr) {
    SavedState state(cr);
    clipToRoof(cr, kRoof);
    // A stroke spans y - 2 to y + 28, just where the next row begins, so the rows join without a
    // gap.
    for (double y = kEaveY; y < kEaveY + 220; y += 30) {
        for (double x = -290; x < 290; x += 9) {
            cairo_move_to(cr, pictureX(x), pictureY(y + 28));
            cairo_line_to(cr, pictureX(x + 3), pictureY(y - 2));
        }
        // Stroking a whole row as one path keeps the half-clear colour even where strokes touch.
        outlinePath(cr, 2, withAlpha(darker(kStraw, 0.3), 0.7));
    }
}

// A red flower of five round petals with a yellow heart.
void drawHibiscus(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 5; ++i) {
        // The first petal points up and the rest follow at 72 degrees. Petals reach 0.6 r + 0.55 r
        // = 1.15 r, so a flower of radius 13 is really about 15 from centre to tip.
        const double a = i * 2 * 3.14159265 / 5 - 1.57;
        circlePath(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.55);
        fillAndOutline(cr, rgb(0xff5a8a), 2.5);
    }
    circlePath(cr, cx, cy, r * 0.32);
    fillAndOutline(cr, palette::kYellow, 2);
}

void drawPineapple(cairo_t* cr, double cx, double bottom) {
    // The leaves turn about a point just inside the top of the fruit, which is drawn afterwards
    // and hides where they meet.
    for (const double a : {-0.5, 0.0, 0.5}) {
        SavedState state(cr);
        cairo_translate(cr, cx, bottom - 60);
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, -16, 7, 18);
        fillAndOutline(cr, palette::kGreen, 2.5);
    }
    ellipsePath(cr, cx, bottom - 30, 22, 31);
    fillAndOutline(cr, Fill::vertical(bottom - 62, bottom, rgb(0xffc83a), 0.2), 3.5);
    SavedState state(cr);
    // The clip is 2 smaller than the fruit all round, which keeps the criss-cross lines off its
    // outline.
    ellipsePath(cr, cx, bottom - 30, 20, 29);
    cairo_clip(cr);
    // Draws ten lines in each direction, 12 apart. They start well outside the fruit so that the
    // slanted ones still fill its corners.
    for (double d = -60; d < 60; d += 12) {
        cairo_move_to(cr, cx + d - 30, bottom - 60);
        cairo_line_to(cr, cx + d + 30, bottom);
        cairo_move_to(cr, cx + d + 30, bottom - 60);
        cairo_line_to(cr, cx + d - 30, bottom);
    }
    outlinePath(cr, 2, darker(rgb(0xffc83a), 0.35));
}

// The tree goes last so that it stands in front of the wall and roof, yet it stays in the body and
// so under the rig.
void drawBody(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawChimney(cr, rgb(0xd08a4e));
    drawWalls(cr, kWall);
    drawWallTexture(cr, WallTexture::Bamboo, withAlpha(darker(kWall, 0.25), 0.7));
    drawRoof(cr, kRoof, kStraw);
    drawThatch(cr);
    drawOpenings(cr);
    drawPetPlaque(canvas, 3, kTrim, rgb(0xbff0ff));
    drawPalmTree(cr);
}

// The nine flowers of the garland alternate in height: the cosine is 1 at x = -220 and -1 at x =
// -165, so they hang 22 and 6 below the eave in turn.
void drawFront(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawStandardFront(cr, kRoof, kTrim);
    // A garland of flowers along the eave instead of lights.
    for (double x = -220; x <= 220; x += 55)
        drawHibiscus(cr, pictureX(x), pictureY(kEaveY - 14 - 8 * std::cos(x / 55 * 3.14159)), 13);
    drawPineapple(cr, pictureX(112), pictureY(4));
}

}  // namespace

HouseDrawing palmHouse() {
    return {drawBody, drawFront};
}

}  // namespace content::scenes::street
