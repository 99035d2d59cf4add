/*
 * Paints the bedroom backdrop with cairo and hands it out as a Picture whose callback does the
 * drawing. drawBackground runs the helpers from back to front on one canvas, so a later helper
 * covers an earlier one: wall and floor, then furniture and rug, then gifts and lights.
 * Coordinates here are picture pixels with y down, while the shared layout constants count y up,
 * so a height taken from the layout has to be flipped first. The helpers share the canvas's cairo
 * context and its state, so a clip set for one drawing is undone before the next.
 */
#include <algorithm>
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/dressup/DressUpGeometry.h"
#include "scenes/dressup/DressUpScreens.h"

namespace content::scenes::dressup {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = kRoomWidth;
constexpr double kH = kRoomHeight;
// Picture pixels, y down: the foot of the wall, and the floor under the pet's feet.
constexpr double kFloorY = 500;
// Flips the pet's feet from layout to picture: they lie at 420 - 210 = 210 above the bottom, which
// is 768 - 210 = 558 down from the top.
constexpr double kFeetY = kRoomHeight - (kPetY - kPetHeight / 2);
constexpr double kMirrorX = 625;
constexpr double kWardrobeLeft = 1085;
constexpr double kWardrobeRight = 1295;
constexpr double kWardrobeTop = 105;

const Rgba kWood = rgb(0xc98552);
const Rgba kDarkWood = rgb(0x8a4a2a);

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    fillPath(cr, Fill::linear(0, 0, 0, kFloorY,
                              {{0, rgb(0xffc9c2)}, {0.6, rgb(0xffdcd0)}, {1, rgb(0xffe8dc)}}));
    // White bands 36 wide repeat every 72 pixels, so band and gap are equally wide.
    for (double x = 0; x < kW; x += 72) {
        cairo_rectangle(cr, x, 0, 36, kFloorY);
        fillPath(cr, withAlpha(palette::kWhite, 0.22));
    }
    Scatter scatter(88);
    // The row number y / 70 decides the shift: row 60 starts at x 54, the middle of a plain band,
    // and row 130 at x 90, the middle of a white one. That gives a staggered pattern; changing the
    // first y or the step means checking that the whole-number division still alternates.
    for (double y = 60; y < kFloorY - 40; y += 70)
        for (double x = 54 + (static_cast<int>(y) / 70 % 2) * 36; x < kW; x += 72)
            starPath(cr, x, y + scatter.between(-3, 3), 9, 4, 5);
    // The stars were collected into one path, so a single fill colours them.
    fillPath(cr, withAlpha(rgb(0xffa0b4), 0.45));
    // The skirting board starts 10 pixels left of the picture and ends 10 past its right side,
    // which keeps the rounded ends out of sight. Its lower rim reaches 4 pixels below kFloorY,
    // where the floor is painted next.
    roundedRectPath(cr, -10, kFloorY - 26, kW + 20, 30, 6);
    fillAndOutline(cr, Fill::vertical(kFloorY - 26, kFloorY + 4, palette::kSnow, 0.1), 4);
}

void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    fillPath(cr, Fill::vertical(kFloorY, kH, rgb(0xd8995f), 0.18));
    // Board edges run at 530, 568 and so on, one every 38 pixels.
    for (double y = kFloorY + 30; y < kH; y += 38) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.4));
    Scatter joints(14);
    // Each row of joints starts at its own random x and goes on in random steps of 220 to 360, so
    // joints do not line up from row to row. A joint ends on a board edge: 500 to 530, then 538 to
    // 568.
    for (double y = kFloorY; y < kH; y += 38)
        for (double x = joints.between(0, 200); x < kW; x += joints.between(220, 360)) {
            cairo_move_to(cr, x, y);
            // The last row starts at 766, so its joints are cut at the picture's foot instead of
            // running to 796.
            cairo_line_to(cr, x, std::min(y + 30, kH));
        }
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.3));
}

// A string of coloured bulbs sagging along the top of the wall, each with its glow.
void drawFairyLights(cairo_t* cr) {
    const double x0 = kStripWidth;
    const double x1 = kW + 10;
    // Half a sine wave: the wire hangs at y 26 at both ends and sinks to 66 midway, near x 766.
    // Wire and bulbs both use this function, so they stay together if the sag changes.
    auto wireY = [&](double x) { return 26 + 40 * std::sin((x - x0) / (x1 - x0) * kPi); };
    cairo_move_to(cr, x0, wireY(x0));
    // Steps of 8 from 160 end at 1368, just past the picture's right side at 1363, so no loose end
    // shows.
    for (double x = x0; x <= x1; x += 8)
        cairo_line_to(cr, x, wireY(x));
    outlinePath(cr, 3);
    const Rgba colours[] = {palette::kRed, palette::kYellow, palette::kGreen,
                            palette::kSky, palette::kPink,   palette::kOrange};
    int i = 0;
    for (double x = x0 + 30; x < kW; x += 58, ++i) {
        const Rgba& colour = colours[i % 6];
        const double y = wireY(x) + 16;
        // Glow first, then cap, then bulb. The cap covers y - 16 to y - 7, hanging from the wire,
        // and the bulb's top at y - 11 overlaps it, so no gap shows between them.
        circlePath(cr, x, y, 24);
        fillPath(cr,
                 Fill::radial(x, y, 24, {{0, withAlpha(colour, 0.55)}, {1, withAlpha(colour, 0)}}));
        roundedRectPath(cr, x - 5, y - 16, 10, 9, 2);
        fillAndOutline(cr, palette::kGrey, 2.5);
        ellipsePath(cr, x, y, 8, 11);
        fillAndOutline(cr, Fill::radial(x - 2, y - 3, 12, {{0, lighter(colour, 0.6)}, {1, colour}}),
                       2.5);
    }
}

// The corner of a bed with a patchwork quilt, mostly behind the sliding panel.
void drawBed(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double left = kStripWidth - 20;
    const double right = 440;
    roundedRectPath(cr, left, 250, 46, 300, 18);
    fillAndOutline(cr, Fill::vertical(250, 550, kWood, 0.2));
    dropShadow(canvas,
               [&](cairo_t* c) { roundedRectPath(c, left + 30, 380, right - left, 150, 20); },
               {6, 6, 8});
    // The mattress runs from x 170 to 440, which lies within the 160 to 460 that the sliding panel
    // takes up in the layout.
    roundedRectPath(cr, left + 30, 380, right - left - 30, 150, 20);
    fillAndOutline(cr, Fill::vertical(380, 530, palette::kSnow, 0.1));
    roundedRectPath(cr, left + 46, 340, 120, 60, 26);
    fillAndOutline(cr, Fill::vertical(340, 400, palette::kWhite, 0.12));
    const Rgba patches[] = {palette::kPink, palette::kSky, palette::kYellow, palette::kGreen};
    // The clip set below lasts until this object goes out of scope at the end of the function, so
    // anything added further down is cut to the quilt as well.
    SavedState state(cr);
    roundedRectPath(cr, left + 112, 394, right - left - 116, 130, 16);
    // The path is kept so that the next line can stroke it. With the clip already in force, only
    // the inner half of that stroke shows.
    cairo_clip_preserve(cr);
    outlinePath(cr);
    int k = 0;
    // Patches of 46 by 36 sit on a grid of 52 by 44, leaving seams between them. Four columns
    // start before x 440 (252, 304, 356, 408), and k runs on from row to row, so with four colours
    // each column keeps one colour. The last column would reach 457 and is cut by the clip at 436.
    for (double y = 394; y < 524; y += 44)
        for (double x = left + 112; x < right; x += 52, ++k) {
            roundedRectPath(cr, x + 3, y + 3, 46, 36, 8);
            fillPath(cr, patches[k % 4]);
            heartPath(cr, x + 26, y + 21, 14);
            fillPath(cr, withAlpha(palette::kWhite, 0.75));
        }
}

// A standing oval mirror on gold feet, its glass showing a cool shine.
void drawMirror(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kMirrorX;
    const double cy = 290;
    // Each leg is stroked twice along the same line, 16 wide and then 8 wide in gold, which leaves
    // a 4 pixel rim on both sides. The legs start on the frame's edge: 120 below the centre, an
    // oval of 100 by 150 is 60 wide to each side. The frame is painted afterwards and covers the
    // joins.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 60, cy + 120);
        cairo_line_to(cr, cx + side * 86, kFloorY + 30);
        outlinePath(cr, 16);
        cairo_move_to(cr, cx + side * 60, cy + 120);
        cairo_line_to(cr, cx + side * 86, kFloorY + 30);
        outlinePath(cr, 8, palette::kGold);
    }
    dropShadow(canvas, [&](cairo_t* c) { ellipsePath(c, cx, cy, 100, 150); }, {6, 6, 8});
    ellipsePath(cr, cx, cy, 100, 150);
    fillAndOutline(cr, Fill::vertical(cy - 150, cy + 150, palette::kGold, 0.25));
    ellipsePath(cr, cx, cy, 80, 130);
    fillAndOutline(cr,
                   Fill::linear(cx - 80, cy - 130, cx + 80, cy + 130,
                                {{0, rgb(0xe8f7ff)}, {0.6, rgb(0xbfe4fb)}, {1, rgb(0x9fd2f2)}}),
                   4);
    {
        SavedState state(cr);
        // The clip is 2 pixels smaller than the glass, half the width of its 4 pixel outline, so
        // the shine does not paint over the rim.
        ellipsePath(cr, cx, cy, 78, 128);
        cairo_clip(cr);
        for (const double dx : {-40.0, 0.0}) {
            polygonPath(cr, {{cx + dx - 30, cy + 60},
                             {cx + dx + 40, cy - 90},
                             {cx + dx + 62, cy - 80},
                             {cx + dx - 8, cy + 70}});
            fillPath(cr, withAlpha(palette::kWhite, 0.55));
        }
    }
    // The heart comes last and sits across the top of the frame, whose upper edge is at cy - 150.
    heartPath(cr, cx, cy - 158, 34);
    fillAndOutline(cr, palette::kPink, 4);
}

// A hanger on the rail with one garment.
void drawHangingGarment(cairo_t* cr, double x, double rail, const Rgba& colour, bool dress) {
    cairo_move_to(cr, x, rail);
    cairo_line_to(cr, x, rail + 14);
    cairo_move_to(cr, x - 26, rail + 26);
    cairo_line_to(cr, x, rail + 12);
    cairo_line_to(cr, x + 26, rail + 26);
    outlinePath(cr, 4);
    const double top = rail + 22;
    if (dress)
        polygonPath(cr, {{x - 16, top}, {x + 16, top}, {x + 34, top + 150}, {x - 34, top + 150}});
    else
        polygonPath(cr, {{x - 18, top},
                         {x + 18, top},
                         {x + 32, top + 20},
                         {x + 30, top + 120},
                         {x - 30, top + 120},
                         {x - 32, top + 20}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Both shapes share a 150 pixel shade, so the shorter top, 120 high, ends before the full
    // depth of it.
    fillAndOutline(cr, Fill::vertical(top, top + 150, colour, 0.2), 4);
    // The limit stays above the hem: a dress gets four flakes, at 34, 68, 102 and 136 of its 150
    // pixels, and a top three, the last at 102 of 120.
    for (double y = top + 34; y < top + (dress ? 140 : 110); y += 34)
        drawSnowflake(cr, x, y, 8, withAlpha(palette::kWhite, 0.8), 2.5);
}

// A wardrobe with both doors open on a rail of colourful clothes, drawers below.
void drawWardrobe(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double l = kWardrobeLeft;
    const double r = kWardrobeRight;
    const double t = kWardrobeTop;
    const double b = kFloorY + 20;
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, l, t, r - l, b - t, 14); }, {6, 6, 10});
    roundedRectPath(cr, l, t, r - l, b - t, 14);
    fillAndOutline(cr, Fill::vertical(t, b, kWood, 0.2));
    roundedRectPath(cr, l - 14, t - 26, r - l + 28, 34, 12);
    fillAndOutline(cr, Fill::vertical(t - 26, t + 8, lighter(kWood, 0.15), 0.2));
    // The lowest 120 pixels are kept for the drawers: the hollow ends at 400 and the body at 520.
    const double innerBottom = b - 120;
    roundedRectPath(cr, l + 16, t + 20, r - l - 32, innerBottom - t - 20, 8);
    fillAndOutline(cr, Fill::vertical(t + 20, innerBottom, rgb(0x7d4a33), 0.3), 4);
    const double rail = t + 44;
    cairo_move_to(cr, l + 16, rail);
    cairo_line_to(cr, r - 16, rail);
    outlinePath(cr, 6, palette::kGrey);
    // The garments hang 50 pixels apart but are over 60 wide, so each one overlaps the one before
    // it. Their hems end at 321 at the lowest, clear of the hollow's floor at 400.
    drawHangingGarment(cr, l + 56, rail, palette::kPink, true);
    drawHangingGarment(cr, l + 106, rail, palette::kSky, false);
    drawHangingGarment(cr, l + 156, rail, palette::kGreen, true);
    for (int drawer = 0; drawer < 2; ++drawer) {
        // Drawers 44 high every 52 pixels leave a gap of 8: they cover 410 to 454 and 462 to 506.
        const double y = innerBottom + 10 + drawer * 52;
        roundedRectPath(cr, l + 16, y, r - l - 32, 44, 8);
        fillAndOutline(cr, Fill::vertical(y, y + 44, lighter(kWood, 0.1), 0.15), 4);
        circlePath(cr, (l + r) / 2, y + 22, 7);
        fillAndOutline(cr, palette::kGold, 3);
    }
    // The open doors, turned towards the room.
    for (const double side : {-1.0, 1.0}) {
        const double hinge = side < 0 ? l : r;
        // `side` mirrors one set of sums for both doors. The free edges land at x 1027 and 1353,
        // the latter 10 pixels inside the picture, so there is little room to widen the doors.
        const double edge = hinge + side * 58;
        // The free edge is 20 pixels shorter than the hinge at top and bottom, which makes the
        // door look turned.
        polygonPath(cr, {{hinge, t + 4}, {edge, t + 24}, {edge, b - 24}, {hinge, b - 4}});
        fillAndOutline(cr, Fill::linear(hinge, 0, edge, 0, {{0, darker(kWood, 0.1)}, {1, kWood}}));
        polygonPath(cr, {{hinge + side * 12, t + 30},
                         {edge - side * 10, t + 44},
                         {edge - side * 10, b - 44},
                         {hinge + side * 12, b - 30}});
        outlinePath(cr, 3, withAlpha(kDarkWood, 0.7));
        circlePath(cr, edge - side * 18, (t + b) / 2, 6);
        fillAndOutline(cr, palette::kGold, 3);
    }
}

// A round striped rug for the pet to stand on.
void drawRug(cairo_t* cr) {
    const double cx = kPetX;
    // The rug's centre is 10 pixels below the feet, at y 568, so the pet stands on it and not at
    // its front edge.
    const double cy = kFeetY + 10;
    const Rgba rings[] = {palette::kPink, palette::kSnow, rgb(0xffb3cf), palette::kSnow};
    ellipsePath(cr, cx, cy + 6, 250, 62);
    fillPath(cr, withAlpha(kDarkWood, 0.3));
    // Painted from the largest oval inwards, each covering the middle of the last: half-widths
    // 250, 198, 146 and 94. The reverse order would leave just the outer one visible.
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, cx, cy, 250 - i * 52, 60 - i * 12.5);
        if (i == 0)
            fillAndOutline(cr, rings[i]);
        else
            fillPath(cr, rings[i]);
    }
}

// The order of calls is the depth of the room. The gifts come after the wardrobe because they
// stand in front of it, and the lights come last because their glow reaches over the wardrobe's
// top. There is one look, so the Look argument is ignored.
void drawBackground(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    drawWall(cr);
    drawFloor(cr);
    drawBed(canvas);
    drawMirror(canvas);
    drawWardrobe(canvas);
    drawRug(cr);
    drawGiftBox(canvas, 1170, 600, 80, 64, palette::kPurple, palette::kYellow);
    drawGiftBox(canvas, 1262, 620, 62, 50, palette::kRed, palette::kGreen);
    drawFairyLights(cr);
}

}  // namespace

Picture bedroomPicture() {
    // The room's size is kept as doubles for the layout sums, so it is cast to whole pixels here.
    return {kFolder + "bg.png", static_cast<int>(kW), static_cast<int>(kH), drawBackground};
}

}  // namespace content::scenes::dressup
