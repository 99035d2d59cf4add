/*
 * Paints the room behind the pets, the long table in front of them and the five plates, with cairo
 * vector shapes. roomPictures paints nothing itself: it pairs each path and pixel size with a
 * function that draws on a canvas handed to it. drawBackground layers its helpers from far to
 * near, later ones covering earlier ones. Coordinates are picture pixels with y down, and the
 * helpers share one cairo context, so a clip, fill rule or transform must be undone before the
 * next shape.
 */
#include "scenes/p001/FeedingRoom.h"

#include <cmath>

#include "drawing/Bunting.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p001/FeedingGeometry.h"

namespace content::scenes::p001 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Room heights in picture pixels, y down: the chair rail and the foot of the wall.
constexpr double kRailY = 400;
// The table hides the page below 246, which is picture y 522, so just 22 pixels of floor show
// above it.
constexpr double kFloorY = 500;

// The window between the pets and the fireplace at the right, clear of them both.
constexpr double kWindowX = 590;
constexpr double kWindowY = 112;
constexpr double kWindowW = 220;
constexpr double kWindowH = 250;
constexpr double kHearthX = 1225;

void dot(cairo_t* cr, double x, double y, double radius, const Rgba& colour) {
    circlePath(cr, x, y, radius);
    fillPath(cr, colour);
}

// Layers go down in order: paper, stripes, hearts, panels, and the rail last, because it hides the
// seam at 400 where paper meets panels.
void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    fillPath(cr, Fill::linear(0, 0, 0, kRailY,
                              {{0, rgb(0xffd9b8)}, {0.7, rgb(0xffe6cf)}, {1, rgb(0xffeedd)}}));
    for (double x = 0; x < kW; x += 64) {
        cairo_rectangle(cr, x, 0, 30, kRailY);
        fillPath(cr, withAlpha(palette::kWhite, 0.25));
    }
    Scatter scatter(61);
    // Rows are 52 apart, and odd rows shift by 32, half a stripe period. Row y = 40 gives 40 / 52
    // = 0 and starts at 47, the middle of the gap between stripes (30 to 64); row y = 92 gives 1
    // and starts at 79, the middle of the next stripe.
    for (double y = 40; y < kRailY - 20; y += 52)
        for (double x = 47 + (static_cast<int>(y) / 52 % 2) * 32; x < kW; x += 64)
            heartPath(cr, x, y + scatter.between(-2, 2), 10);
    fillPath(cr, withAlpha(rgb(0xff8fa3), 0.35));
    // Wooden panels below the chair rail.
    cairo_rectangle(cr, 0, kRailY, kW, kFloorY - kRailY);
    fillPath(cr, Fill::vertical(kRailY, kFloorY, rgb(0xc77d4e), 0.12));
    for (double x = 20; x < kW; x += 120) {
        roundedRectPath(cr, x, kRailY + 22, 96, kFloorY - kRailY - 36, 6);
        fillAndOutline(cr, withAlpha(rgb(0xb56b3f), 0.6), 3, withAlpha(rgb(0x8a4a2a), 0.6));
    }
    // Starting at -10 and running 20 wider than the picture keeps the rounded ends out of sight.
    roundedRectPath(cr, -10, kRailY - 8, kW + 20, 16, 6);
    fillAndOutline(cr, Fill::vertical(kRailY - 8, kRailY + 8, rgb(0xe0a070)), 4);
}

void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    fillPath(cr, Fill::vertical(kFloorY, kH, rgb(0xb9764a), 0.15));
    for (double y = kFloorY + 18; y < kH; y += 26) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    outlinePath(cr, 2.5, withAlpha(rgb(0x7a4526), 0.5));
    cairo_move_to(cr, 0, kFloorY);
    cairo_line_to(cr, kW, kFloorY);
    outlinePath(cr, 5);
}

// Leaves its rounded clip set on the context, so the caller must wrap the call in a saved state.
// The scene is stacked from far to near: sky, distant hill, trees, near snowbank, then falling
// flakes.
void drawWindowView(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = kWindowX;
    const double y = kWindowY;
    roundedRectPath(cr, x, y, kWindowW, kWindowH, 18);
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, kWindowW, kWindowH);
    fillPath(cr, Fill::linear(0, y, 0, y + kWindowH,
                              {{0, rgb(0x5ab8f0)}, {0.7, rgb(0xa9e0fb)}, {1, rgb(0xe8f7ff)}}));
    cairo_move_to(cr, x, y + 190);
    cairo_curve_to(cr, x + 60, y + 160, x + 140, y + 200, x + kWindowW, y + 170);
    cairo_line_to(cr, x + kWindowW, y + kWindowH);
    cairo_line_to(cr, x, y + kWindowH);
    cairo_close_path(cr);
    fillPath(cr, Fill::vertical(y + 160, y + kWindowH, rgb(0xeef5ff), 0.06));
    for (const auto& tree : {Point{x + 52, y + 196}, Point{x + 168, y + 186}})
        drawChristmasTree(canvas, tree.x, tree.y, 70);
    cairo_move_to(cr, x, y + 222);
    cairo_curve_to(cr, x + 80, y + 200, x + 150, y + 236, x + kWindowW, y + 214);
    cairo_line_to(cr, x + kWindowW, y + kWindowH);
    cairo_line_to(cr, x, y + kWindowH);
    cairo_close_path(cr);
    fillPath(cr, palette::kWhite);
    Scatter flakes(77);
    for (int i = 0; i < 26; ++i)
        drawSnowflake(cr, flakes.between(x + 6, x + kWindowW - 6),
                      flakes.between(y + 6, y + kWindowH - 20), flakes.between(4, 8),
                      withAlpha(palette::kWhite, 0.95), 2);
}

void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = kWindowX;
    const double y = kWindowY;
    {
        // Ends the glass clip before the sill and curtains are drawn; they reach outside the glass
        // and would otherwise be cut off.
        SavedState state(cr);
        drawWindowView(canvas);
    }
    roundedRectPath(cr, x, y, kWindowW, kWindowH, 18);
    roundedRectPath(cr, x + 12, y + 12, kWindowW - 24, kWindowH - 24, 10);
    // Two nested outlines under the even-odd rule fill just the 12-pixel band between them,
    // leaving the view visible.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(y, y + kWindowH, palette::kWhite, 0.06), 4.5);
    // Back to winding, or the spot where the two glazing bars cross would count as covered twice
    // and stay a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRectPath(cr, x + kWindowW / 2 - 6, y + 10, 12, kWindowH - 20, 4);
    roundedRectPath(cr, x + 10, y + kWindowH * 0.45 - 6, kWindowW - 20, 12, 4);
    outlineBehindAndFill(cr, palette::kWhite, 2);
    // The sill, with a drift of snow that blew against the glass.
    roundedRectPath(cr, x - 22, y + kWindowH - 4, kWindowW + 44, 20, 8);
    fillAndOutline(cr, Fill::vertical(y + kWindowH, y + kWindowH + 20, palette::kWhite, 0.1), 4.5);
    // Curtains tied back at each side, under a frilled valance.
    for (const double side : {-1.0, 1.0}) {
        // side is -1 on the left and 1 on the right, so adding side * n moves away from the window
        // and subtracting it moves inwards. The edges are 590 - 34 = 556 and 590 + 220 + 34 = 844.
        const double edge = side < 0 ? x - 34 : x + kWindowW + 34;
        const double inner = side < 0 ? x + 30 : x + kWindowW - 30;
        cairo_move_to(cr, edge, y - 24);
        cairo_line_to(cr, inner, y - 24);
        cairo_curve_to(cr, inner, y + 80, edge + side * -10, y + 150, edge + side * -6, y + 170);
        cairo_curve_to(cr, edge + side * -10, y + 210, edge, y + 250, edge - side * 6,
                       y + kWindowH + 40);
        cairo_line_to(cr, edge + side * 18, y + kWindowH + 40);
        cairo_line_to(cr, edge + side * 18, y - 24);
        cairo_close_path(cr);
        fillAndOutline(
            cr, Fill::linear(edge, 0, inner, 0, {{0, rgb(0xd8323a)}, {1, rgb(0xf25a5a)}}), 4.5);
        roundedRectPath(cr, edge + side * -16 - 9, y + 160, 18, 22, 7);
        fillAndOutline(cr, palette::kGold, 3.5);
    }
    cairo_move_to(cr, x - 52, y - 40);
    cairo_line_to(cr, x + kWindowW + 52, y - 40);
    const int scallops = 8;
    const double width = (kWindowW + 104) / scallops;
    // Scallops, 324 / 8 = 40.5 wide, run right to left because the path stands at the top right
    // corner. With control points at y + 4 and ends at y - 12, they sag to about y, which covers
    // the curtains' top edge at y - 24. Closing the path draws the left side.
    for (int i = scallops; i > 0; --i) {
        const double right = x - 52 + i * width;
        cairo_curve_to(cr, right, y + 4, right - width, y + 4, right - width, y - 12);
    }
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(y - 40, y, rgb(0xe6404a), 0.12), 4.5);
    roundedRectPath(cr, x - 60, y - 50, kWindowW + 120, 14, 7);
    fillAndOutline(cr, palette::kGold, 3.5);
}

// x is the middle of the leg and top its upper edge; the foot points left and the sock is 70 high.
// The cuff is painted after the leg to cover its top edge.
void drawStocking(cairo_t* cr, double x, double top, const Rgba& colour) {
    cairo_move_to(cr, x - 14, top);
    cairo_line_to(cr, x + 14, top);
    cairo_line_to(cr, x + 14, top + 46);
    cairo_curve_to(cr, x + 14, top + 62, x + 2, top + 70, x - 16, top + 70);
    cairo_curve_to(cr, x - 32, top + 70, x - 34, top + 52, x - 20, top + 48);
    cairo_line_to(cr, x - 14, top + 44);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(top, top + 70, colour, 0.15), 3.5);
    roundedRectPath(cr, x - 18, top - 4, 36, 16, 7);
    fillAndOutline(cr, palette::kSnow, 3);
    starPath(cr, x, top + 32, 7, 3, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.85));
}

// bottom is the floor of the hearth. The glow has a radius of 90, wider than the opening's 80 to
// each side, so drawFireplace clips before calling this.
void drawFire(cairo_t* cr, double cx, double bottom) {
    circlePath(cr, cx, bottom - 40, 90);
    fillPath(cr,
             Fill::radial(cx, bottom - 40, 90,
                          {{0, withAlpha(rgb(0xffcf5a), 0.7)}, {1, withAlpha(rgb(0xff8a3a), 0)}}));
    const struct {
        double dx, height, half;
        Rgba colour;
    } flames[] = {{-26, 62, 20, palette::kOrange}, {24, 70, 20, palette::kOrange},
                  {0, 92, 26, rgb(0xff7a2a)},      {-10, 54, 14, palette::kYellow},
                  {14, 60, 14, palette::kYellow},  {2, 40, 10, rgb(0xfff3b0)}};
    // Array order is paint order: orange flames first, then the smaller yellow ones, and the pale
    // core last. The tallest tip is at 500 - 14 - 92 = 394, below the arch.
    for (const auto& f : flames) {
        const double x = cx + f.dx;
        const double base = bottom - 14;
        cairo_move_to(cr, x, base - f.height);
        cairo_curve_to(cr, x + f.half * 0.3, base - f.height * 0.6, x + f.half * 1.2,
                       base - f.height * 0.4, x + f.half, base - 6);
        cairo_curve_to(cr, x + f.half * 0.6, base + 4, x - f.half * 0.6, base + 4, x - f.half,
                       base - 6);
        cairo_curve_to(cr, x - f.half * 1.1, base - f.height * 0.35, x - f.half * 0.2,
                       base - f.height * 0.5, x, base - f.height);
        cairo_close_path(cr);
        fillPath(cr, f.colour);
    }
    for (const double tilt : {-0.18, 0.18}) {
        SavedState state(cr);
        cairo_translate(cr, cx, bottom - 12);
        cairo_rotate(cr, tilt);
        roundedRectPath(cr, -52, -9, 104, 18, 9);
        fillAndOutline(cr, Fill::vertical(-9, 9, rgb(0x8a5230)), 3.5);
        // The pale cut face sits on the raised end: a negative tilt lifts the right end, a
        // positive one the left.
        ellipsePath(cr, tilt < 0 ? 46 : -46, 0, 5, 8);
        fillAndOutline(cr, rgb(0xe2b07a), 2.5);
    }
}

void drawFireplace(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kHearthX;
    const double top = 290;
    const double left = cx - 128;
    const double width = 256;
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, left, top, width, kFloorY - top, 6); },
               {6, 6, 8, {0.3, 0.1, 0.05, 0.3}});
    roundedRectPath(cr, left, top, width, kFloorY - top + 4, 6);
    fillAndOutline(cr, Fill::vertical(top, kFloorY, rgb(0xc9563f), 0.12), 4.5);
    {
        SavedState state(cr);
        roundedRectPath(cr, left, top, width, kFloorY - top, 6);
        cairo_clip(cr);
        // row counts along with y; odd rows start 22 further right, half a 44-pixel brick, so the
        // upright joints are staggered. Each joint runs from its row's line up to the one above.
        for (double y = top + 22, row = 0; y < kFloorY; y += 22, ++row) {
            cairo_move_to(cr, left, y);
            cairo_line_to(cr, left + width, y);
            for (double x = left + (static_cast<int>(row) % 2 ? 22 : 0); x < left + width;
                 x += 44) {
                cairo_move_to(cr, x, y - 22);
                cairo_line_to(cr, x, y);
            }
        }
        outlinePath(cr, 2.5, withAlpha(rgb(0xf6d2c0), 0.7));
    }
    // The arch's curve climbs three quarters of the way to its control points: from 420 towards
    // 360 it peaks at 375.
    const double openTop = top + 70;
    cairo_move_to(cr, cx - 80, kFloorY + 2);
    cairo_line_to(cr, cx - 80, openTop + 60);
    cairo_curve_to(cr, cx - 80, openTop, cx + 80, openTop, cx + 80, openTop + 60);
    cairo_line_to(cr, cx + 80, kFloorY + 2);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(openTop, kFloorY, rgb(0x3a2030), 0.2), 4.5);
    {
        // This clip is the opening drawn 2 pixels smaller, which keeps the glow off most of the
        // dark outline. It ends with the block, so the mantel is painted unclipped.
        SavedState state(cr);
        cairo_move_to(cr, cx - 78, kFloorY);
        cairo_line_to(cr, cx - 78, openTop + 60);
        cairo_curve_to(cr, cx - 78, openTop + 2, cx + 78, openTop + 2, cx + 78, openTop + 60);
        cairo_line_to(cr, cx + 78, kFloorY);
        cairo_close_path(cr);
        cairo_clip(cr);
        drawFire(cr, cx, kFloorY);
    }
    // The mantel shelf, with stockings below and candles and a clock on top.
    roundedRectPath(cr, left - 22, top - 22, width + 44, 26, 8);
    fillAndOutline(cr, Fill::vertical(top - 22, top + 4, rgb(0xa8643a), 0.15), 4.5);
    roundedRectPath(cr, left - 26, top - 30, width + 52, 12, 6);
    fillAndOutline(cr, palette::kSnow, 3.5);
    const Rgba socks[] = {palette::kGreen, palette::kRed, palette::kBlue};
    // Stockings start at the shelf's lower edge, 294, and are 70 long, so they end at 364, above
    // the arch's peak at 375. The middle one hangs at left + 128, the centre of the hearth.
    for (int i = 0; i < 3; ++i)
        drawStocking(cr, left + 50 + i * 78, top + 4, socks[i]);
    for (const double x : {left + 6, left + width - 18}) {
        roundedRectPath(cr, x, top - 74, 14, 44, 4);
        fillAndOutline(cr, Fill::vertical(top - 74, top - 30, palette::kWhite, 0.1), 3);
        circlePath(cr, x + 7, top - 84, 14);
        fillPath(cr, Fill::radial(
                         x + 7, top - 84, 14,
                         {{0, withAlpha(rgb(0xffe58a), 0.8)}, {1, withAlpha(rgb(0xffe58a), 0)}}));
        cairo_move_to(cr, x + 7, top - 96);
        cairo_curve_to(cr, x + 13, top - 86, x + 12, top - 78, x + 7, top - 76);
        cairo_curve_to(cr, x + 2, top - 78, x + 1, top - 86, x + 7, top - 96);
        fillAndOutline(cr, palette::kYellow, 2.5);
    }
    // A gift box stands in the middle of the shelf: 54 high from top - 84, it rests on the snow at
    // top - 30, as the candles do.
    drawGiftBox(canvas, cx - 32, top - 84, 64, 54, palette::kPurple, palette::kYellow);
}

// The even-odd rule turns the two circles into a ring from 0.52 r to r. The eight berries sit at
// 0.76 r, the middle of that band, 45 degrees apart; their even count keeps gold and red
// alternating all the way round.
void drawWreath(cairo_t* cr, double cx, double cy, double r) {
    circlePath(cr, cx, cy, r);
    circlePath(cr, cx, cy, r * 0.52);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(cy - r, cy + r, palette::kPine, 0.2), 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + 0.3;
        circlePath(cr, cx + std::cos(a) * r * 0.76, cy + std::sin(a) * r * 0.76, r * 0.11);
        fillAndOutline(cr, i % 2 ? palette::kRed : palette::kGold, 2);
    }
    for (const double side : {-1.0, 1.0}) {
        polygonPath(cr, {{cx, cy + r * 0.8},
                         {cx + side * r * 0.55, cy + r * 0.5},
                         {cx + side * r * 0.5, cy + r * 1.1}});
        fillAndOutline(cr, palette::kRed, 3);
    }
    circlePath(cr, cx, cy + r * 0.8, r * 0.14);
    fillAndOutline(cr, palette::kRed, 3);
}

void drawTree(Canvas& canvas) {
    drawChristmasTree(canvas, 158, kFloorY + 8, 400);
    drawGiftBox(canvas, 52, kFloorY - 52, 70, 60, palette::kBlue, palette::kWhite);
    drawGiftBox(canvas, 200, kFloorY - 44, 60, 52, palette::kGreen, palette::kRed);
}

void drawBackground(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawWall(cr);
    drawFloor(cr);
    drawWindow(canvas);
    drawWreath(cr, kHearthX, 132, 48);
    drawFireplace(canvas);
    drawTree(canvas);
    // Two strings meet at the middle and run 20 pixels past the picture's sides, so their outer
    // ends are out of sight. They come last, in front of the room.
    const BuntingStyle pennants{40, 50, 58, 24, 0, true};
    drawBunting(cr, -20, kW / 2, 14, 46, pennants);
    BuntingStyle second = pennants;
    second.colourShift = 3;
    drawBunting(cr, kW / 2, kW + 20, 14, 46, second);
}

// A long table under a red cloth: the top, where the plates stand, then the front of the
// cloth falling to the floor.
void drawTable(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    // The picture stands on the page's bottom, so the cloth starts 250 - 246 = 4 pixels down; that
    // strip leaves room for the upper half of the edge line.
    const double top = kTableHeight - kTableTop;
    // 84 pixels of table top put its front edge at page height 250 - 88 = 162. The plates span 187
    // to 243, so they lie wholly on the top.
    const double edge = top + 84;
    const double h = canvas.height();
    cairo_rectangle(cr, -10, top, kW + 20, h);
    fillPath(cr, Fill::linear(0, top, 0, edge, {{0, rgb(0xff6b5e)}, {1, rgb(0xf0463c)}}));
    // A green runner along the middle with gold edges.
    cairo_rectangle(cr, -10, top + 22, kW + 20, 36);
    fillPath(cr, Fill::vertical(top + 22, top + 58, rgb(0x3fae5f), 0.1));
    for (const double y : {top + 22, top + 58}) {
        cairo_move_to(cr, -10, y);
        cairo_line_to(cr, kW + 10, y);
    }
    outlinePath(cr, 3, palette::kGold);
    cairo_move_to(cr, -10, top);
    cairo_line_to(cr, kW + 10, top);
    outlinePath(cr, 4.5);
    // The front of the cloth, with soft folds.
    cairo_rectangle(cr, -10, edge, kW + 20, h - edge);
    fillPath(cr, Fill::vertical(edge, h, rgb(0xe0383a), 0.12));
    for (double x = 30; x < kW; x += 90) {
        cairo_rectangle(cr, x, edge, 34, h - edge);
        fillPath(cr, Fill::linear(x, 0, x + 34, 0,
                                  {{0, withAlpha(rgb(0x9e1f2a), 0)},
                                   {0.5, withAlpha(rgb(0x9e1f2a), 0.22)},
                                   {1, withAlpha(rgb(0x9e1f2a), 0)}}));
    }
    Scatter flakes(9);
    for (double x = 50; x < kW; x += 110)
        drawSnowflake(cr, x + flakes.between(-10, 10), edge + flakes.between(60, 120),
                      flakes.between(9, 13), withAlpha(palette::kWhite, 0.55), 2.5);
    // A lace border hanging from the table's edge.
    cairo_move_to(cr, -10, edge - 4);
    cairo_line_to(cr, kW + 10, edge - 4);
    const double scallop = 28;
    // Scallops run back from the right. 1383 is not a multiple of 28, so the fiftieth ends at -27,
    // beyond the left edge, where the uneven finish is not seen.
    for (double x = kW + 10; x > -10; x -= scallop)
        cairo_curve_to(cr, x, edge + 22, x - scallop, edge + 22, x - scallop, edge + 6);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kSnow, 3.5);
    for (double x = -10 + scallop / 2; x < kW + 10; x += scallop)
        dot(cr, x, edge + 8, 3, rgb(0xf0463c));
    cairo_move_to(cr, -10, edge - 4);
    cairo_line_to(cr, kW + 10, edge - 4);
    outlinePath(cr, 4.5);
}

// A round plate seen from above the table: its coloured rim and its white middle.
void drawPlate(Canvas& canvas, const Rgba& rim) {
    cairo_t* cr = canvas.cr();
    // On the 150 by 56 canvas the centre is (75, 26) and the radii are 71 and 22. The shadow, 5
    // lower, ends at 53 and still fits.
    const double cx = canvas.width() / 2.0;
    const double cy = canvas.height() / 2.0 - 2;
    const double rx = cx - 4;
    const double ry = 22;
    ellipsePath(cr, cx, cy + 5, rx, ry);
    fillPath(cr, withAlpha(rgb(0x7a1020), 0.35));
    ellipsePath(cr, cx, cy, rx, ry);
    fillAndOutline(cr, Fill::vertical(cy - ry, cy + ry, rim, 0.15), 3.5);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        dot(cr, cx + std::cos(a) * (rx - 7), cy + std::sin(a) * (ry - 4), 2.6,
            withAlpha(palette::kWhite, 0.9));
    }
    ellipsePath(cr, cx, cy + 1, rx * 0.72, ry * 0.64);
    fillAndOutline(cr, Fill::vertical(cy - ry * 0.6, cy + ry * 0.7, rgb(0xfdfcff), 0.06), 2.5,
                   darker(rim, 0.3));
}

}  // namespace

std::string backgroundPath() {
    return kFeedingFolder + "bg.png";
}

std::string tablePath() {
    return kFeedingFolder + "table.png";
}

std::vector<Picture> roomPictures() {
    std::vector<Picture> pictures{
        {backgroundPath(), static_cast<int>(kW), static_cast<int>(kH), drawBackground},
        {tablePath(), static_cast<int>(kW), kTableHeight, drawTable},
    };
    // One rim colour per plate, in plate order; raising kPlateCount needs another here as well as
    // in kPlateX.
    const Rgba rims[kPlateCount] = {palette::kSky, palette::kGreen, palette::kGold,
                                    palette::kPurple, palette::kPink};
    for (int plate = 1; plate <= kPlateCount; ++plate) {
        // The lambda keeps its own copy of the colour, since it outlives this function's local
        // array.
        const Rgba rim = rims[plate - 1];
        pictures.push_back({platePath(plate), kPlateWidth, kPlateHeight,
                            [rim](Canvas& canvas, Look) { drawPlate(canvas, rim); }});
    }
    return pictures;
}

}  // namespace content::scenes::p001
