/*
 * Builds the dialog that asks whether to start the painting again: a card showing a painted sheet
 * turning into a blank one, and three round buttons. Pictures and layout grow together, since each
 * picture is stored first and its stored path is then handed to the layout, which keeps the names
 * in step. The card is painted in pixels with y running down, while the layout places things with
 * y running up, so a height must be turned over when the two are compared.
 */
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/FileSuffix.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"
#include "scenes/p007/RestartMarks.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr int kCardWidth = 640;
constexpr int kCardHeight = 420;
constexpr int kAnswerSize = 124;
constexpr int kCloseSize = 76;
// Layout units, y up from the card's bottom.
constexpr double kAnswerY = 80;
// The answers stand 110 either side of the card's middle at 320. Their layout height of 80 is y
// 340 in the card picture, so they reach from 278 to 402 there, below the sheets, which end at
// 230.
constexpr double kNoX = 210;
constexpr double kYesX = 430;
// With its size of 76, the close button reaches to 6 units from the card's right and top edges.
constexpr double kCloseX = kCardWidth - 44;
constexpr double kCloseY = kCardHeight - 44;
// The two sheets, in the card picture's pixels: the painted one becomes the blank one.
constexpr double kSheetY = 40;
constexpr double kSheetWidth = 150;
constexpr double kSheetHeight = 190;
// The sheets cover x 90 to 240 and 400 to 550, leaving equal margins of 90 and a gap of 160 for
// the arrow.
constexpr double kPaintedX = 90;
constexpr double kBlankX = 400;

const std::string kDialogFolder = kPaintingFolder + "reDraw/";

void drawCard(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double m = 10;
    // One path serves for the shadow, the fill and the clip, so they can't drift apart. It ends at
    // y 404, which leaves 16 pixels below for the shadow.
    auto card = [&](cairo_t* c) {
        roundedRectPath(c, m, m, kCardWidth - 2 * m, kCardHeight - 2 * m - 6, 44);
    };
    dropShadow(canvas, card, {0, 6, 8});
    card(cr);
    fillAndOutline(cr, Fill::linear(0, m, 0, kCardHeight, {{0, rgb(0xdff1ff)}, {1, rgb(0xb5dcf7)}}),
                   7);
    {
        // The clip keeps flakes inside the rounded card. It ends with this scope, before the
        // sheets are drawn over the flakes.
        SavedState state(cr);
        card(cr);
        cairo_clip(cr);
        Scatter scatter(12);
        for (int i = 0; i < 18; ++i)
            drawSnowflake(cr, scatter.between(30, kCardWidth - 30),
                          scatter.between(24, kCardHeight - 30), scatter.between(6, 11),
                          withAlpha(palette::kWhite, 0.8), 3);
    }
    const double middle = kSheetY + kSheetHeight / 2;
    drawSheet(cr, kPaintedX, kSheetY, kSheetWidth, kSheetHeight, true);
    drawSheet(cr, kBlankX, kSheetY, kSheetWidth, kSheetHeight, false);
    // The blank sheet shines, fresh and new.
    for (const Point& spark : {Point{0.32, 0.34}, Point{0.66, 0.62}, Point{0.26, 0.82}})
        drawStar(cr, kBlankX + kSheetWidth * spark.x, kSheetY + kSheetHeight * spark.y, 20,
                 palette::kYellow);
    // The centre falls at x 320, y 135. The arrow head reaches 50 + 22 = 72 from there, so it
    // stays within the gap, from 248 to 392 at most.
    drawRoundArrow(cr, (kPaintedX + kSheetWidth + kBlankX) / 2, middle, 50, 22, palette::kOrange);
}

// A tick: yes, start again.
void drawTick(cairo_t* cr, const ButtonArea& area) {
    // The tick's points and white stroke scale with the button's width, so it keeps its shape at
    // another size.
    const double s = area.width;
    cairo_move_to(cr, area.cx - s * 0.3, area.cy);
    cairo_line_to(cr, area.cx - s * 0.08, area.cy + s * 0.22);
    cairo_line_to(cr, area.cx + s * 0.32, area.cy - s * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The first stroke is wider by kOutlineWidth on both sides. The same path is then built again
    // and stroked in white on top, leaving that much as an outline.
    outlinePath(cr, s * 0.2 + 2 * kOutlineWidth);
    cairo_move_to(cr, area.cx - s * 0.3, area.cy);
    cairo_line_to(cr, area.cx - s * 0.08, area.cy + s * 0.22);
    cairo_line_to(cr, area.cx + s * 0.32, area.cy - s * 0.22);
    outlinePath(cr, s * 0.2, palette::kWhite);
}

// The callback keeps copies of the colour and the tick flag. Without a tick the face gets the
// close icon, so "no" and "close" share a cross and differ by colour and size.
Picture answerButton(const std::string& name, int size, const Rgba& colour, bool tick) {
    return {kDialogFolder + name + ".png",
            size,
            size,
            [colour, tick](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::Round, colour}, look == Look::Pressed,
                               [tick](cairo_t* cr, const ButtonArea& area) {
                                   if (tick)
                                       drawTick(cr, area);
                                   else
                                       drawIcon(cr, Icon::Close, area.cx, area.cy,
                                                area.width * 0.78);
                               });
            },
            {pictures::selectedVariant()}};
}

void addButton(layout::Screen& screen, const std::string& key, int tag, Picture picture, double x,
               double y) {
    // The picture is moved into the list before its path is read, as the moved parameter can no
    // longer be relied on. The reference below holds only until the list next grows, so it must
    // not be kept beyond this call.
    screen.pictures.push_back(std::move(picture));
    const std::string& path = screen.pictures.back().path;
    screen.layout.button(key, path)
        .pressed(withFileSuffix(path, "_", "selected"))
        .tag(tag)
        .at(x, y);
}

}  // namespace

layout::Screen restartDialog() {
    layout::Screen screen{kRestartLayout, layout::LayoutBuilder(kCardWidth, kCardHeight), {}};
    screen.pictures.push_back({kDialogFolder + "card.png", kCardWidth, kCardHeight, drawCard});
    screen.layout.image("card", screen.pictures.back().path)
        .at(kCardWidth / 2.0, kCardHeight / 2.0);
    addButton(screen, "btnNo", 1, answerButton("no", kAnswerSize, palette::kRed, false), kNoX,
              kAnswerY);
    addButton(screen, "btnYes", 2, answerButton("yes", kAnswerSize, palette::kGreen, true), kYesX,
              kAnswerY);
    addButton(screen, "btnClose", 3, answerButton("close", kCloseSize, palette::kGrey, false),
              kCloseX, kCloseY);
    return screen;
}

}  // namespace content::scenes::p007
