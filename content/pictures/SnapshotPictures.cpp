/*
 * Draws the photo frame, the white flash and the buttons shown with them. The frame is built from
 * back to front out of the edge constants below, so card, window, lights and ornaments move
 * together when an edge changes. Buttons are Picture values with a second, selected file, drawn by
 * the same lambda with the pressed look.
 */
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Scatter.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "pictures/SharedPictureList.h"

namespace content::pictures {

namespace {

using namespace drawing;

// The frame is drawn for the design screen; the photo layer scales it to the screen's height
// and stretches its width to the photo's shape. The photo covers 77.5 % of the height with
// its top at 9 % and is centred; the share buttons sit on the strip below it and the close
// button on the card's top-right corner.
constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;
// Left and right edges come in pairs that add up to the frame's width, 92 + 1271 = 138 + 1225 =
// 1363, which keeps card and window centred; change them together.
constexpr double kCardLeft = 92;
constexpr double kCardTop = 16;
constexpr double kCardRight = 1271;
constexpr double kCardBottom = 754;
// By the shares given above, the photo runs from 768 * 0.09 = 69 to about 664, so the window
// reaches some 9 units above it and 7 below.
constexpr double kWindowLeft = 138;
constexpr double kWindowTop = 60;
constexpr double kWindowRight = 1225;
constexpr double kWindowBottom = 671;

// Share buttons are added at 0.7 scale: 112 pixels show as about 78 units.
constexpr int kShareButtonSize = 112;

void drawFrameSky(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, kFrameWidth, kFrameHeight);
    fillPath(cr,
             Fill::linear(0, 0, 0, kFrameHeight, {{0.0, palette::kSky}, {1.0, palette::kBlue}}));
    // The fixed seed repeats the same flakes on each run. Every flake takes its x, y, radius and
    // opacity in that order, so adding or moving a draw changes all the flakes after it.
    Scatter scatter(20241224);
    for (int i = 0; i < 60; ++i) {
        const double x = scatter.between(0, kFrameWidth);
        const double y = scatter.between(0, kFrameHeight);
        const double radius = scatter.between(7, 20);
        drawSnowflake(cr, x, y, radius, withAlpha(palette::kWhite, scatter.between(0.45, 0.9)),
                      radius * 0.18);
    }
}

void drawLights(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    // The i % 6 further down relies on there being six colours here.
    const Rgba bulbs[] = {palette::kRed, palette::kYellow, palette::kGreen,
                          palette::kSky, palette::kPink,   palette::kOrange};
    const int count = 22;
    // 22 fixing points make 21 gaps, so a gap is (1271 - 92 - 120) / 21, about 50.4 wide, and
    // holds one bulb.
    const double span = (kCardRight - kCardLeft - 120) / (count - 1);
    cairo_move_to(cr, kCardLeft + 60, kCardTop + 10);
    for (int i = 1; i < count; ++i) {
        const double x0 = kCardLeft + 60 + (i - 1) * span;
        // Both control points hang 12 below the ends, and such a curve sags by three quarters of
        // that, 9 units, to y 35 halfway along. The bulbs are placed at that middle, at y 36, so
        // they seem to hang from the wire.
        cairo_curve_to(cr, x0 + span * 0.3, kCardTop + 22, x0 + span * 0.7, kCardTop + 22,
                       x0 + span, kCardTop + 10);
    }
    outlinePath(cr, 3.0, palette::kPine);
    for (int i = 0; i < count - 1; ++i) {
        const double x = kCardLeft + 60 + i * span + span / 2;
        // Undoes the translation at the end of each pass; otherwise the offsets would add up from
        // bulb to bulb.
        SavedState state(cr);
        cairo_translate(cr, x, kCardTop + 20);
        roundedRectPath(cr, -5, -3, 10, 7, 2);
        fillAndOutline(cr, palette::kPine, 2.0);
        ellipsePath(cr, 0, 13, 8, 11);
        fillAndOutline(
            cr, Fill::radial(-2, 9, 12, {{0.0, lighter(bulbs[i % 6], 0.6)}, {1.0, bulbs[i % 6]}}),
            3.0);
    }
}

// The order matters: sky, shadow, card, stripe and window each partly cover what came before, and
// the lights, canes, stars and boxes go on top.
void drawFrame(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawFrameSky(canvas);
    auto card = [](cairo_t* c) {
        roundedRectPath(c, kCardLeft, kCardTop, kCardRight - kCardLeft, kCardBottom - kCardTop, 40);
    };
    dropShadow(canvas, card, {0, 8, 10, {0.05, 0.1, 0.3, 0.45}});
    card(cr);
    fillAndOutline(cr, Fill::linear(0, kCardTop, 0, kCardBottom,
                                    {{0.0, palette::kWhite}, {1.0, palette::kSnow}}));
    // A candy stripe just inside the card's rim.
    roundedRectPath(cr, kCardLeft + 14, kCardTop + 14, kCardRight - kCardLeft - 28,
                    kCardBottom - kCardTop - 28, 28);
    const double dashes[] = {18, 18};
    cairo_set_dash(cr, dashes, 2, 0);
    // Round caps would add 3 units to both ends of every 6-wide dash and shrink the gaps from 18
    // to 12.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    outlinePath(cr, 6, withAlpha(palette::kRed, 0.75));
    // Dash and cap belong to the shared context, so both are set back before the window and the
    // ornaments are outlined.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The photo window; the captured picture covers it, a grey ice shows if it is narrower.
    roundedRectPath(cr, kWindowLeft, kWindowTop, kWindowRight - kWindowLeft,
                    kWindowBottom - kWindowTop, 14);
    fillAndOutline(cr, Fill::linear(0, kWindowTop, 0, kWindowBottom,
                                    {{0.0, palette::kIce}, {1.0, lighter(palette::kSky, 0.5)}}));
    drawLights(canvas);
    // The canes are a mirrored pair, each 30 units outside its edge of the card and tilted the
    // opposite way, so a change to one needs the same change to the other.
    drawCandyCane(cr, kCardLeft - 30, 600, 190, -12);
    drawCandyCane(cr, kCardRight + 30, 600, 190, 12, true);
    drawStar(cr, 46, 110, 30);
    drawStar(cr, kFrameWidth - 46, 190, 26, palette::kPink);
    drawGiftBox(canvas, kCardLeft + 8, kCardBottom - 118, 96, 110, palette::kGreen, palette::kRed);
    drawGiftBox(canvas, kCardRight - 104, kCardBottom - 110, 90, 100, palette::kPurple,
                palette::kYellow);
}

void drawFlash(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    fillPath(cr, palette::kWhite);
}

// Five units taller than wide, like the other buttons, to make room for the lip under the face.
// The default glyph is white, and the captures are by value because drawing happens after this
// function has returned.
Picture shareButton(const std::string& path, const Rgba& colour, Icon icon,
                    const Rgba& glyph = palette::kWhite) {
    return {path,
            kShareButtonSize,
            kShareButtonSize + 5,
            [colour, icon, glyph](Canvas& canvas, Look look) {
                drawButtonFace(canvas, {ButtonShape::RoundedSquare, colour}, look == Look::Pressed,
                               [&](cairo_t* cr, const ButtonArea& area) {
                                   drawIcon(cr, icon, area.cx, area.cy, area.width * 0.74, glyph,
                                            colour);
                               });
            },
            {selectedVariant()}};
}

}  // namespace

// The four buttons each carry the selected variant and the two backgrounds have none, so this list
// yields ten files.
std::vector<Picture> snapshotPictures() {
    return {
        {"button/snapshot/close.png",
         84,
         89,
         [](Canvas& canvas, Look look) {
             drawButtonFace(canvas, {ButtonShape::Round, palette::kRed}, look == Look::Pressed,
                            [](cairo_t* cr, const ButtonArea& area) {
                                drawIcon(cr, Icon::Close, area.cx, area.cy, area.width * 0.7);
                            });
         },
         {selectedVariant()}},
        shareButton("button/snapshot/facebook.png", palette::kBlue, Icon::Share),
        shareButton("button/snapshot/email.png", palette::kOrange, Icon::Envelope),
        shareButton("button/snapshot/photos.png", palette::kPurple, Icon::Photos),
        {"snapshotBg.png", kFrameWidth, kFrameHeight,
         [](Canvas& canvas, Look) { drawFrame(canvas); }},
        // Shown at five times its size over the whole screen, fading out.
        {"snapshotEffect.png", 320, 180, [](Canvas& canvas, Look) { drawFlash(canvas); }},
    };
}

}  // namespace content::pictures
