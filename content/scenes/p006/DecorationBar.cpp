/*
 * Draws the parts of the decoration bar: its panel, its pull-out tab, the arrow, the plates behind
 * the icons and the magic wand. barPictures() ties each path and size to a painter, and the
 * painters read their measures back from the canvas. Where a picture has two looks, a small lambda
 * turns the look into a bool, and the second file gets a suffix added to the first one's path.
 */
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p006/RoomGeometry.h"
#include "scenes/p006/RoomScreens.h"

namespace content::scenes::p006 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kBarColour = rgb(0x8f6fd8);

void drawBar(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The shape runs 33 past the right and bottom edges, more than its corner radius of 26, so
    // just the top left corner shows as round.
    roundedRectPath(cr, 3, 3, w + 30, h + 30, 26);
    fillAndOutline(cr, Fill::vertical(0, h, kBarColour, 0.2));
    roundedRectPath(cr, 12, 12, w + 30, 10, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.3));
}

// The tab that sticks out of the bar's left end.
void drawButton(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The right end lies 23 outside the picture and the radius is 22, so the tab is cut straight
    // where it meets the bar.
    roundedRectPath(cr, 3, 3, w + 20, h - 6, 22);
    fillAndOutline(cr, Fill::vertical(0, h, darker(kBarColour, 0.1), 0.2));
}

// Pointing left: the bar comes in. Its "_in" look points right: the bar goes away.
void drawArrow(Canvas& canvas, bool pointsRight) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The two directions mirror each other: at a width of 40 the tip is at 4 and the back at 34,
    // or the tip at 36 and the back at 6.
    const double tip = pointsRight ? w - 4 : 4;
    const double back = pointsRight ? 6 : w - 6;
    polygonPath(cr, {{tip, h / 2}, {back, 4}, {back, h - 4}});
    fillAndOutline(cr, palette::kYellow, 3.5);
}

void drawPlate(Canvas& canvas, bool chosen) {
    cairo_t* cr = canvas.cr();
    const double s = canvas.width();
    // The 4 pixels left round the circle make room for the outer half of its outline, which is up
    // to 4.5 wide.
    circlePath(cr, s / 2, s / 2, s / 2 - 4);
    fillAndOutline(
        cr,
        chosen ? Fill::radial(s / 2, s / 2, s / 2, {{0, rgb(0xfff6b0)}, {1, palette::kYellow}})
               : Fill(withAlpha(palette::kWhite, 0.45)),
        chosen ? 4.5 : 3, chosen ? palette::kOrange : withAlpha(palette::kOutline, 0.5));
}

// A wand with a star at its tip, the tip at the picture's left.
void drawWand(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The same line is stroked twice, 14 wide and then 8 wide in pink, which leaves a rim of 3 on
    // both sides. The star follows to cover the stick's end. Its place and size depend on the
    // height alone, so both wand pictures, 70 high, get the same star.
    cairo_move_to(cr, h * 0.5, h * 0.5);
    cairo_line_to(cr, w - 8, h - 8);
    outlinePath(cr, 14);
    cairo_move_to(cr, h * 0.5, h * 0.5);
    cairo_line_to(cr, w - 8, h - 8);
    outlinePath(cr, 8, palette::kPink);
    drawStar(cr, h * 0.5, h * 0.5, h * 0.42);
}

}  // namespace

std::vector<Picture> barPictures() {
    return {
        {kTools + "bar.png", static_cast<int>(kBarWidth), static_cast<int>(kBarHeight), drawBar},
        {kTools + "button.png", 90, 90, drawButton},
        {kArrowPath, 40, 44, [](Canvas& c, Look) { drawArrow(c, false); }},
        {withFileSuffix(kArrowPath, "_", "in"), 40, 44,
         [](Canvas& c, Look) { drawArrow(c, true); }},
        {kPlatePath, 94, 94, [](Canvas& c, Look) { drawPlate(c, false); }},
        {withFileSuffix(kPlatePath, "_", "choose"), 94, 94,
         [](Canvas& c, Look) { drawPlate(c, true); }},
        {kTools + "wand.png", kIconSize, 70, drawWand},
        {kFolder + "magicStick.png", 180, 70, drawWand},
    };
}

}  // namespace content::scenes::p006
