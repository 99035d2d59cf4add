/*
 * Paints the party room as one page-sized background picture. drawBackground runs the painters
 * from back to front on one canvas: wall, floor, window, streamers, bunting and at last the table,
 * so each may cover what came before. The shared constants at the top tie the pieces together, and
 * the table is placed from the holders' positions so that it stays under the strings when those
 * move.
 */
#include <cmath>

#include "drawing/Bunting.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p003/BalloonGeometry.h"
#include "scenes/p003/BalloonScreens.h"

namespace content::scenes::p003 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Picture pixels, y down: the wall's foot, the table's top and its legs' feet.
constexpr double kFootY = kH - 300;
// kTableTopY counts up from the page's bottom, while the picture counts down from its top, hence
// the subtraction.
constexpr double kTableTop = kH - kTableTopY;
// The table reaches 70 past the first and the last holder.
constexpr double kTableLeft = holderX(1) - 70;
constexpr double kTableRight = holderX(kBalloonCount) + 70;
constexpr double kTableFeet = kH - 110;

const Rgba kWall = rgb(0xffe3ef);
const Rgba kTile = rgb(0xfff1d6);
const Rgba kTileDark = rgb(0xf6cfa0);
const Rgba kDarkWood = rgb(0x9a5a30);
const Rgba kCloth = rgb(0x8fd3ff);

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFootY);
    fillPath(cr, Fill::linear(0, 0, 0, kFootY, {{0, lighter(kWall, 0.3)}, {1, kWall}}));
    Scatter dots(1008);
    // Rows are 64 apart and the row's number is y / 64, so its parity flips each time: y = 150
    // gives 2 and starts at x = 40, y = 214 gives 3 and starts at 80. That staggers the dots by
    // half their spacing of 80.
    for (double y = 150; y < kFootY - 30; y += 64)
        for (double x = 40 + (static_cast<int>(y) / 64 % 2) * 40; x < kW; x += 80) {
            circlePath(cr, x + dots.between(-4, 4), y, 7);
            fillPath(cr, withAlpha(palette::kWhite, 0.55));
        }
    // The skirting board runs 10 past both sides, which keeps its rounded ends out of the picture.
    // Its lowest 4 pixels reach below the wall's foot, where drawFloor paints afterwards.
    roundedRectPath(cr, -10, kFootY - 22, kW + 20, 26, 6);
    fillAndOutline(cr, Fill::vertical(kFootY - 22, kFootY + 4, palette::kSnow, 0.1), 4);
}

// Big soft tiles in two creams, in rows narrowing towards the wall.
void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFootY, kW, kH - kFootY);
    fillPath(cr, Fill::vertical(kFootY, kH, kTile, 0.12));
    // Five edges make four rows, of heights 50, 65, 80 and whatever is left down to the page's
    // end.
    const double rows[] = {kFootY, kFootY + 50, kFootY + 115, kFootY + 195, kH};
    for (int row = 0; row + 1 < 5; ++row) {
        const double size = 90 + row * 30;
        // Each row is shifted left by row * 20, so the columns run on to kW + size to keep the
        // right side filled. In the last row the tiles are 180 wide and shifted by 60.
        for (int column = 0; column * size < kW + size; ++column) {
            // Skipping every other tile, with the parity changing from row to row, gives the
            // chequered pattern over the plain floor.
            if ((row + column) % 2)
                continue;
            cairo_rectangle(cr, column * size - row * 20, rows[row], size,
                            rows[row + 1] - rows[row]);
            fillPath(cr, withAlpha(kTileDark, 0.55));
        }
    }
}

// A round window onto the falling snow, high in the middle, over the balloons.
void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kW / 2;
    const double cy = 190;
    const double r = 96;
    dropShadow(canvas, [&](cairo_t* c) { circlePath(c, cx, cy, r + 14); }, {4, 6, 6});
    circlePath(cr, cx, cy, r + 14);
    fillAndOutline(cr, Fill::vertical(cy - r, cy + r, palette::kWhite, 0.15), 4.5);
    circlePath(cr, cx, cy, r);
    fillAndOutline(cr, Fill::linear(0, cy - r, 0, cy + r, {{0, rgb(0x63b9f2)}, {1, rgb(0xe8f7ff)}}),
                   3);
    SavedState state(cr);
    circlePath(cr, cx, cy, r);
    // The clip keeps the snow bank and the flakes inside the pane, as the bank's ellipse is wider
    // than the window and flakes may start right at its rim.
    cairo_clip(cr);
    ellipsePath(cr, cx, cy + r + 10, r * 1.4, 60);
    fillPath(cr, palette::kSnow);
    Scatter flakes(3);
    for (int i = 0; i < 18; ++i)
        drawSnowflake(cr, flakes.between(cx - r, cx + r), flakes.between(cy - r, cy + r * 0.6),
                      flakes.between(4, 8), withAlpha(palette::kWhite, 0.95), 2);
}

// Streamers twisting down from the ceiling at both sides.
void drawStreamers(cairo_t* cr) {
    const Rgba colours[] = {palette::kYellow, palette::kGreen, palette::kPurple, palette::kSky};
    for (int i = 0; i < 4; ++i) {
        // Two streamers a side, mirrored about the middle: x is 150, 220, kW - 220 and kW - 150.
        // Adding i to the sine's angle keeps the four from waving in step.
        const double x = i < 2 ? 150 + i * 70 : kW - 220 + (i - 2) * 70;
        cairo_move_to(cr, x, 0);
        for (double y = 0; y <= 260; y += 10)
            cairo_line_to(cr, x + std::sin(y / 18.0 + i) * 10, y);
        outlinePath(cr, 7, colours[i]);
    }
}

// The party table the strings are tied to, its cloth with a scalloped hem.
void drawTable(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The legs are 14 wide, so the offsets 30 and 44 leave both standing 30 in from the table's
    // ends. They come first so that the cloth hides their tops.
    for (const double x : {kTableLeft + 30, kTableRight - 44}) {
        roundedRectPath(cr, x, kTableTop, 14, kTableFeet - kTableTop, 4);
        fillAndOutline(cr, Fill::vertical(kTableTop, kTableFeet, kDarkWood, 0.2), 3.5);
    }
    dropShadow(canvas, [&](cairo_t* c) {
        roundedRectPath(c, kTableLeft, kTableTop, kTableRight - kTableLeft, 70, 10);
    });
    cairo_move_to(cr, kTableLeft, kTableTop);
    cairo_line_to(cr, kTableRight, kTableTop);
    cairo_line_to(cr, kTableRight, kTableTop + 58);
    // Scallops run from right to left. With y down, an arc from 0 to pi bulges downwards and
    // starts at its right end, where the path already is, so no stray line appears. The first
    // spans kTableRight to kTableRight - 40 and hangs to kTableTop + 78, where the cloth's shading
    // ends. The extra 1 in the condition stops a rounding remainder from adding another scallop.
    for (double x = kTableRight; x > kTableLeft + 1; x -= 40)
        cairo_arc(cr, x - 20, kTableTop + 58, 20, 0, 3.14159265358979323846);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(kTableTop, kTableTop + 78, kCloth, 0.15), 4);
    for (double x = kTableLeft + 30; x < kTableRight - 20; x += 60) {
        starPath(cr, x, kTableTop + 32, 9, 4, 5);
        fillPath(cr, withAlpha(palette::kWhite, 0.8));
    }
    // A cake at the end, under no string.
    const double cx = kTableRight - 34;
    // The cake spans kTableRight - 60 to kTableRight - 8, and the last holder is at kTableRight -
    // 70, so 10 pixels stay free between them. The candle's foot meets the cake's top at kTableTop
    // - 36.
    roundedRectPath(cr, cx - 26, kTableTop - 36, 52, 36, 6);
    fillAndOutline(cr, Fill::vertical(kTableTop - 36, kTableTop, palette::kPink, 0.15), 3.5);
    roundedRectPath(cr, cx - 3, kTableTop - 54, 6, 18, 2);
    fillAndOutline(cr, palette::kYellow, 2.5);
}

void drawBackground(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    drawWall(cr);
    drawFloor(cr);
    drawWindow(canvas);
    drawStreamers(cr);
    const BuntingStyle pennants{40, 50, 58, 24, 2, true};
    // The two strings of pennants meet at the middle and have equal spans, each running 20 past
    // its side of the page. The second differs in its colour shift alone.
    drawBunting(cr, -20, kW / 2, 12, 50, pennants);
    BuntingStyle second = pennants;
    second.colourShift = 5;
    drawBunting(cr, kW / 2, kW + 20, 12, 50, second);
    drawTable(canvas);
}

}  // namespace

pictures::Picture partyRoomPicture() {
    return {kBackgroundPath, static_cast<int>(kPageWidth), static_cast<int>(kPageHeight),
            drawBackground};
}

}  // namespace content::scenes::p003
