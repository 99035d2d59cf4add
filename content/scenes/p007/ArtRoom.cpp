/*
 * Paints the painting room's whole backdrop as a single picture, y down. The places of the pet and
 * the page come from the shared geometry, which counts y up, and are flipped once into the
 * constants below; the rug and the easel are built around them. drawBackground calls the painters
 * from back to front on one canvas, so their order decides what covers what. They also share one
 * cairo state, so a clip or fill rule changed by one has to be put back before the next.
 */
#include <cmath>

#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
constexpr double kW = kRoomWidth;
constexpr double kH = kRoomHeight;
// Picture pixels, y down: the foot of the wall and the pet's feet.
constexpr double kFloorY = 560;
// Page heights count up from the bottom and picture rows down from the top, hence the subtraction.
constexpr double kFeetY = kRoomHeight - kPetY;
// The page, its paper and the easel's board, in picture pixels.
constexpr double kPageLeft = kPageX - kPageWidth / 2.0;
// The page is placed by its middle, so after the flip half its height leads up to its top edge.
constexpr double kPageTop = kRoomHeight - kPageY - kPageHeight / 2.0;
constexpr double kPaperLeft = kPageLeft - kPaperMargin;
constexpr double kPaperTop = kPageTop - kPaperMargin;
constexpr double kPaperWidth = kPageWidth + 2 * kPaperMargin;
constexpr double kPaperHeight = kPageHeight + 2 * kPaperMargin;
constexpr double kBoardInset = 16;
// The board's bottom edge, less 6, so the tray overlaps the board and no gap shows between them.
constexpr double kTrayY = kPaperTop + kPaperHeight + kBoardInset - 6;
// The window over the pet's head.
constexpr double kWindowX = 158;
constexpr double kWindowY = 96;
constexpr double kWindowW = 270;
constexpr double kWindowH = 230;

const Rgba kWood = rgb(0xd08e58);
const Rgba kDarkWood = rgb(0x8a4a2a);
// The painters pick from these with % 7, so a change in their number has to be made in each of
// those places too.
const Rgba kPaintColours[] = {palette::kRed,  palette::kYellow, palette::kBlue,  palette::kGreen,
                              palette::kPink, palette::kOrange, palette::kPurple};

void drawWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kFloorY);
    fillPath(cr, Fill::linear(0, 0, 0, kFloorY,
                              {{0, rgb(0xbfe3fa)}, {0.6, rgb(0xd3edfc)}, {1, rgb(0xe3f4fd)}}));
    // Stripes 40 wide every 80, so half the wall is lightened.
    for (double x = 0; x < kW; x += 80) {
        cairo_rectangle(cr, x, 0, 40, kFloorY);
        fillPath(cr, withAlpha(palette::kWhite, 0.2));
    }
    // Little paint dabs scattered over the wallpaper, every one a different colour.
    Scatter scatter(27);
    int k = 0;
    // Odd rows are shifted by half a step: y 50 gives 50 / 76 = 0 and starts at x 40, y 126 gives
    // 1 and starts at 80. k runs on from row to row, so the seven colours repeat in turn along the
    // whole wall.
    for (double y = 50; y < kFloorY - 40; y += 76)
        for (double x = 40 + (static_cast<int>(y) / 76 % 2) * 40; x < kW; x += 80, ++k) {
            circlePath(cr, x + scatter.between(-4, 4), y + scatter.between(-4, 4), 7);
            fillPath(cr, withAlpha(kPaintColours[k % 7], 0.3));
        }
    // The skirting board starts 10 pixels outside the picture on both sides, which keeps its
    // rounded ends out of view. Its last 4 pixels go below kFloorY and are covered by the floor,
    // painted next.
    roundedRectPath(cr, -10, kFloorY - 26, kW + 20, 30, 6);
    fillAndOutline(cr, Fill::vertical(kFloorY - 26, kFloorY + 4, palette::kSnow, 0.1), 4);
}

void drawFloor(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloorY, kW, kH - kFloorY);
    fillPath(cr, Fill::vertical(kFloorY, kH, rgb(0xd8995f), 0.18));
    // Seams lie at 594, 634 and so on. They are gathered into one path and stroked once.
    for (double y = kFloorY + 34; y < kH; y += 40) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.4));
    Scatter joints(9);
    // Each row of boards gets its own random first joint, so joints do not line up from row to
    // row. A joint runs 30 pixels down to the seam, from 564 to 594 in the first row, and is cut
    // off at the picture's bottom in the last.
    for (double y = kFloorY + 4; y < kH; y += 40)
        for (double x = joints.between(0, 200); x < kW; x += joints.between(220, 360)) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, std::min(y + 30, kH));
        }
    outlinePath(cr, 2.5, withAlpha(kDarkWood, 0.3));
}

void drawFairyLights(cairo_t* cr) {
    const double x0 = 130;
    const double x1 = kW + 10;
    // Half a sine wave: the wire hangs at 18 at both ends and sags to 18 + 30 = 48 in the middle.
    // Its right end lies 10 pixels outside the picture, so the wire seems to run on.
    auto wireY = [&](double x) { return 18 + 30 * std::sin((x - x0) / (x1 - x0) * kPi); };
    cairo_move_to(cr, x0, wireY(x0));
    for (double x = x0; x <= x1; x += 8)
        cairo_line_to(cr, x, wireY(x));
    outlinePath(cr, 3);
    int i = 0;
    // The bulb's middle is 15 below the wire, so its cap, starting at y - 15, touches the wire.
    // The halo goes first, then the cap, then the bulb, whose top at y - 10 covers the cap's lower
    // end.
    for (double x = x0 + 30; x < kW; x += 62, ++i) {
        const Rgba& colour = kPaintColours[i % 7];
        const double y = wireY(x) + 15;
        circlePath(cr, x, y, 22);
        fillPath(cr,
                 Fill::radial(x, y, 22, {{0, withAlpha(colour, 0.5)}, {1, withAlpha(colour, 0)}}));
        roundedRectPath(cr, x - 5, y - 15, 10, 8, 2);
        fillAndOutline(cr, palette::kGrey, 2.5);
        ellipsePath(cr, x, y, 7, 10);
        fillAndOutline(cr, Fill::radial(x - 2, y - 3, 11, {{0, lighter(colour, 0.6)}, {1, colour}}),
                       2.5);
    }
}

// Leaves its clip set on the canvas, so the caller has to save the state before and restore it
// after.
void drawWindowView(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = kWindowX;
    const double y = kWindowY;
    roundedRectPath(cr, x, y, kWindowW, kWindowH, 18);
    // cairo_clip uses up the path, so the sky needs a new rectangle; the clip rounds its corners.
    cairo_clip(cr);
    cairo_rectangle(cr, x, y, kWindowW, kWindowH);
    fillPath(cr, Fill::linear(0, y, 0, y + kWindowH,
                              {{0, rgb(0x5ab8f0)}, {0.7, rgb(0xa9e0fb)}, {1, rgb(0xe8f7ff)}}));
    cairo_move_to(cr, x, y + 170);
    cairo_curve_to(cr, x + 80, y + 140, x + 170, y + 186, x + kWindowW, y + 150);
    cairo_line_to(cr, x + kWindowW, y + kWindowH);
    cairo_line_to(cr, x, y + kWindowH);
    cairo_close_path(cr);
    fillPath(cr, Fill::vertical(y + 140, y + kWindowH, rgb(0xeef5ff), 0.06));
    drawChristmasTree(canvas, x + 62, y + 186, 80);
    drawSnowman(canvas, x + 200, y + 200, 90);
    Scatter flakes(31);
    // The flakes come last, in front of the tree and the snowman, and their middles stay 6 pixels
    // inside the window's sides.
    for (int i = 0; i < 24; ++i)
        drawSnowflake(cr, flakes.between(x + 6, x + kWindowW - 6),
                      flakes.between(y + 6, y + kWindowH - 30), flakes.between(4, 8),
                      withAlpha(palette::kWhite, 0.95), 2);
}

// A white window with a snowy garden behind, red curtains tied back and snow on the sill.
void drawWindow(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double x = kWindowX;
    const double y = kWindowY;
    {
        // A cairo clip can only shrink until the state is restored. Without this block the frame,
        // curtains and sill, which reach past the opening, would be cut off at it.
        SavedState state(cr);
        drawWindowView(canvas);
    }
    roundedRectPath(cr, x, y, kWindowW, kWindowH, 18);
    roundedRectPath(cr, x + 12, y + 12, kWindowW - 24, kWindowH - 24, 10);
    // Under the even-odd rule the inner rectangle, lying inside the outer, becomes a hole, which
    // leaves a frame 12 pixels wide and the view showing through.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillAndOutline(cr, Fill::vertical(y, y + kWindowH, palette::kWhite, 0.06), 4.5);
    // The fill rule stays in the cairo state, so it goes back to cairo's default for the shapes
    // that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRectPath(cr, x + kWindowW / 2 - 6, y + 10, 12, kWindowH - 20, 4);
    fillAndOutline(cr, palette::kWhite, 4);
    roundedRectPath(cr, x + 10, y + kWindowH * 0.45 - 6, kWindowW - 20, 12, 4);
    fillAndOutline(cr, palette::kWhite, 4);
    // One outline serves both curtains: side turns every inward offset around. On the left, edge
    // is 158 - 18 = 140 and inner 202; on the right, edge is 446 and inner 384. The curtain
    // narrows from 62 at the top to 20 at the bottom.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? x - 18 : x + kWindowW + 18;
        const double inner = edge - side * 62;
        cairo_move_to(cr, edge, y - 22);
        cairo_line_to(cr, inner, y - 22);
        cairo_curve_to(cr, inner, y + 80, edge - side * 14, y + 120, edge - side * 20,
                       y + kWindowH + 10);
        cairo_line_to(cr, edge, y + kWindowH + 10);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(y - 22, y + kWindowH, palette::kRed, 0.18));
        roundedRectPath(cr, edge - side * 34 - 14, y + 130, 28, 14, 6);
        fillAndOutline(cr, palette::kGold, 3.5);
    }
    // The rod is painted after the curtains and reaches 4 pixels below their top, which hides that
    // edge.
    roundedRectPath(cr, x - 30, y - 36, kWindowW + 60, 18, 9);
    fillAndOutline(cr, Fill::vertical(y - 36, y - 18, kWood, 0.2), 4);
    roundedRectPath(cr, x - 16, y + kWindowH - 6, kWindowW + 32, 22, 8);
    fillAndOutline(cr, Fill::vertical(y + kWindowH - 6, y + kWindowH + 16, palette::kSnow, 0.1), 4);
}

// A jar of brushes and crayons standing on a little wall shelf by the window.
void drawJar(cairo_t* cr, double cx, double bottom, const Rgba& glass, int seed) {
    // seed also picks the colours, so it must not be negative, or the index would fall before the
    // table. With seed 1 the outer handles take entries 1 and 3 and the tips 3, 4 and 5; the
    // middle handle is wood.
    Scatter scatter(seed);
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 14 + i * 14;
        const double top = bottom - 88 - scatter.between(0, 18);
        // Handles run down to the jar's bottom, since they show through the glass painted over
        // them at 0.75.
        roundedRectPath(cr, x - 4, top, 8, bottom - top, 3);
        fillAndOutline(cr, i == 1 ? kWood : kPaintColours[(seed + i) % 7], 3);
        ellipsePath(cr, x, top, 6, 9);
        fillAndOutline(cr, kPaintColours[(seed + i + 2) % 7], 3);
    }
    roundedRectPath(cr, cx - 26, bottom - 56, 52, 56, 10);
    fillAndOutline(cr, withAlpha(glass, 0.75), 4);
    roundedRectPath(cr, cx - 18, bottom - 46, 8, 30, 4);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

void drawShelf(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The top of the board, on which both jars stand. The brackets start at the same height and
    // are painted first, so the board covers their upper 16 pixels.
    const double y = 372;
    for (const double x : {22.0, 118.0}) {
        polygonPath(cr, {{x, y}, {x + 10, y}, {x + 10, y + 34}});
        fillAndOutline(cr, kDarkWood, 3);
    }
    drawJar(cr, 46, y, palette::kSky, 1);
    drawJar(cr, 106, y, palette::kIce, 4);
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, 8, y, 136, 16, 6); }, {0, 5, 5});
    roundedRectPath(cr, 8, y, 136, 16, 6);
    fillAndOutline(cr, Fill::vertical(y, y + 16, kWood, 0.2), 4);
}

// A round rug of stripes where the pet stands.
void drawRug(cairo_t* cr) {
    const double cx = kPetX;
    const double cy = kFeetY - 4;
    const Rgba rings[] = {palette::kPurple, palette::kSnow, rgb(0xc4a8f8), palette::kSnow};
    ellipsePath(cr, cx, cy + 6, 200, 48);
    fillPath(cr, withAlpha(kDarkWood, 0.3));
    // Each smaller ellipse covers the middle of the one before, which leaves rings: the half
    // widths are 200, 158, 116 and 74. They have to go from the outside in, and the outermost
    // alone is outlined.
    for (int i = 0; i < 4; ++i) {
        ellipsePath(cr, cx, cy, 200 - i * 42, 46 - i * 10);
        if (i == 0)
            fillAndOutline(cr, rings[i]);
        else
            fillPath(cr, rings[i]);
    }
}

void drawLeg(cairo_t* cr, double topX, double topY, double footX, double footY, double width) {
    // The leg's direction plus a quarter turn points across it, and dx, dy is half the width that
    // way, so a slanting leg keeps its full thickness. For a leg straight down, 30 wide, the angle
    // is pi, giving dx -15 and dy 0.
    const double a = std::atan2(footY - topY, footX - topX) + kPi / 2;
    const double dx = std::cos(a) * width / 2;
    const double dy = std::sin(a) * width / 2;
    polygonPath(cr, {{topX - dx, topY - dy},
                     {topX + dx, topY + dy},
                     {footX + dx, footY + dy},
                     {footX - dx, footY - dy}});
    fillAndOutline(cr, Fill::linear(topX - 20, 0, topX + 20, 0,
                                    {{0, lighter(kWood, 0.1)}, {1, darker(kWood, 0.08)}}));
}

// A wooden easel: three legs, a board with white paper held at the top, a tray below it
// with a few crayons.
void drawEasel(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double cx = kPageX;
    const double top = kPaperTop - 60;
    // The middle leg stands behind the others, so it comes first and is darkened by a strip of the
    // same width. All three feet end 20 pixels below the picture, which keeps their cut ends out
    // of sight.
    drawLeg(cr, cx, top, cx, kH + 20, 30);
    cairo_rectangle(cr, cx - 15, top + 30, 30, kH);
    fillPath(cr, withAlpha(kDarkWood, 0.35));
    drawLeg(cr, cx - 40, top + 10, cx - 250, kH + 20, 34);
    drawLeg(cr, cx + 40, top + 10, cx + 250, kH + 20, 34);
    // This block covers the top end of the middle leg, 44 pixels against the leg's 30.
    roundedRectPath(cr, cx - 22, top - 6, 44, 40, 12);
    fillAndOutline(cr, Fill::vertical(top - 6, top + 34, kWood, 0.2));

    const double boardLeft = kPaperLeft - kBoardInset;
    const double boardTop = kPaperTop - kBoardInset;
    const double boardWidth = kPaperWidth + 2 * kBoardInset;
    const double boardHeight = kPaperHeight + 2 * kBoardInset;
    // One outline for both the shadow and the board, so the two cannot drift apart.
    auto board = [&](cairo_t* c) {
        roundedRectPath(c, boardLeft, boardTop, boardWidth, boardHeight, 14);
    };
    dropShadow(canvas, board, {8, 8, 10});
    board(cr);
    fillAndOutline(cr,
                   Fill::linear(boardLeft, 0, boardLeft + boardWidth, 0,
                                {{0, rgb(0xe2a56e)}, {0.5, rgb(0xeebb86)}, {1, rgb(0xd4935c)}}));
    cairo_rectangle(cr, kPaperLeft, kPaperTop, kPaperWidth, kPaperHeight);
    fillAndOutline(cr, palette::kWhite, 3);

    const double trayLeft = boardLeft - 24;
    const double trayWidth = boardWidth + 48;
    // Crayons are 56 long with a 14 tip, and 56 + 14 = 70 is also the step, so each tip ends where
    // the next begins. Their colours are entries 1, 3, 5 and 0. The tray is painted afterwards and
    // hides their lowest 2 pixels, so they seem to lie in it.
    for (int i = 0; i < 4; ++i) {
        const double x = trayLeft + 90 + i * 70;
        roundedRectPath(cr, x, kTrayY - 12, 56, 14, 6);
        fillAndOutline(cr, kPaintColours[(i * 2 + 1) % 7], 3);
        polygonPath(cr, {{x + 56, kTrayY - 12}, {x + 70, kTrayY - 5}, {x + 56, kTrayY + 2}});
        fillAndOutline(cr, kPaintColours[(i * 2 + 1) % 7], 3);
    }
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, trayLeft, kTrayY, trayWidth, 26, 10); },
               {0, 6, 6});
    roundedRectPath(cr, trayLeft, kTrayY, trayWidth, 26, 10);
    fillAndOutline(cr, Fill::vertical(kTrayY, kTrayY + 26, kWood, 0.2));
}

void drawBackground(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    // The floor has to follow the wall, as it covers the skirting's lower edge, and the rug and
    // the easel have to follow the floor they stand on.
    drawWall(cr);
    drawFloor(cr);
    drawFairyLights(cr);
    drawWindow(canvas);
    drawShelf(canvas);
    drawRug(cr);
    drawEasel(canvas);
}

}  // namespace

Picture artRoomPicture() {
    // The geometry is held in doubles here, while a picture's size is in whole pixels; a fraction
    // would be dropped.
    return {kPaintingFolder + "bg.png", static_cast<int>(kW), static_cast<int>(kH), drawBackground};
}

}  // namespace content::scenes::p007
