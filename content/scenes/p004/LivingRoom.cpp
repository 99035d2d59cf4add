/*
 * Paints the room behind the tree as one page-sized picture, in pixels with y down.
 * livingRoomPicture hands out the path, the size and drawRoom, which paints from back to front:
 * wall, two windows, floor. That order matters, because later parts cover edges of earlier ones.
 * The constants at the top tie the parts together, above all kFootY, the line where wall and floor
 * meet.
 */
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shapes.h"
#include "scenes/p004/TreeGeometry.h"
#include "scenes/p004/TreeScreens.h"

namespace content::scenes::p004 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Picture pixels, y down.
constexpr double kFootY = kH - kWallFootY;
// Middle of the rail between wallpaper and wainscot, which covers y 322 to 338.
constexpr double kRailY = 330;
// Two windows high on the wall, above the pets' heads.
constexpr double kWindowTop = 70;
constexpr double kWindowWidth = 230;
constexpr double kWindowHeight = 250;
// The right window mirrors the left: 1363 - 70 - 230 = 1063, so both stand 70 in from their side
// of the page.
constexpr double kWindowXs[] = {70, kW - 70 - kWindowWidth};

const Rgba kWallpaper = rgb(0xffe3c4);
const Rgba kWainscot = rgb(0xc65b4e);
const Rgba kWood = rgb(0xc98a55);
const Rgba kFrame = rgb(0xfdf6ec);

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFootY);
    fillPath(cr, Fill::vertical(0, kRailY, kWallpaper, 0.1));
    for (double x = 0; x < kW; x += 60) {
        cairo_rectangle(cr, x, 0, 22, kRailY);
        fillPath(cr, withAlpha(rgb(0xffc9a0), 0.45));
    }
    Scatter scatter(1009);
    // Stripes 22 wide every 60 leave gaps such as x 22 to 60. Stars start at 41, the middle of
    // that gap, and step 120, so they fill every second gap; the shift of up to 4 keeps them
    // there. Rows fall at y 40, 110, 180 and 250, and the limit stops a fifth at 320 from running
    // into the rail.
    for (double y = 40; y < kRailY - 20; y += 70)
        for (double x = 41; x < kW; x += 120)
            drawStar(cr, x + scatter.between(-4, 4), y, 8, withAlpha(palette::kGold, 0.5));
    cairo_rectangle(cr, 0, kRailY, kW, kFootY - kRailY);
    fillPath(cr, Fill::vertical(kRailY, kFootY, kWainscot, 0.14));
    for (double x = 20; x < kW; x += 110) {
        // Panels run from y 350 to 490, clear of the rail above and of the skirting that starts at
        // 496.
        roundedRectPath(cr, x, kRailY + 20, 86, kFootY - kRailY - 48, 8);
        fillAndOutline(cr, withAlpha(lighter(kWainscot, 0.2), 0.7), 3,
                       withAlpha(darker(kWainscot, 0.3), 0.6));
    }
    roundedRectPath(cr, -10, kRailY - 8, kW + 20, 16, 6);
    fillAndOutline(cr, Fill::vertical(kRailY - 8, kRailY + 8, kFrame, 0.1), 4);
    // The skirting reaches 4 below kFootY, and the floor, painted later, covers that strip.
    roundedRectPath(cr, -10, kFootY - 22, kW + 20, 26, 6);
    fillAndOutline(cr, Fill::vertical(kFootY - 22, kFootY + 4, kFrame, 0.1), 4);
}

// Snowy hills under a pale sky with snow falling, seen through four panes.
void drawWindow(cairo_t* cr, double left, std::uint64_t seed) {
    const double right = left + kWindowWidth;
    const double bottom = kWindowTop + kWindowHeight;
    roundedRectPath(cr, left - 16, kWindowTop - 16, kWindowWidth + 32, kWindowHeight + 32, 14);
    fillAndOutline(cr, Fill::vertical(kWindowTop, bottom, kFrame, 0.12));
    {
        // The clip must end with this block, because the bars' outline and the sill paint beyond
        // the pane.
        SavedState state(cr);
        cairo_rectangle(cr, left, kWindowTop, kWindowWidth, kWindowHeight);
        cairo_clip(cr);
        // cairo_clip uses up the current path, so the pane is laid again for the sky.
        cairo_rectangle(cr, left, kWindowTop, kWindowWidth, kWindowHeight);
        fillPath(cr,
                 Fill::linear(0, kWindowTop, 0, bottom, {{0, rgb(0x7fb8e8)}, {1, rgb(0xd8ecff)}}));
        cairo_move_to(cr, left, bottom - 70);
        cairo_curve_to(cr, left + 70, bottom - 120, right - 90, bottom - 40, right, bottom - 95);
        cairo_line_to(cr, right, bottom);
        cairo_line_to(cr, left, bottom);
        cairo_close_path(cr);
        fillAndOutline(cr, palette::kSnow, 3, withAlpha(palette::kBlue, 0.4));
        polygonPath(
            cr, {{left + 60, bottom - 170}, {left + 95, bottom - 85}, {left + 25, bottom - 85}});
        fillAndOutline(cr, rgb(0x2e7d5b), 3);
        Scatter scatter(seed);
        for (int i = 0; i < 26; ++i) {
            circlePath(cr, scatter.between(left, right), scatter.between(kWindowTop, bottom - 30),
                       scatter.between(2, 4.5));
            fillPath(cr, palette::kWhite);
        }
        drawSnowflake(cr, left + 170, kWindowTop + 60, 14, withAlpha(palette::kWhite, 0.9), 2.5);
    }
    // The bars are 12 wide and centred, 109 to 121 across the 230 pane. They come after the snow
    // so that flakes pass behind them.
    cairo_rectangle(cr, left + kWindowWidth / 2 - 6, kWindowTop, 12, kWindowHeight);
    cairo_rectangle(cr, left, kWindowTop + kWindowHeight / 2 - 6, kWindowWidth, 12);
    fillAndOutline(cr, kFrame, 3);
    cairo_rectangle(cr, left, kWindowTop, kWindowWidth, kWindowHeight);
    outlinePath(cr, 4);
    // Snow piled on the sill.
    roundedRectPath(cr, left - 26, bottom + 10, kWindowWidth + 52, 18, 7);
    fillAndOutline(cr, Fill::vertical(bottom + 10, bottom + 28, kFrame, 0.15));
    // Half width 125 spills 10 past the pane but stays inside the sill's 141.
    ellipsePath(cr, left + kWindowWidth / 2, bottom + 10, kWindowWidth / 2 + 10, 9);
    fillAndOutline(cr, palette::kSnow, 3, withAlpha(palette::kBlue, 0.4));
}

void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFootY, kW, kH - kFootY);
    fillPath(cr, Fill::vertical(kFootY, kH, kWood, 0.18));
    // The seams gather in one path and are stroked together, at y 548, 586 and so on to 738.
    for (double y = kFootY + 30; y < kH; y += 38) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    outlinePath(cr, 2.5, withAlpha(darker(kWood, 0.4), 0.4));
    // A round rug under the tree and the boxes.
    ellipsePath(cr, kTreeX, kH - 110, 420, 92);
    fillAndOutline(cr,
                   Fill::radial(kTreeX, kH - 110, 420,
                                {{0, rgb(0x3fae6a)}, {0.7, rgb(0x2f8f55)}, {1, rgb(0x24744a)}}),
                   4);
    // The ring leaves a border of 40 at the rug's sides but 18 at top and bottom, which keeps the
    // rug looking flat on the floor.
    ellipsePath(cr, kTreeX, kH - 110, 380, 74);
    outlinePath(cr, 4, withAlpha(palette::kSnow, 0.7));
}

void drawRoom(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    drawWall(cr);
    // Different seeds give the two windows different snowfall.
    drawWindow(cr, kWindowXs[0], 41);
    drawWindow(cr, kWindowXs[1], 42);
    drawFloor(cr);
}

}  // namespace

pictures::Picture livingRoomPicture() {
    return {kBackgroundPath, static_cast<int>(kPageWidth), static_cast<int>(kPageHeight), drawRoom};
}

}  // namespace content::scenes::p004
