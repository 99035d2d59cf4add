/*
 * Describes the pictures of a repair dialog as a list of file names, sizes, drawing functions and
 * extra looks. Each drawing function fills a canvas of the listed size and mostly works in
 * fractions of it or distances from its edges. One function can serve several files: the look it
 * receives picks the variant. The looks serve as plain selectors here, so the suffixes in the list
 * and the tests in the functions have to be changed together.
 */
#include <string>
#include <vector>

#include "drawing/ButtonFace.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p002/RepairGeometry.h"
#include "scenes/p002/RepairScreens.h"

namespace content::scenes::p002 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kPlank = rgb(0xc98a4b);
const Rgba kOldPlank = rgb(0x8f6a48);
const Rgba kMetal = rgb(0x9aa3b5);

// The gap is centred across the panel and 30 larger than a board on every side. kBoardSpot.y is
// subtracted from the height because it counts upwards from the bottom, while cairo's y runs down.
void drawBackdrop(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 6, 6, w - 12, h - 12, 36);
    fillAndOutline(cr, Fill::vertical(0, h, palette::kIce, 0.15), 10);
    // The gap in the wall the boards cover.
    roundedRectPath(cr, w / 2 - kBoardWidth / 2 - 30, h - kBoardSpot.y - kBoardHeight / 2 - 30,
                    kBoardWidth + 60, kBoardHeight + 60, 12);
    fillAndOutline(cr, rgb(0x2b1d1a), 6);
}

// The broken board, split as each hole left it ("_001", "_002").
void drawBrokenBoard(Canvas& canvas, Look look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // Opened breaks the board further left; any other look, including the plain one, uses 0.6. On
    // a board 200 wide the break lies around x = 70 or 120.
    const double split = look == Look::Opened ? w * 0.35 : w * 0.6;
    polygonPath(cr,
                {{4, 6}, {split + 20, 4}, {split - 10, h * 0.5}, {split + 16, h - 4}, {4, h - 6}});
    fillAndOutline(cr, Fill::vertical(0, h, kOldPlank, 0.2), 5);
    // The right piece repeats the zigzag of the left one, shifted by 14 at the top and bottom and
    // 16 in the middle, so the halves seem to fit together.
    polygonPath(
        cr,
        {{split + 34, 8}, {w - 4, 6}, {w - 6, h - 6}, {split + 30, h - 8}, {split + 6, h * 0.5}});
    fillAndOutline(cr, Fill::vertical(0, h, kOldPlank, 0.2), 5);
}

void drawNewBoard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 8);
    fillAndOutline(cr, Fill::vertical(0, h, kPlank, 0.2), 5);
    // Each move starts a new line in the same path, so a single stroke after the loop draws both
    // grain lines.
    for (double y : {h * 0.3, h * 0.7}) {
        cairo_move_to(cr, 30, y);
        cairo_curve_to(cr, w * 0.3, y - 6, w * 0.6, y + 6, w - 30, y);
    }
    outlinePath(cr, 2.5, darker(kPlank, 0.3));
}

// A rivet standing out; hammered in ("_in"), flat and dark.
void drawRivet(Canvas& canvas, Look look) {
    cairo_t* cr = canvas.cr();
    const double c = canvas.width() / 2.0;
    // Both looks share one centre and one picture size, so a rivet does not jump when it is
    // hammered in. The outline is 3 wide, which leaves 1.5 free round the larger circle.
    circlePath(cr, c, c, look == Look::Pressed ? c - 6 : c - 3);
    fillAndOutline(cr, look == Look::Pressed ? darker(kMetal, 0.3) : lighter(kMetal, 0.2), 3);
}

// Head at the top left: it strikes with its left end.
void drawHammer(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    // The round end of the wide stroke reaches 13 below h - 14, so it just stays within the
    // picture.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.45, 40);
    cairo_line_to(cr, w * 0.8, h - 14);
    outlinePath(cr, 26);
    cairo_move_to(cr, w * 0.45, 40);
    cairo_line_to(cr, w * 0.8, h - 14);
    outlinePath(cr, 18, kPlank);
    // The head follows the handle and covers its upper end, which starts at y = 40 within the
    // head's 6 to 62.
    roundedRectPath(cr, 4, 6, w * 0.68, 56, 10);
    fillAndOutline(cr, Fill::vertical(6, 62, kMetal, 0.3), 5);
}

// The crowbar, its hooked claw at the bottom right.
void drawCrowbar(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The same path is stroked at 22 and then at 14, so the dark line shows 4 wide on each side of
    // the red.
    auto bar = [&] {
        cairo_move_to(cr, w * 0.3, 14);
        cairo_line_to(cr, w * 0.3, h - 40);
        cairo_curve_to(cr, w * 0.3, h - 8, w * 0.7, h - 8, w - 10, h - 14);
    };
    bar();
    outlinePath(cr, 22);
    bar();
    outlinePath(cr, 14, palette::kRed);
}

}  // namespace

// Built apart from the list so that the button can also be used on its own. The icon is sized from
// the face's area, so it follows a change of kCloseSize.
Picture closeButton() {
    return {kRepairFolder + "close.png", kCloseSize, kCloseSize, [](Canvas& canvas, Look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kRed}, false,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   drawIcon(cr, Icon::Close, area.cx, area.cy, area.width * 0.78);
                               });
            }};
}

// Board and plank share one size, so either fits the same place. The braces after a drawing
// function list the extra files: a separator, a suffix and the look passed to the function. A look
// missing there is never drawn, even if the function handles it.
std::vector<Picture> dialogPictures() {
    return {
        {kRepairFolder + "panel.png", kDialogWidth, kDialogHeight, drawBackdrop},
        {kRepairFolder + "board.png",
         kBoardWidth,
         kBoardHeight,
         drawBrokenBoard,
         {{"_", "001", Look::Pressed}, {"_", "002", Look::Opened}}},
        {kRepairFolder + "plank.png", kBoardWidth, kBoardHeight, drawNewBoard},
        {kRepairFolder + "rivet.png",
         kRivetSize,
         kRivetSize,
         drawRivet,
         {{"_", "in", Look::Pressed}}},
        {kRepairFolder + "mallet.png", kHammerWidth, kHammerHeight, drawHammer},
        {kRepairFolder + "crowbar.png", kCrowbarWidth, kCrowbarHeight, drawCrowbar},
        closeButton(),
    };
}

}  // namespace content::scenes::p002
