/*
 * Paints the living room as a full-page background, along with a transparent page-sized picture
 * and the frost that lies over the window. roomPictures() returns the three entries, and the
 * drawing happens in their callbacks. The window and the fireplace are placed by areas from the
 * room's geometry, which toPicture() turns from y-up into y-down boxes. drawRoom() runs its
 * helpers from back to front, and that order matters where their shapes overlap.
 */
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"

namespace content::scenes::p006 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Picture pixels, y down.
constexpr double kFootY = kH - kWallFootY;
// The wallpaper's stripes and stars end above this line, and the rail is centred on it.
constexpr double kRailY = 300;

const Rgba kWallColour = rgb(0xffe3c4);
const Rgba kWood = rgb(0xd9955a);
const Rgba kDarkWood = rgb(0x8a4f2a);
const Rgba kBrick = rgb(0xc8553d);

// A design-space box in picture pixels.
struct Box {
    double x, y, w, h;
};
// An area's y is its lower edge, while a box's y is its upper edge, so the height is subtracted as
// well. An area with y 300 and height 200 gets its top at kH - 500.
Box toPicture(const Area& a) {
    return {a.x, kH - a.y - a.height, a.width, a.height};
}

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFootY);
    fillPath(cr, Fill::vertical(0, kFootY, kWallColour, 0.12));
    // Soft stripes of paper above the rail, panels below it.
    for (double x = 0; x < kW; x += 80) {
        cairo_rectangle(cr, x, 0, 40, kRailY);
        fillPath(cr, withAlpha(palette::kWhite, 0.22));
    }
    Scatter dots(606);
    // Every other row is shifted by 40. The rows are at 40, 104, 168 and 232, whose whole
    // quotients by 64 are 0, 1, 2 and 3, so the second and fourth move. The cast is needed because
    // % does not work on doubles.
    for (double y = 40; y < kRailY - 20; y += 64)
        for (double x = 40 + (static_cast<int>(y) / 64 % 2) * 40; x < kW; x += 80) {
            starPath(cr, x, y + dots.between(-3, 3), 7, 3, 5);
            fillPath(cr, withAlpha(rgb(0xf7b267), 0.45));
        }
    // The rail runs 10 past both sides of the page, which puts its rounded ends out of sight.
    roundedRectPath(cr, -10, kRailY - 7, kW + 20, 14, 5);
    fillAndOutline(cr, Fill::vertical(kRailY - 7, kRailY + 7, kWood, 0.15), 3.5);
    // The skirting board reaches 4 below the wall's foot, and drawFloor() then paints over that
    // strip. The floor must therefore come after the wall.
    roundedRectPath(cr, -10, kFootY - 20, kW + 20, 24, 5);
    fillAndOutline(cr, Fill::vertical(kFootY - 20, kFootY + 4, palette::kSnow, 0.1), 3.5);
}

void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFootY, kW, kH - kFootY);
    fillPath(cr, Fill::vertical(kFootY, kH, kWood, 0.18));
    // All the board lines are stroked as one path after the loop.
    for (double y = kFootY + 30; y < kH; y += 40) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.35));
    // A round rug in the middle of the room.
    ellipsePath(cr, 640, kH - 120, 330, 80);
    fillAndOutline(cr, rgb(0x7ec8e3), 4);
    // The rings share a centre and go from largest to smallest, since each covers the middle of
    // the one before.
    ellipsePath(cr, 640, kH - 120, 260, 58);
    fillAndOutline(cr, rgb(0xfff3b0), 2.5, withAlpha(palette::kOutline, 0.4));
    ellipsePath(cr, 640, kH - 120, 170, 36);
    fillAndOutline(cr, rgb(0xff9fb2), 2.5, withAlpha(palette::kOutline, 0.4));
}

void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Box b = toPicture(kWindow);
    // The frame stands out 14 on every side. roomPictures() adds the same margin to the frost
    // picture, 28 in each direction.
    roundedRectPath(cr, b.x - 14, b.y - 14, b.w + 28, b.h + 28, 14);
    fillAndOutline(cr, Fill::vertical(b.y, b.y + b.h, palette::kWhite, 0.1));
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    fillPath(cr, Fill::linear(0, b.y, 0, b.y + b.h,
                              {{0, rgb(0x2d4f9a)}, {0.7, rgb(0x6f9be0)}, {1, rgb(0xb9d6ff)}}));
    cairo_move_to(cr, b.x, b.y + b.h - 60);
    cairo_curve_to(cr, b.x + 90, b.y + b.h - 90, b.x + 200, b.y + b.h - 40, b.x + b.w,
                   b.y + b.h - 70);
    cairo_line_to(cr, b.x + b.w, b.y + b.h);
    cairo_line_to(cr, b.x, b.y + b.h);
    cairo_close_path(cr);
    fillPath(cr, palette::kSnow);
    // The tree, star and moon are painted before the glazing bars, so that they appear to be
    // outside the window.
    drawChristmasTree(canvas, b.x + 220, b.y + b.h - 50, 90);
    drawStar(cr, b.x + 60, b.y + 50, 16);
    circlePath(cr, b.x + b.w - 55, b.y + 55, 24);
    fillPath(cr, rgb(0xfff6c8));
    cairo_rectangle(cr, b.x + b.w / 2 - 5, b.y, 10, b.h);
    cairo_rectangle(cr, b.x, b.y + b.h / 2 - 5, b.w, 10);
    fillAndOutline(cr, palette::kWhite, 3);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    outlinePath(cr);
    // Curtains gathered at both sides.
    for (int side = 0; side < 2; ++side) {
        // Both curtains are 60 wide and cover 20 of the glass at their side, hanging 40 beyond it.
        const double x = side == 0 ? b.x - 40 : b.x + b.w - 20;
        cairo_move_to(cr, x, b.y - 30);
        cairo_line_to(cr, x + 60, b.y - 30);
        cairo_curve_to(cr, x + 40, b.y + 120, x + 50, b.y + 180, x + 60, b.y + b.h + 40);
        cairo_line_to(cr, x, b.y + b.h + 40);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(b.y, b.y + b.h, rgb(0xe85d75), 0.2));
    }
    // The rod comes last, as it has to hide the curtains' upper edges at b.y - 30.
    roundedRectPath(cr, b.x - 60, b.y - 40, b.w + 120, 14, 7);
    fillAndOutline(cr, kDarkWood, 3.5);
}

void drawFireplace(cairo_t* cr) {
    const Box b = toPicture(kFireplace);
    roundedRectPath(cr, b.x, b.y + 20, b.w, b.h - 20, 8);
    fillAndOutline(cr, Fill::vertical(b.y, b.y + b.h, kBrick, 0.2));
    for (double y = b.y + 44; y < b.y + b.h; y += 24) {
        cairo_move_to(cr, b.x + 4, y);
        cairo_line_to(cr, b.x + b.w - 4, y);
    }
    outlinePath(cr, 2, withAlpha(rgb(0x6b2418), 0.5));
    // The fire's opening, with logs and flames.
    const double ox = b.x + 35;
    const double oy = b.y + 100;
    const double ow = b.w - 70;
    cairo_move_to(cr, ox, b.y + b.h);
    cairo_line_to(cr, ox, oy + 30);
    // cairo_arc raises an end angle that is below the start by full turns, so pi to 0 is drawn as
    // pi to 2 pi. With y down that goes over the top, from the left side of the opening to the
    // right.
    cairo_arc(cr, ox + ow / 2, oy + 30, ow / 2, 3.14159265, 0);
    cairo_line_to(cr, ox + ow, b.y + b.h);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(0x2b1a22));
    for (int i = 0; i < 3; ++i) {
        // The flames stand 22 inside the left edge, in the middle, and 22 inside the right edge.
        const double fx = ox + 22 + i * (ow - 44) / 2;
        cairo_move_to(cr, fx - 18, b.y + b.h - 14);
        cairo_curve_to(cr, fx - 22, b.y + b.h - 50, fx, b.y + b.h - 60, fx, b.y + b.h - 80);
        cairo_curve_to(cr, fx + 8, b.y + b.h - 56, fx + 22, b.y + b.h - 46, fx + 18,
                       b.y + b.h - 14);
        cairo_close_path(cr);
        fillPath(cr, Fill::vertical(b.y + b.h - 80, b.y + b.h, palette::kOrange, -0.3));
    }
    // The log covers 18 to 4 above the hearth and is drawn after the flames to hide their flat
    // bottoms at 14.
    roundedRectPath(cr, ox + 6, b.y + b.h - 18, ow - 12, 14, 6);
    fillAndOutline(cr, kDarkWood, 3);
    // The mantelpiece, with a stocking and two candles.
    roundedRectPath(cr, b.x - 18, b.y + 6, b.w + 36, 22, 6);
    fillAndOutline(cr, Fill::vertical(b.y, b.y + 28, kWood, 0.2));
    for (int i = 0; i < 2; ++i) {
        const double cx = b.x + 25 + i * (b.w - 50);
        // A candle ends at b.y + 6, the upper edge of the mantelpiece, so it stands on it.
        roundedRectPath(cr, cx - 7, b.y - 30, 14, 36, 4);
        fillAndOutline(cr, palette::kWhite, 3);
        ellipsePath(cr, cx, b.y - 40, 5, 9);
        fillPath(cr, palette::kYellow);
    }
    // The stocking hangs from b.y + 28, the mantelpiece's lower edge.
    cairo_move_to(cr, b.x + 70, b.y + 28);
    cairo_line_to(cr, b.x + 100, b.y + 28);
    cairo_line_to(cr, b.x + 100, b.y + 70);
    cairo_curve_to(cr, b.x + 100, b.y + 90, b.x + 60, b.y + 95, b.x + 58, b.y + 78);
    cairo_line_to(cr, b.x + 72, b.y + 64);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kRed, 3.5);
}

void drawRoom(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    drawWall(cr);
    drawFloor(cr);
    drawWindow(canvas);
    drawFireplace(cr);
}

// A painter that leaves the canvas as it was, for an entry that needs a callback but no image.
void drawNothing(Canvas&, Look) {}

// Frost in the window's corners and snow on its sill, which fade in with the snowfall.
void drawFrost(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    for (const double x : {0.0, w}) {
        // The circle is centred on the picture's corner, so a quarter of it is visible and it
        // fades inwards.
        circlePath(cr, x, 0, 70);
        fillPath(cr, Fill::radial(x, 0, 70, {{0, rgb(0xffffff, 0.85)}, {1, rgb(0xffffff, 0)}}));
        // Comparing with 0 is exact here, because x comes straight from the list above. Both
        // flakes end up 34 from their side.
        drawSnowflake(cr, x == 0 ? 34 : w - 34, 30, 16, palette::kWhite, 3);
    }
    // The snow's upper edge is two joined curves that meet at 0.55 of the width, 26 above the
    // bottom; the path then closes along the bottom edge.
    cairo_move_to(cr, 0, h);
    cairo_curve_to(cr, w * 0.2, h - 30, w * 0.4, h - 12, w * 0.55, h - 26);
    cairo_curve_to(cr, w * 0.7, h - 36, w * 0.9, h - 14, w, h - 24);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::kSnow, 3);
}

}  // namespace

std::vector<pictures::Picture> roomPictures() {
    const int w = static_cast<int>(kW);
    const int h = static_cast<int>(kH);
    return {
        {kFolder + "room.png", w, h, drawRoom},
        // Transparent: it only takes touches while a photo is shown.
        {kFolder + "blocker.png", w, h, drawNothing},
        {kFolder + "frost.png", static_cast<int>(kWindow.width + 28),
         static_cast<int>(kWindow.height + 28), drawFrost},
    };
}

}  // namespace content::scenes::p006
