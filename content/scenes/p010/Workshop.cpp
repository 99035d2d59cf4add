/*
 * Paints the packing room and its controls: the backdrop, the hoses, the panel, the choice frames,
 * the story card and two round buttons. A small builder for each picture returns its path, its
 * size and a lambda that paints it later, so whatever the lambda needs is captured by value. Only
 * the two buttons look at the requested state; the other pictures paint the same for each one. The
 * final function gathers them into one list, with the hoses last.
 */
#include <cmath>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "scenes/p010/PackingGeometry.h"
#include "scenes/p010/PackingScreens.h"

namespace content::scenes::p010 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kW = kPageWidth;
constexpr double kH = kPageHeight;
// Picture pixels, y down: where the wall meets the floor.
constexpr double kWallFoot = kH - 230;

const Rgba kWall = rgb(0xe9b97a);
const Rgba kPlank = rgb(0xb9773f);
const Rgba kFloor = rgb(0x8a5530);
const Rgba kPaper = rgb(0xfff6e4);
// Indexed by hose number. With a kHoseCount above four the extra entries would be
// value-initialised instead of getting a colour from this list.
const Rgba kHoseColours[kHoseCount] = {palette::kRed, palette::kGreen, palette::kBlue,
                                       palette::kPurple};

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kWallFoot);
    fillPath(cr, Fill::vertical(0, kWallFoot, kWall, 0.15));
    // Upright boards.
    for (double x = 0; x < kW; x += 97) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kWallFoot);
    }
    // The board lines are gathered into one path and stroked together, in a half-clear shade of
    // the wall's own colour so that the gradient shows through.
    outlinePath(cr, 2, withAlpha(darker(kWall, 0.3), 0.6));
    cairo_rectangle(cr, 0, kWallFoot, kW, kH - kWallFoot);
    fillPath(cr, Fill::vertical(kWallFoot, kH, kFloor, 0.25));
    // The floor is 230 deep, so the lines fall 40, 100, 160 and 220 below the wall's foot.
    for (double y = kWallFoot + 40; y < kH; y += 60) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    outlinePath(cr, 2, withAlpha(darker(kFloor, 0.35), 0.7));
    // The skirting board goes on last, to cover the lower ends of the board lines and the seam
    // between wall and floor.
    cairo_rectangle(cr, 0, kWallFoot - 14, kW, 14);
    fillAndOutline(cr, kPlank, 3);
}

// A round window on the snowy night, between the elf and the toy.
void drawWindow(cairo_t* cr) {
    const double cx = 470, cy = 250, r = 95;
    // The wooden disc is 16 wider than the glass painted over it, which leaves a ring as the
    // frame.
    circlePath(cr, cx, cy, r + 16);
    fillAndOutline(cr, kPlank);
    circlePath(cr, cx, cy, r);
    fillAndOutline(cr, Fill::vertical(cy - r, cy + r, palette::kNight, -0.4), 3);
    // The remainders scatter the flakes without random numbers, so the window looks the same on
    // each run. For i = 4, 148 % 140 = 8 and 212 % 120 = 92, which puts the flake at (408, 282)
    // with size 7 + 1 = 8.
    for (int i = 0; i < 9; ++i)
        drawSnowflake(cr, cx - 70 + (i * 37) % 140, cy - 60 + (i * 53) % 120, 7 + i % 3,
                      palette::kSnow, 2);
    // The glazing bars come after the snow, so the flakes stay behind them.
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    outlinePath(cr, 8, kPlank);
}

// A shelf of wrapped presents on the right.
void drawShelf(cairo_t* cr, Canvas& canvas) {
    const double y = 300;
    cairo_rectangle(cr, 960, y, 340, 18);
    fillAndOutline(cr, kPlank, 3);
    const Rgba colours[] = {palette::kRed, palette::kGold, palette::kGreen, palette::kPink};
    for (int i = 0; i < 4; ++i) {
        // Odd boxes are wider and lower: 74 by 60 from y 240, against 60 by 70 from y 230. Both
        // end at y 300, the top of the shelf, so a change to the height must change the start by
        // the same amount. The spacing of 78 leaves at least 4 between neighbours.
        const double w = 60 + (i % 2) * 14;
        drawGiftBox(canvas, 980 + i * 78, y - 70 + (i % 2) * 10, w, 70 - (i % 2) * 10, colours[i]);
    }
    // A garland above.
    for (int i = 0; i < 12; ++i) {
        // The beads run from x 840 to 1302, and the sine lets the string sway 10 up and down,
        // about one wave every seven beads.
        const double x = 840 + i * 42;
        circlePath(cr, x, 110 + std::sin(i * 0.9) * 10, 9);
        fillAndOutline(cr, i % 2 ? palette::kRed : palette::kGold, 2);
    }
}

pictures::Picture background() {
    // The page sizes are doubles here for the drawing sums, and braces do not allow a silent
    // narrowing to int, hence the casts.
    return {kBackgroundPath, static_cast<int>(kW), static_cast<int>(kH), [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                // The wall fills the whole picture, so it has to come first. The tree's base is
                // set 20 below the wall's foot, which stands it on the floor.
                drawWall(cr);
                drawWindow(cr);
                drawShelf(cr, canvas);
                drawChristmasTree(canvas, 80, kWallFoot + 20, 250);
            }};
}

// The hose: a funnel mouth on top of a ribbed tube running into the floor.
pictures::Picture hose(int i) {
    return {hosePath(i), kHoseWidth, kHoseHeight, [i](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                const Rgba colour = kHoseColours[i];
                const double cx = kHoseWidth / 2.0;
                // The tube starts at y 46, but the mouth painted later reaches down to 30 + 24 =
                // 54 and hides its top edge. The bottom stops 2 short of the picture's edge.
                roundedRectPath(cr, cx - 48, 46, 96, kHoseHeight - 48, 10);
                // The shading runs across the tube to make it look round. The lightest stop is at
                // 0.4 of the 96 width, about 10 left of the centre.
                fillAndOutline(cr, Fill::linear(cx - 48, 0, cx + 48, 0,
                                                {{0, darker(colour, 0.2)},
                                                 {0.4, lighter(colour, 0.25)},
                                                 {1, darker(colour, 0.35)}}));
                for (double y = 64; y < kHoseHeight - 10; y += 22) {
                    cairo_move_to(cr, cx - 48, y);
                    cairo_line_to(cr, cx + 48, y);
                }
                outlinePath(cr, 3, withAlpha(darker(colour, 0.45), 0.8));
                // The mouth, seen a little from above.
                ellipsePath(cr, cx, 30, 70, 24);
                fillAndOutline(cr, lighter(colour, 0.15));
                ellipsePath(cr, cx, 30, 54, 15);
                fillPath(cr, darker(colour, 0.7));
            }};
}

pictures::Picture panel() {
    return {kPanelPath, kPanelWidth, kPanelHeight, [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                roundedRectPath(cr, 4, 4, kPanelWidth - 8, kPanelHeight - 8, 28);
                fillAndOutline(cr, Fill::vertical(4, kPanelHeight, kPaper, 0.12), 5);
                roundedRectPath(cr, 16, 16, kPanelWidth - 32, kPanelHeight - 32, 20);
                const double dashes[] = {14, 10};
                cairo_set_dash(cr, dashes, 2, 0);
                outlinePath(cr, 3, rgb(0xe0a96a));
                // Dashes belong to the cairo context and would carry on into later strokes, so the
                // solid line is put back.
                cairo_set_dash(cr, nullptr, 0, 0);
            }};
}

// The outline is centred on a path 5 inside the picture, so half the width must fit in that
// margin: at 9 wide it reaches 4.5 outwards and stays 0.5 clear of the edge. A width above 10
// would be cut off.
pictures::Picture frame(const std::string& path, const Rgba& colour, double width) {
    return {path, kFrameSize, kFrameSize, [colour, width](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                roundedRectPath(cr, 5, 5, kFrameSize - 10, kFrameSize - 10, 22);
                fillAndOutline(cr, withAlpha(palette::kWhite, 0.85), width, colour);
            }};
}

pictures::Picture nextButton() {
    return {kNextPath, kNextSize, kNextSize, [](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kGreen}, look == Look::Pressed,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   // The back arrow turned round points on.
                                   SavedState state(cr);
                                   // The origin moves to the button's centre before the flip, so
                                   // the icon mirrors in place. In the other order the shift would
                                   // be mirrored too, and the icon would land at -area.cx. The
                                   // saved state keeps the flip away from later drawing.
                                   cairo_translate(cr, area.cx, area.cy);
                                   cairo_scale(cr, -1, 1);
                                   drawIcon(cr, Icon::Back, 0, 0, area.width * 0.6);
                               });
            }};
}

pictures::Picture story() {
    return {kStoryPath, kStoryWidth, kStoryHeight, [](Canvas& canvas, Look) {
                cairo_t* cr = canvas.cr();
                roundedRectPath(cr, 6, 6, kStoryWidth - 12, kStoryHeight - 12, 36);
                fillAndOutline(cr, Fill::vertical(0, kStoryHeight, kPaper, 0.1), 6);
                const Rgba colours[] = {palette::kRed, palette::kGold, palette::kBlue};
                // The middle box starts 20 higher and is 20 taller, so all three stand on y 360.
                // Each is 110 wide in steps of 140, leaving gaps of 30.
                for (int i = 0; i < 3; ++i)
                    drawGiftBox(canvas, 190 + i * 140, 250 - (i % 2) * 20, 110, 110 + (i % 2) * 20,
                                colours[i]);
                TextStyle style;
                style.size = 38;
                style.fill = palette::kRed;
                drawCentredText(cr, "Help me pack the toys", kStoryWidth / 2.0, 120, style);
                // The style is reused, so any setting not changed here carries over from the first
                // line of text.
                style.size = 30;
                style.fill = palette::kGreen;
                drawCentredText(cr, "for Santa!", kStoryWidth / 2.0, 175, style);
            }};
}

pictures::Picture closeButton() {
    return {kClosePath, kCloseSize, kCloseSize, [](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kRed}, look == Look::Pressed,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   // Drawn straight at the area's centre, since this icon needs no
                                   // flip.
                                   drawIcon(cr, Icon::Close, area.cx, area.cy, area.width * 0.6);
                               });
            }};
}

}  // namespace

std::vector<pictures::Picture> workshopPictures() {
    std::vector<pictures::Picture> all = {background(),
                                          panel(),
                                          frame(kFramePath, rgb(0xe0a96a), 4),
                                          frame(kSelectedFramePath, palette::kGold, 9),
                                          nextButton(),
                                          story(),
                                          closeButton()};
    // Runs from 0 because the number picks both the hose's path and its colour.
    for (int i = 0; i < kHoseCount; ++i)
        all.push_back(hose(i));
    return all;
}

}  // namespace content::scenes::p010
