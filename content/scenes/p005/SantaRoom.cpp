/*
 * Paints the backdrop of the jars screen as one page-sized picture: striped wall, fireplace, night
 * window, Christmas tree and long table. santaRoomPictures() returns an entry with a path, a size
 * and a drawing callback, and the painting happens inside that callback. The callback runs the
 * helpers from back to front, so a later one may cover what an earlier one painted. The helpers
 * keep no state and place things by the page constants in y-down pixels.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p005/JarsGeometry.h"
#include "scenes/p005/JarsScreens.h"

namespace content::scenes::p005 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Picture pixels, y down.
constexpr double kWallFoot = kH - 150;
// kTableTop counts up from the page's bottom, so subtracting it gives the y-down row where the
// board begins.
constexpr double kTableY = kH - kTableTop;

const Rgba kWallpaper = rgb(0xb8473a);
const Rgba kStripe = rgb(0xd0634f);
const Rgba kWood = rgb(0x8f5731);
const Rgba kFloor = rgb(0x6e3f22);
const Rgba kBrick = rgb(0xa8553c);

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kWallFoot);
    fillPath(cr, Fill::vertical(0, kWallFoot, kWallpaper, 0.2));
    // The stripes gather in one path and are filled together after the loop.
    for (double x = 20; x < kW; x += 70) {
        cairo_rectangle(cr, x, 0, 22, kWallFoot);
    }
    fillPath(cr, withAlpha(kStripe, 0.55));
    cairo_rectangle(cr, 0, kWallFoot, kW, kH - kWallFoot);
    fillPath(cr, Fill::vertical(kWallFoot, kH, kFloor, 0.3));
    // The skirting board ends exactly at kWallFoot and comes last, so it covers the lower ends of
    // the stripes.
    cairo_rectangle(cr, 0, kWallFoot - 18, kW, 18);
    fillAndOutline(cr, kWood, 3);
}

// A fireplace with its fire glowing behind the table, stockings on the mantel.
void drawFireplace(cairo_t* cr) {
    const double cx = kW / 2, top = 150, width = 560, foot = kWallFoot;
    cairo_rectangle(cr, cx - width / 2, top, width, foot - top);
    fillAndOutline(cr, Fill::vertical(top, foot, kBrick, 0.25), 4);
    for (double y = top + 30; y < foot; y += 30) {
        cairo_move_to(cr, cx - width / 2, y);
        cairo_line_to(cr, cx + width / 2, y);
    }
    outlinePath(cr, 2, withAlpha(darker(kBrick, 0.4), 0.6));
    // The mantel is 30 high but starts 28 above the bricks, so it overlaps them by 2 and leaves no
    // gap.
    cairo_rectangle(cr, cx - width / 2 - 30, top - 28, width + 60, 30);
    fillAndOutline(cr, kWood, 4);
    const double mouthTop = top + 110;
    cairo_move_to(cr, cx - 170, foot);
    cairo_line_to(cr, cx - 170, mouthTop + 80);
    // With y down, the sweep from pi to 2 pi passes over the top and makes an arch. Its centre is
    // at 150 + 110 + 80 = 340, so the crown is at 340 - 170 = 170, 20 below the top of the bricks.
    cairo_arc(cr, cx, mouthTop + 80, 170, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 170, foot);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(0x2a1710), 4);
    for (int i = 0; i < 5; ++i) {
        const double x = cx - 100 + i * 50;
        // The sine keeps heights between 50 and 130 and makes them uneven but the same on each
        // run: i = 0 gives about 109, i = 2 about 62.
        const double h = 90 + 40 * std::sin(i * 1.7 + 0.5);
        cairo_move_to(cr, x - 34, foot - 10);
        cairo_curve_to(cr, x - 30, foot - h * 0.6, x - 4, foot - h * 0.8, x, foot - h);
        cairo_curve_to(cr, x + 4, foot - h * 0.8, x + 30, foot - h * 0.6, x + 34, foot - 10);
        cairo_close_path(cr);
        // The gradient runs from the floor up to this flame's own tip, so short and tall flames
        // alike end in yellow.
        fillPath(
            cr, Fill::linear(0, foot, 0, foot - h,
                             {{0, palette::kRed}, {0.6, palette::kOrange}, {1, palette::kYellow}}));
    }
    const Rgba stockings[] = {palette::kGreen, palette::kWhite, palette::kGreen};
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 180 + i * 180;
        cairo_move_to(cr, x - 22, top);
        cairo_line_to(cr, x - 22, top + 70);
        cairo_curve_to(cr, x - 22, top + 100, x + 30, top + 100, x + 40, top + 80);
        cairo_line_to(cr, x + 22, top + 62);
        cairo_line_to(cr, x + 22, top);
        cairo_close_path(cr);
        fillAndOutline(cr, i == 1 ? palette::kRed : stockings[i], 3);
        // The cuff goes on after the sock to hide its straight top edge.
        cairo_rectangle(cr, x - 26, top, 52, 18);
        fillAndOutline(cr, palette::kSnow, 3);
    }
}

// A window on the snowy night, high on the right.
void drawWindow(cairo_t* cr) {
    const double x = 1040, y = 70;
    const int w = 230, h = 200;
    cairo_rectangle(cr, x - 14, y - 14, w + 28, h + 28);
    fillAndOutline(cr, kWood, 4);
    cairo_rectangle(cr, x, y, w, h);
    fillAndOutline(cr, Fill::vertical(y, y + h, palette::kNight, -0.4), 3);
    // The remainders spread the flakes without random numbers and keep their centres at least 20
    // inside the pane. For i = 5, 235 % 190 = 45 and 305 % 160 = 145, which puts the flake at x +
    // 65, y + 165.
    for (int i = 0; i < 10; ++i)
        drawSnowflake(cr, x + 20 + (i * 47) % (w - 40), y + 20 + (i * 61) % (h - 40), 6 + i % 3,
                      palette::kSnow, 2);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    outlinePath(cr, 8, kWood);
}

// The long table the jars stand on.
void drawTable(cairo_t* cr) {
    const double left = 170, right = kW - 170;
    cairo_rectangle(cr, left, kTableY, right - left, 26);
    fillAndOutline(cr, Fill::vertical(kTableY, kTableY + 26, kWood, 0.2), 4);
    cairo_rectangle(cr, left + 14, kTableY + 26, right - left - 28, 40);
    fillAndOutline(cr, Fill::vertical(kTableY + 26, kTableY + 66, darker(kWood, 0.15), 0.2), 3);
    // A leg is 30 wide, so starting at right - 70 leaves 40 outside it, the same as on the left.
    // Both legs end 10 above the picture's bottom.
    for (double x : {left + 40, right - 70}) {
        cairo_rectangle(cr, x, kTableY + 66, 30, kH - kTableY - 76);
        fillAndOutline(cr, darker(kWood, 0.2), 3);
    }
}

// The table has to stay last, because it stands in front of the fireplace.
pictures::Picture background() {
    return {kBackgroundPath, static_cast<int>(kW), static_cast<int>(kH), [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                drawWall(cr);
                drawFireplace(cr);
                drawWindow(cr);
                drawChristmasTree(canvas, 1250, kWallFoot + 40, 300);
                drawTable(cr);
            }};
}

}  // namespace

std::vector<pictures::Picture> santaRoomPictures() {
    return {background()};
}

}  // namespace content::scenes::p005
