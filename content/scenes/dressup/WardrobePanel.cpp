/*
 * Draws the sliding list's pictures: the wooden board, the close button and the item frames. Each
 * picture function wraps a painter in a callback, and a flag such as pressed or worn selects both
 * the file name and the drawing, so the two states are separate files of equal size and can be
 * swapped in place. Sizes come from the shared geometry constants, while the painters work mostly
 * from the canvas size and fixed insets.
 */
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/dressup/DressUpGeometry.h"
#include "scenes/dressup/DressUpScreens.h"

namespace content::scenes::dressup {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kBorder = 20;

void stud(cairo_t* cr, double x, double y) {
    circlePath(cr, x, y, 6);
    fillAndOutline(cr, Fill::vertical(y - 6, y + 6, palette::kGold, 0.15), 2.5);
}

// A wooden board round a soft lilac well where the item frames scroll.
void drawPanel(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    roundedRectPath(cr, 4, 4, w - 8, h - 8, 30);
    fillAndOutline(
        cr,
        Fill::linear(0, 0, w, 0, {{0, rgb(0xd99a62)}, {0.5, rgb(0xe8b07a)}, {1, rgb(0xc9854f)}}));
    // The grain lines run at x 12 and w - 12, midway between the board's edge at 4 and the well at
    // 20. They stop 40 short of the ends to stay clear of the studs.
    for (const double x : {12.0, w - 12.0}) {
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x, h - 40);
    }
    outlinePath(cr, 2.5, withAlpha(rgb(0x8a4a2a), 0.45));
    roundedRectPath(cr, kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder, 20);
    fillAndOutline(cr,
                   Fill::linear(0, kBorder, 0, h - kBorder,
                                {{0, rgb(0xf7efff)}, {0.5, rgb(0xefe2ff)}, {1, rgb(0xe4d2fb)}}),
                   4);
    {
        // Faint polka dots on the well, kept inside it.
        SavedState state(cr);
        roundedRectPath(cr, kBorder, kBorder, w - 2 * kBorder, h - 2 * kBorder, 20);
        cairo_clip(cr);
        // Every second row is shifted by 22, half a step: y 40 gives row 0 and starts at x 38, y
        // 84 gives row 1 and starts at 60. Shifted rows reach x 280, right on the well's edge,
        // where the clip cuts the dots in half.
        for (double y = kBorder + 20; y < h; y += 44)
            for (double x = kBorder + 18 + (static_cast<int>(y) / 44 % 2) * 22; x < w; x += 44)
                circlePath(cr, x, y, 5);
        // One fill for the whole set of dots, while the clip still holds.
        fillPath(cr, withAlpha(palette::kWhite, 0.7));
    }
    for (const double y : {12.0, h - 12.0})
        for (const double x : {14.0, w - 14.0})
            stud(cr, x, y);
}

// A rounded frame for one item; worn, it turns gold and sparkles.
void drawCellFrame(Canvas& canvas, bool worn) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double inset = 12;
    const double size = w - 2 * inset;
    // Shared by the shadow and the frame itself, so the two cannot drift apart.
    auto body = [&](cairo_t* c) { roundedRectPath(c, inset, inset, size, size, 30); };
    if (worn) {
        // The halo fills nearly the whole picture, out to 2 pixels from its edge. Its fade begins
        // at 0.6 * 115.2, about 69 pixels from the centre, just beyond the frame's sides at 68, so
        // the strong part lies mostly behind the frame.
        roundedRectPath(cr, 2, 2, w - 4, w - 4, 38);
        fillPath(cr, Fill::radial(w / 2, w / 2, w * 0.72,
                                  {{0.6, withAlpha(palette::kYellow, 0.9)},
                                   {1, withAlpha(palette::kGold, 0)}}));
    } else {
        // A plain frame gets a shadow where the worn one has its halo. It has to be drawn before
        // the frame that covers it.
        dropShadow(canvas, body, {0, 4, 4});
    }
    body(cr);
    fillAndOutline(cr, worn ? Fill::vertical(inset, inset + size, palette::kGold, 0.2)
                            : Fill::vertical(inset, inset + size, rgb(0x9fd8f7), 0.2));
    // The window is inset by another 10 pixels, which leaves a coloured band round it, and it
    // covers 22 to 138 in both states.
    roundedRectPath(cr, inset + 10, inset + 10, size - 20, size - 20, 22);
    fillAndOutline(cr,
                   Fill::radial(w / 2, w * 0.4, size * 0.7,
                                {{0, palette::kWhite}, {1, worn ? rgb(0xfff2b8) : rgb(0xeef8ff)}}),
                   3);
    if (worn)
        for (const Point& p : {Point{inset + 6, inset + 6}, Point{w - inset - 6, w - inset - 6}})
            drawStar(cr, p.x, p.y, 13, palette::kWhite);
}

}  // namespace

Picture panelPicture() {
    return {kFolder + "frame002.png", kPanelWidth, kPanelHeight, drawPanel};
}

Picture closeButtonPicture(bool pressed) {
    return {kFolder + (pressed ? "closedown.png" : "close.png"), kCloseSize, kCloseSize,
            [pressed](Canvas& canvas, Look) {
                drawButtonFace(canvas, {ButtonShape::Round, palette::kRed}, pressed,
                               [](cairo_t* cr, const ButtonArea& area) {
                                   // Placed from the area that drawButtonFace passes in, not from
                                   // the canvas, so the cross follows the button's face.
                                   drawIcon(cr, Icon::Close, area.cx, area.cy, area.width * 0.8);
                               });
            }};
}

Picture cellFramePicture(bool worn) {
    return {kFolder + (worn ? "frame002_01_choose.png" : "frame002_01.png"), kCellSize, kCellSize,
            [worn](Canvas& canvas, Look) { drawCellFrame(canvas, worn); }};
}

}  // namespace content::scenes::dressup
