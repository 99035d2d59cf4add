/*
 * Paints the whole playroom into one page-sized picture. playroomPicture() hands out the path, the
 * size and drawBackground(), which calls one function for each part of the room from back to
 * front, so that later parts cover earlier ones. The wall's foot and the toys' resting line come
 * from the game's geometry, so the painted floor moves with those constants, while most furniture
 * has fixed places. Stray details such as jitter and board joints come from Scatter objects seeded
 * with constants.
 */
#include <algorithm>
#include <cmath>

#include "drawing/Bunting.h"
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p008/GiftGeometry.h"
#include "scenes/p008/GiftScreens.h"

namespace content::scenes::p008 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kPi = 3.14159265358979323846;
// Both sizes are held as doubles for the drawing sums; playroomPicture() turns them back into
// whole pixels.
constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Picture pixels, y down: the chair rail, the foot of the wall and the line the toys
// rest on.
constexpr double kRailY = 372;
// The geometry measures heights up from the page's bottom and the picture down from its top, hence
// the subtraction.
constexpr double kFootY = kH - kWallFootY;
constexpr double kRestY = kH - kFloorY;

// The window is centred above the middle of the floor, where the boxes fall.
constexpr double kWindowX = kW / 2;
// The window runs from 92 to 322 and its curtains hang 40 lower, to 362, which keeps them just
// above the chair rail at 372.
constexpr double kWindowTop = 92;
constexpr double kWindowWidth = 230;
constexpr double kWindowHeight = 230;

const Rgba kWood = rgb(0xe2a66b);
const Rgba kDarkWood = rgb(0x9a5a30);
const Rgba kMint = rgb(0x8fdcc0);

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFootY);
    fillPath(cr, Fill::linear(0, 0, 0, kRailY,
                              {{0, rgb(0xb9e3ff)}, {0.7, rgb(0xd6efff)}, {1, rgb(0xe6f6ff)}}));
    // White stripes 34 wide alternate with bare gaps of the same width.
    for (double x = 0; x < kW; x += 68) {
        cairo_rectangle(cr, x, 0, 34, kRailY);
        fillPath(cr, withAlpha(palette::kWhite, 0.25));
    }
    Scatter scatter(808);
    int k = 0;
    // Odd rows shift by half a step. In the row at 48 the division gives 0 and x starts at 51, the
    // middle of a bare gap; at 106 it gives 1 and x starts at 85, the middle of a white stripe.
    for (double y = 48; y < kRailY - 24; y += 58)
        for (double x = 51 + (static_cast<int>(y) / 58 % 2) * 34; x < kW; x += 68, ++k) {
            const double jitter = scatter.between(-3, 3);
            // The counter runs on across rows instead of starting again, and its parity picks a
            // snowflake or a star.
            if (k % 2) {
                drawSnowflake(cr, x, y + jitter, 9, withAlpha(palette::kWhite, 0.8), 2.5);
            } else {
                starPath(cr, x, y + jitter, 9, 4, 5);
                fillPath(cr, withAlpha(rgb(0xffd75e), 0.55));
            }
        }
    // Mint panels under the chair rail, and the white skirting at the wall's foot.
    cairo_rectangle(cr, 0, kRailY, kW, kFootY - kRailY);
    fillPath(cr, Fill::vertical(kRailY, kFootY, kMint, 0.12));
    for (double x = 18; x < kW; x += 114) {
        // The panels end 26 above the wall's foot, 4 clear of the skirting's top edge.
        roundedRectPath(cr, x, kRailY + 18, 90, kFootY - kRailY - 44, 10);
        fillAndOutline(cr, withAlpha(lighter(kMint, 0.35), 0.8), 3, withAlpha(rgb(0x3f9c7e), 0.5));
    }
    // The rail and the skirting stick out 10 past both sides of the page, so their rounded ends
    // and end outlines are cut off.
    roundedRectPath(cr, -10, kRailY - 8, kW + 20, 16, 6);
    fillAndOutline(cr, Fill::vertical(kRailY - 8, kRailY + 8, palette::kWhite, 0.1), 4);
    // The skirting reaches 4 past the wall's foot. drawFloor() paints from that line afterwards
    // and trims it straight, so the wall has to come first.
    roundedRectPath(cr, -10, kFootY - 22, kW + 20, 26, 6);
    fillAndOutline(cr, Fill::vertical(kFootY - 22, kFootY + 4, palette::kSnow, 0.1), 4);
}

void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFootY, kW, kH - kFootY);
    fillPath(cr, Fill::vertical(kFootY, kH, kWood, 0.16));
    for (double y = kFootY + 28; y < kH; y += 36) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    // All the board lines go into one path and one stroke, so the see-through colour is laid on
    // evenly.
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.35));
    Scatter joints(31);
    // Each row draws its own first joint and its own gaps of 210 to 340, so the joints do not line
    // up from board to board. A joint is 28 long and ends on the next board line, or at the page's
    // edge in a row that is cut short.
    for (double y = kFootY; y < kH; y += 36)
        for (double x = joints.between(0, 180); x < kW; x += joints.between(210, 340)) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, std::min(y + 28, kH));
        }
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.25));
}

// A round rug of rainbow rings in the middle of the floor, under the line the toys rest
// on.
void drawRug(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kW / 2;
    const double cy = kRestY + 8;
    const double rx = 410;
    const double ry = 84;
    dropShadow(canvas, [&](cairo_t* c) { ellipsePath(c, cx, cy, rx, ry); },
               {0, 6, 8, {0.35, 0.18, 0.05, 0.3}});
    // A frilled edge of little scallops.
    for (int i = 0; i < 56; ++i) {
        // The scallops are centred on the rug's edge. The first ring then covers their inner
        // halves and leaves the outer ones as the frill.
        const double a = i * 2 * kPi / 56;
        circlePath(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry, 14);
    }
    fillAndOutline(cr, palette::kWhite, 3.5);
    const Rgba rings[] = {palette::kSky, palette::kYellow, palette::kPink, kMint, palette::kWhite};
    for (int i = 0; i < 5; ++i) {
        // Rings shrink by 0.19 of the full size, from 1 down to 0.24, and are painted largest
        // first so that each leaves a band of the one before it.
        const double t = 1 - i * 0.19;
        ellipsePath(cr, cx, cy, rx * t, ry * t);
        fillAndOutline(cr, rings[i], i == 0 ? 4 : 2.5,
                       i == 0 ? palette::kOutline : withAlpha(palette::kOutline, 0.35));
    }
    starPath(cr, cx, cy, 26, 11, 5);
    fillPath(cr, withAlpha(palette::kYellow, 0.9));
}

void drawWindowView(Canvas& canvas, double x, double y) {
    cairo_t* cr = canvas.cr();
    const double w = kWindowWidth;
    const double h = kWindowHeight;
    // The view fills a plain rectangle; the arched shape comes from the clip that drawWindow() has
    // set, so this must be called inside it.
    cairo_rectangle(cr, x, y, w, h);
    fillPath(cr, Fill::linear(0, y, 0, y + h,
                              {{0, rgb(0x63b9f2)}, {0.65, rgb(0xaee2fb)}, {1, rgb(0xe8f7ff)}}));
    cairo_move_to(cr, x, y + 170);
    cairo_curve_to(cr, x + 70, y + 140, x + 150, y + 185, x + w, y + 150);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    fillPath(cr, Fill::vertical(y + 140, y + h, palette::kSnow, 0.06));
    // Both stand below the window's cross bar.
    drawChristmasTree(canvas, x + 172, y + 206, 80);
    drawSnowman(canvas, x + 62, y + 214, 80);
    // The flakes are painted last, so snow also falls in front of the tree and the snowman.
    Scatter flakes(64);
    for (int i = 0; i < 24; ++i)
        drawSnowflake(cr, flakes.between(x + 8, x + w - 8), flakes.between(y + 8, y + h - 40),
                      flakes.between(4, 8), withAlpha(palette::kWhite, 0.95), 2);
}

// An arched window onto the snowy garden, with curtains tied back at each side.
void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = kWindowX - kWindowWidth / 2;
    const double y = kWindowTop;
    const double w = kWindowWidth;
    const double h = kWindowHeight;
    // The inset shrinks the arch evenly: 0 gives a radius of 115 and 13 gives 102, about the same
    // centre.
    const auto arch = [&](double inset) {
        const double r = w / 2 - inset;
        // Without a new sub-path, the second of two arches in one path would be joined to the
        // first by a stray line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, kWindowX, y + w / 2, r, kPi, 2 * kPi);
        cairo_line_to(cr, kWindowX + r, y + h - inset);
        cairo_line_to(cr, kWindowX - r, y + h - inset);
        cairo_close_path(cr);
    };
    {
        // The clip lasts only for this block. The frame, sill and curtains reach outside the arch
        // and would be cut off if it stayed on.
        SavedState state(cr);
        arch(0);
        cairo_clip(cr);
        drawWindowView(canvas, x, y);
    }
    arch(0);
    arch(13);
    // With both arches in one path, the even-odd rule fills just the 13 wide band between them.
    // The winding rule would fill the inner arch as well and hide the garden.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(y, y + h, palette::kWhite, 0.06), 4.5);
    // The usual rule must be back before the cross bars: they share one path, and even-odd would
    // leave a hole where they cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRectPath(cr, kWindowX - 6, y + 10, 12, h - 20, 4);
    roundedRectPath(cr, x + 10, y + h * 0.5 - 6, w - 20, 12, 4);
    outlineBehindAndFill(cr, palette::kWhite, 2);
    roundedRectPath(cr, x - 24, y + h - 4, w + 48, 20, 8);
    fillAndOutline(cr, Fill::vertical(y + h, y + h + 20, palette::kWhite, 0.1), 4.5);
    const Rgba curtain = rgb(0xffc23d);
    for (const double side : {-1.0, 1.0}) {
        // The curtain's outer edge lies 40 outside the window and its inner edge 26 inside. Below,
        // subtracting a multiple of side moves towards the window and adding one moves away, so
        // the same sums serve both curtains.
        const double edge = side < 0 ? x - 40 : x + w + 40;
        const double inner = side < 0 ? x + 26 : x + w - 26;
        cairo_move_to(cr, edge, y - 30);
        cairo_line_to(cr, inner, y - 30);
        cairo_curve_to(cr, inner, y + 70, edge - side * 10, y + 130, edge - side * 6, y + 150);
        cairo_curve_to(cr, edge - side * 10, y + 190, edge, y + 230, edge - side * 6, y + h + 40);
        cairo_line_to(cr, edge + side * 18, y + h + 40);
        cairo_line_to(cr, edge + side * 18, y - 30);
        cairo_close_path(cr);
        fillAndOutline(
            cr, Fill::linear(edge, 0, inner, 0, {{0, darker(curtain, 0.12)}, {1, curtain}}), 4.5);
        Scatter dots(side < 0 ? 5 : 6);
        for (int i = 0; i < 7; ++i) {
            const double t = i / 7.0;
            // The share of the curtain's 66 width shrinks on the way down, from about 23 at the
            // top star to about 3 at the last, so the stars follow the cloth as it narrows.
            starPath(cr, edge + side * 4 + (inner - edge) * 0.35 * (1 - t) + dots.between(-3, 3),
                     y - 12 + t * (h + 40), 6, 2.6, 5);
        }
        fillPath(cr, withAlpha(palette::kWhite, 0.85));
        // The tie sits over the narrowest point, at y + 150, and hides the bend where the two
        // curves meet.
        roundedRectPath(cr, edge - side * 16 - 9, y + 140, 18, 22, 7);
        fillAndOutline(cr, palette::kPink, 3.5);
    }
    roundedRectPath(cr, x - 62, y - 44, w + 124, 14, 7);
    fillAndOutline(cr, palette::kPink, 3.5);
    for (const double end : {x - 62, x + w + 62}) {
        circlePath(cr, end, y - 37, 11);
        fillAndOutline(cr, palette::kYellow, 3.5);
    }
}

// One toy block with a picture on its face instead of a letter.
void drawBlock(cairo_t* cr, double x, double y, double size, const Rgba& colour, int picture) {
    roundedRectPath(cr, x, y, size, size, 7);
    fillAndOutline(cr, Fill::vertical(y, y + size, colour, 0.18), 4);
    roundedRectPath(cr, x + 7, y + 7, size - 14, size - 14, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.85));
    const double cx = x + size / 2;
    const double cy = y + size / 2;
    // The cases only lay a path; the fill after the switch paints it in the block's own colour.
    // Any number other than 0 or 1 gives a round dot.
    switch (picture) {
        case 0:
            starPath(cr, cx, cy + 1, size * 0.3, size * 0.13, 5);
            break;
        case 1:
            heartPath(cr, cx, cy + 1, size * 0.5);
            break;
        default:
            circlePath(cr, cx, cy, size * 0.22);
            break;
    }
    fillPath(cr, colour);
}

// A wall shelf left of the window with a pyramid of blocks and a spinning top.
void drawShelf(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double left = 372;
    const double right = 532;
    const double top = 262;
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, left, top, right - left, 16, 6); },
               {4, 6, 6});
    for (const double x : {left + 22, right - 34}) {
        polygonPath(cr, {{x, top + 14}, {x + 12, top + 14}, {x + 12, top + 44}});
        fillAndOutline(cr, kDarkWood, 3);
    }
    // The lower blocks stand 4 apart, and the third is centred over that gap: 37 + 23 = 60,
    // halfway between 12 and 108.
    drawBlock(cr, left + 12, top - 46, 46, palette::kRed, 0);
    drawBlock(cr, left + 62, top - 46, 46, palette::kBlue, 1);
    drawBlock(cr, left + 37, top - 92, 46, palette::kGreen, 2);
    // The top: a striped cone on its point with a knob.
    const double tx = right - 34;
    cairo_move_to(cr, tx, top);
    cairo_curve_to(cr, tx - 34, top - 12, tx - 30, top - 46, tx, top - 48);
    cairo_curve_to(cr, tx + 30, top - 46, tx + 34, top - 12, tx, top);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(top - 48, top, palette::kPurple, 0.2), 4);
    cairo_move_to(cr, tx - 28, top - 30);
    cairo_curve_to(cr, tx - 10, top - 24, tx + 10, top - 24, tx + 28, top - 30);
    outlinePath(cr, 6, palette::kYellow);
    roundedRectPath(cr, tx - 5, top - 64, 10, 18, 4);
    fillAndOutline(cr, palette::kRed, 3);
    // The board goes on last, over the bracket tops and the lower outlines of the toys, so that
    // everything seems to stand on it.
    roundedRectPath(cr, left, top, right - left, 16, 6);
    fillAndOutline(cr, Fill::vertical(top, top + 16, kWood, 0.2), 4);
}

// A child's painting right of the window: a rainbow over two clouds and a sun.
void drawPainting(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = 846;
    const double y = 158;
    const double w = 150;
    const double h = 116;
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, x, y, w, h, 8); }, {4, 6, 6});
    roundedRectPath(cr, x, y, w, h, 8);
    fillAndOutline(cr, Fill::vertical(y, y + h, palette::kGold, 0.2), 4.5);
    roundedRectPath(cr, x + 12, y + 12, w - 24, h - 24, 4);
    fillAndOutline(cr, palette::kWhite, 3);
    // This clip to the paper holds until the function returns. The clouds need it: they reach up
    // to 76 from the middle, while the paper ends at 63.
    SavedState state(cr);
    roundedRectPath(cr, x + 12, y + 12, w - 24, h - 24, 4);
    cairo_clip(cr);
    const Rgba bands[] = {palette::kRed,   palette::kOrange, palette::kYellow,
                          palette::kGreen, palette::kSky,    palette::kPurple};
    const double cx = x + w / 2;
    const double cy = y + h - 18;
    for (int i = 0; i < 6; ++i) {
        cairo_new_sub_path(cr);
        // Each band's radius is 7 smaller than the last and its stroke is 7 wide, so the colours
        // touch without gaps.
        cairo_arc(cr, cx, cy, 56 - i * 7, kPi, 2 * kPi);
        setSource(cr, bands[i]);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    for (const double side : {-1.0, 1.0}) {
        const double px = cx + side * 48;
        circlePath(cr, px - 10, cy - 2, 12);
        circlePath(cr, px + 6, cy - 8, 15);
        circlePath(cr, px + 18, cy, 10);
        fillAndOutline(cr, palette::kWhite, 2.5);
    }
    circlePath(cr, x + w - 30, y + 30, 10);
    fillAndOutline(cr, palette::kYellow, 2.5);
}

// An open toy chest in the far right corner, mostly behind the friend.
void drawToyChest(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double left = 1226;
    // The chest starts 96 above the wall's foot and ends 22 below it, which stands it on the floor
    // in front of the wall.
    const double top = kFootY - 96;
    const double bottom = kFootY + 22;
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, left, top, 170, bottom - top, 10); },
               {4, 6, 8});
    // The lid stands open against the wall; a ball and a bear's ear peep out.
    roundedRectPath(cr, left + 6, top - 70, 160, 66, 12);
    fillAndOutline(cr, Fill::vertical(top - 70, top - 4, palette::kBlue, 0.2));
    circlePath(cr, left + 58, top - 4, 26);
    fillAndOutline(cr, Fill::radial(left + 50, top - 14, 30,
                                    {{0, lighter(palette::kRed, 0.4)}, {1, palette::kRed}}));
    circlePath(cr, left + 112, top - 10, 14);
    fillAndOutline(cr, palette::kBrown);
    circlePath(cr, left + 112, top - 10, 7);
    fillPath(cr, rgb(0xe8b48a));
    // The front is painted after the lid, the ball and the ear, and covers their lower parts so
    // that they appear to be inside.
    roundedRectPath(cr, left, top, 170, bottom - top, 10);
    fillAndOutline(cr, Fill::vertical(top, bottom, palette::kBlue, 0.2));
    roundedRectPath(cr, left, top + 24, 170, 14, 0);
    fillAndOutline(cr, palette::kYellow, 3.5);
    starPath(cr, left + 60, top + 72, 18, 8, 5);
    fillAndOutline(cr, palette::kYellow, 3);
}

// The look is ignored, so the room is painted the same for each one.
void drawBackground(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    // Set once, before anything is drawn, so the outlines that follow get rounded corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawWall(cr);
    drawFloor(cr);
    drawWindow(canvas);
    drawShelf(canvas);
    drawPainting(canvas);
    drawChristmasTree(canvas, 70, kFootY + 10, 360);
    drawToyChest(canvas);
    drawRug(canvas);
    const BuntingStyle pennants{40, 50, 58, 24, 1, true};
    drawBunting(cr, -20, kW / 2, 12, 44, pennants);
    BuntingStyle second = pennants;
    // The two strings meet at the middle of the page and differ only in this shift of their
    // colours.
    second.colourShift = 4;
    drawBunting(cr, kW / 2, kW + 20, 12, 44, second);
}

}  // namespace

pictures::Picture playroomPicture() {
    return {kBackgroundPath, static_cast<int>(kW), static_cast<int>(kH), drawBackground};
}

}  // namespace content::scenes::p008
