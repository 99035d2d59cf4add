/*
 * Makes the sticker pictures and their smaller icons for the bar from one table of figure
 * functions. Each function draws in a box given by its centre and size, which lets the same code
 * serve both sizes. stickerOf works out that box and has drawDieCut add the border, line and
 * shadow. The icon list begins with an eraser, which is partly painted straight onto the canvas. A
 * figure's place in the table sets the number in its file path.
 */
#include "drawing/Figures.h"
#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"
#include "scenes/p007/StickerCut.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr int kIconSize = kBarItemHeight;
// The white border round a sticker, and round its smaller icon in the bar.
constexpr double kStickerBorder = 7;
constexpr double kIconBorder = 4;

// Each sticker's figure centred on (cx, cy), fitting an `s` by `s` box.
using Figure = void (*)(Canvas&, double cx, double cy, double s);

// The box is 0.8 by 0.84 of s and starts half of that left and up, so it is centred: for s 100 it
// is 80 by 84.
void giftFigure(Canvas& canvas, double cx, double cy, double s) {
    drawGiftBox(canvas, cx - s * 0.4, cy - s * 0.42, s * 0.8, s * 0.84, palette::kRed,
                palette::kYellow);
}

void starFigure(Canvas& canvas, double cx, double cy, double s) {
    drawStar(canvas.cr(), cx, cy + s * 0.04, s * 0.48, palette::kYellow);
}

void candyCaneFigure(Canvas& canvas, double cx, double cy, double s) {
    drawCandyCane(canvas.cr(), cx, cy, s * 0.86, 18);
}

void snowflakeFigure(Canvas& canvas, double cx, double cy, double s) {
    cairo_t* cr = canvas.cr();
    // The same flake is drawn twice, first wider in the outline colour. The blue one on top leaves
    // half of kOutlineWidth showing on both sides.
    drawSnowflake(cr, cx, cy, s * 0.44, palette::kOutline, s * 0.1 + kOutlineWidth);
    drawSnowflake(cr, cx, cy, s * 0.44, palette::kSky, s * 0.1);
    // Covers the middle, where the arms cross.
    circlePath(cr, cx, cy, s * 0.09);
    fillAndOutline(cr, palette::kWhite, 3);
}

// A golden bell under a red bow.
void bellFigure(Canvas& canvas, double cx, double cy, double s) {
    cairo_t* cr = canvas.cr();
    // The clapper goes first, so the bell's rim covers its top and only the lower part hangs out.
    circlePath(cr, cx, cy + s * 0.32, s * 0.08);
    fillAndOutline(cr, palette::kGold, 3.5);
    // Traces the left side down, the base across and the right side up as its mirror image;
    // closing the path makes the flat top.
    cairo_move_to(cr, cx - s * 0.08, cy - s * 0.28);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.26, cx - s * 0.28, cy + s * 0.08, cx - s * 0.4,
                   cy + s * 0.26);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.26);
    cairo_curve_to(cr, cx + s * 0.28, cy + s * 0.08, cx + s * 0.3, cy - s * 0.26, cx + s * 0.08,
                   cy - s * 0.28);
    cairo_close_path(cr);
    fillAndOutline(
        cr, Fill::linear(cx - s * 0.4, 0, cx + s * 0.4, 0,
                         {{0, rgb(0xffe27a)}, {0.45, palette::kYellow}, {1, palette::kGold}}));
    // The rim spans 0.2 to 0.3 of s below the centre and hides the bell's base line at 0.26.
    roundedRectPath(cr, cx - s * 0.44, cy + s * 0.2, s * 0.88, s * 0.1, s * 0.05);
    fillAndOutline(cr, palette::kGold, 4);
    roundedRectPath(cr, cx - s * 0.18, cy - s * 0.16, s * 0.06, s * 0.3, s * 0.03);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
    for (const double side : {-1.0, 1.0}) {
        SavedState state(cr);
        cairo_translate(cr, cx + side * s * 0.15, cy - s * 0.34);
        cairo_rotate(cr, side * 0.45);
        ellipsePath(cr, 0, 0, s * 0.15, s * 0.08);
        fillAndOutline(cr, palette::kRed, 4);
    }
    // The knot comes after both loops, to cover the point where they meet.
    circlePath(cr, cx, cy - s * 0.33, s * 0.06);
    fillAndOutline(cr, palette::kRed, 4);
}

// A woolly red mitten with a white cuff and a snowflake on its back.
void mittenFigure(Canvas& canvas, double cx, double cy, double s) {
    cairo_t* cr = canvas.cr();
    const Fill wool = Fill::vertical(cy - s * 0.4, cy + s * 0.3, palette::kRed, 0.2);
    {
        // The thumb is turned about its own centre and drawn before the hand, which then hides its
        // root.
        SavedState state(cr);
        cairo_translate(cr, cx + s * 0.2, cy - s * 0.02);
        cairo_rotate(cr, 0.55);
        ellipsePath(cr, 0, 0, s * 0.1, s * 0.17);
        fillAndOutline(cr, wool);
    }
    roundedRectPath(cr, cx - s * 0.26, cy - s * 0.42, s * 0.44, s * 0.68, s * 0.22);
    fillAndOutline(cr, wool);
    drawSnowflake(cr, cx - s * 0.04, cy - s * 0.1, s * 0.13, palette::kWhite, 3);
    // The cuff starts at 0.2 below the centre while the hand ends at 0.26, so it covers the hand's
    // rounded end. It stands out by 0.04 of s on both sides.
    roundedRectPath(cr, cx - s * 0.3, cy + s * 0.2, s * 0.52, s * 0.2, s * 0.08);
    fillAndOutline(cr, Fill::vertical(cy + s * 0.2, cy + s * 0.4, palette::kSnow, 0.12));
}

// Entry i belongs to path number i + 2 for both icon and sticker, so reordering swaps the pictures
// between files. If kStickerCount grows without a new entry here, the missing one is null and
// would be called when painted.
constexpr Figure kFigures[kStickerCount] = {giftFigure,      starFigure, candyCaneFigure,
                                            snowflakeFigure, bellFigure, mittenFigure};

// The sticker eraser: the pen's eraser rubbing out a little star sticker.
void drawStickerEraser(Canvas& canvas, Look) {
    const double c = canvas.width() / 2.0;
    // Only the star is die-cut. The eraser is painted directly on the canvas afterwards, so it
    // lies over the star and gets no white border.
    drawDieCut(canvas, kIconBorder,
               [c](Canvas& art) { drawStar(art.cr(), c - 8, c + 8, c * 0.5, palette::kYellow); });
    cairo_t* cr = canvas.cr();
    SavedState state(cr);
    cairo_translate(cr, c + 10, c - 8);
    cairo_rotate(cr, -0.6);
    roundedRectPath(cr, -12, -22, 24, 44, 7);
    fillAndOutline(cr, Fill::vertical(-22, 22, palette::kPink, 0.15));
    {
        // The blue end is larger than the eraser at the sides and foot. The clip removes those
        // outlines and leaves just the dividing line at y 4.
        SavedState clip(cr);
        roundedRectPath(cr, -12, -22, 24, 44, 7);
        cairo_clip(cr);
        cairo_rectangle(cr, -14, 4, 28, 20);
        fillAndOutline(cr, palette::kSky, 3.5);
    }
    roundedRectPath(cr, -12, -22, 24, 44, 7);
    outlinePath(cr);
    // The crumbs are placed in the eraser's turned coordinates: (-20, 30) lands about 36 straight
    // below its centre on the canvas.
    for (const Point& crumb : {Point{-20, 30}, Point{-8, 34}, Point{-26, 20}}) {
        circlePath(cr, crumb.x, crumb.y, 2.5);
        fillPath(cr, palette::kPink);
    }
}

Picture stickerOf(const std::string& path, int size, double border, Figure figure) {
    return {path, size, size, [border, figure](Canvas& canvas, Look) {
                const double c = canvas.width() / 2.0;
                // Leaves room on each side for the border and a full outline width, so the grown
                // shape isn't cut off at the picture's edge. A width of 100 with border 7 gives 86
                // less two outline widths. Only the width is read, as these pictures are square.
                const double s = canvas.width() - 2 * (border + kOutlineWidth);
                // Capturing by reference works here because drawDieCut runs the figure before it
                // returns. The outer callback lives longer, so it holds copies.
                drawDieCut(canvas, border, [&](Canvas& art) { figure(art, c, c, s); });
            }};
}

}  // namespace

std::vector<Picture> stickerIconPictures() {
    // Icon 1 is the eraser, so the stickers' icons start at 2.
    std::vector<Picture> icons{{stickerIconPath(1), kIconSize, kIconSize, drawStickerEraser}};
    for (int i = 0; i < kStickerCount; ++i)
        icons.push_back(stickerOf(stickerIconPath(i + 2), kIconSize, kIconBorder, kFigures[i]));
    return icons;
}

std::vector<Picture> stickerPictures() {
    std::vector<Picture> stickers;
    // Numbers start at 2 here as well, so a sticker and its icon share a number; this list has no
    // number 1.
    for (int i = 0; i < kStickerCount; ++i)
        stickers.push_back(
            stickerOf(stickerPath(i + 2), kStickerSize, kStickerBorder, kFigures[i]));
    return stickers;
}

}  // namespace content::scenes::p007
