/*
 * Draws the hint arrow, the pointing hand, a back button and three tips cards. Each card starts
 * with drawTipCard, which paints the shared background and title, and then adds its own scene,
 * ending with the hand so that it lies on top. The scenes use plain picture coordinates chosen for
 * the fixed card size, so changing that size means moving them as well.
 */
#include <cmath>
#include <string>

#include "drawing/ButtonFace.h"
#include "drawing/Figures.h"
#include "drawing/Icons.h"
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "drawing/Text.h"
#include "pictures/SharedPictureList.h"

namespace content::pictures {

namespace {

using namespace drawing;

// A tips card is shown centred over a dark shade; it fills about half the screen.
constexpr int kTipWidth = 720;
constexpr int kTipHeight = 440;
constexpr double kTipMargin = 14;

// Has to be the first call of a tip, since its card covers whatever was drawn before. It works
// from the kTip constants instead of the canvas size, so the pictures in the list must be declared
// with the same two.
void drawTipCard(Canvas& canvas, const std::string& title, const Rgba& accent) {
    cairo_t* cr = canvas.cr();
    const double w = kTipWidth - 2 * kTipMargin;
    // The extra 6 leaves more space below the card than above it, where the shadow falls: the card
    // is 406 high and ends at y 420, 20 short of the picture's bottom against 14 at the top.
    const double h = kTipHeight - 2 * kTipMargin - 6;
    auto card = [&](cairo_t* c) { roundedRectPath(c, kTipMargin, kTipMargin, w, h, 44); };
    dropShadow(canvas, card, {0, 6, 8});
    card(cr);
    fillAndOutline(cr, Fill::linear(0, kTipMargin, 0, kTipMargin + h,
                                    {{0.0, palette::kWhite}, {1.0, palette::kIce}}));
    roundedRectPath(cr, kTipMargin, kTipMargin, w, 92, 44);
    // Squares off the lower corners of the rounded band, so that only its top follows the curve of
    // the card.
    cairo_rectangle(cr, kTipMargin, kTipMargin + 50, w, 42);
    fillPath(cr, Fill::vertical(kTipMargin, kTipMargin + 92, accent));
    cairo_move_to(cr, kTipMargin, kTipMargin + 92);
    cairo_line_to(cr, kTipMargin + w, kTipMargin + 92);
    outlinePath(cr);
    // The title band has just painted over the inner half of the card's outline, so the outline is
    // drawn again.
    card(cr);
    outlinePath(cr);
    TextStyle style;
    style.size = 50;
    drawCentredText(cr, title, kTipWidth / 2.0, kTipMargin + 48, style);
    for (const Point p : {Point{70, 370}, Point{650, 150}, Point{660, 360}})
        drawSnowflake(cr, p.x, p.y, 20, withAlpha(palette::kSky, 0.7), 4);
}

// Little rays around a spot being tapped.
void drawTapRays(cairo_t* cr, double cx, double cy, double inner, double outer) {
    // Eight rays, 45 degrees apart, each its own sub-path, so one pair of strokes paints them all.
    for (int i = 0; i < 8; ++i) {
        const double angle = i * 3.14159265358979323846 / 4;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        cairo_move_to(cr, cx + c * inner, cy + s * inner);
        cairo_line_to(cr, cx + c * outer, cy + s * outer);
    }
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, 11);
    // The path is kept for the yellow stroke on top, which leaves a dark rim of (11 - 6) / 2 = 2.5
    // along each ray.
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kYellow);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void tapTip(Canvas& canvas) {
    drawTipCard(canvas, "Tap to play!", palette::kGreen);
    drawGiftBox(canvas, 280, 160, 160, 180, palette::kRed, palette::kYellow);
    // Centred on the gift box: 280 + 160 / 2 = 360 and 160 + 180 / 2 = 250.
    drawTapRays(canvas.cr(), 360, 250, 110, 140);
    drawPointingHand(canvas, 390, 265, 150);
}

void dragTip(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawTipCard(canvas, "Drag and drop!", palette::kOrange);
    cairo_move_to(cr, 170, 300);
    cairo_curve_to(cr, 260, 180, 420, 180, 500, 270);
    // Marks of 2 units with gaps of 22 turn the curve into a dotted trail from the star to the
    // box.
    const double dashes[] = {2, 22};
    cairo_set_dash(cr, dashes, 2, 0);
    outlinePath(cr, 12, palette::kSky);
    // The dash pattern stays set on the cairo context, so without this reset later outlines would
    // be broken up too.
    cairo_set_dash(cr, nullptr, 0, 0);
    drawStar(cr, 160, 300, 52);
    drawGiftBox(canvas, 470, 230, 130, 145, palette::kPurple, palette::kYellow);
    drawPointingHand(canvas, 175, 315, 140);
}

void photoTip(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    drawTipCard(canvas, "Take a photo!", palette::kSky);
    // The rays begin at 118, leaving a gap of 14 around the disc of radius 104 drawn next.
    drawTapRays(cr, 360, 262, 118, 150);
    circlePath(cr, 360, 262, 104);
    fillAndOutline(cr, Fill::vertical(158, 366, palette::kSky));
    drawIcon(cr, Icon::Camera, 360, 262, 150, palette::kWhite, palette::kSky);
    drawPointingHand(canvas, 410, 300, 140);
}

// Matches the signature of Picture::draw, so the list below can store it without a lambda around
// it.
void backButton(Canvas& canvas, Look look) {
    drawButtonFace(canvas, {ButtonShape::Round, palette::kOrange}, look == Look::Pressed,
                   [](cairo_t* cr, const ButtonArea& area) {
                       drawIcon(cr, Icon::Back, area.cx, area.cy, area.width * 0.7);
                   });
}

}  // namespace

std::vector<Picture> hintPictures() {
    return {
        {"game/common/back.png", 110, 115, backButton},
        // Points right with its tip on the right edge, so an anchor of (1, 0.5) is the tip.
        {"game/common/arrow001.png", 130, 84,
         [](Canvas& canvas, Look) { drawArrow(canvas, 130, 40, 122, 66); }},
        // The fingertip is at the picture's centre, where the hint touches.
        {"game/common/hand02.png", 220, 220,
         [](Canvas& canvas, Look) { drawPointingHand(canvas, 110, 110, 118); }},
        {"game/MainScene/tips1/tip-1.png", kTipWidth, kTipHeight,
         [](Canvas& canvas, Look) { tapTip(canvas); }},
        {"game/MainScene/tips1/tip-2.png", kTipWidth, kTipHeight,
         [](Canvas& canvas, Look) { dragTip(canvas); }},
        {"game/MainScene/tips1/tip-3.png", kTipWidth, kTipHeight,
         [](Canvas& canvas, Look) { photoTip(canvas); }},
    };
}

}  // namespace content::pictures
