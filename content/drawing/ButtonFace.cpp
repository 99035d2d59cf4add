/*
 * Paints a button from back to front: shadow, lip, body, gloss, then the caller's content. Lip,
 * body and gloss clip take their outline from the same helper, so they match for each shape.
 * Pressing moves only the body and what sits on it; the lip stays where it is.
 */
#include "drawing/ButtonFace.h"

#include <algorithm>

#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"

namespace content::drawing {

namespace {

// Room kept free for the rim and for the shadow that falls below the body.
constexpr double kMargin = kOutlineWidth;
// Height set aside below the body for the lip. On a 100 x 100 canvas the body is 90 x 85: raised
// it spans y 5 to 90, pressed 9 to 94, over a lip from 10 to 95. The sink must stay below this
// value to keep the body within the lip.
constexpr double kRaise = 5.0;
constexpr double kPressedSink = 4.0;

// Only adds to the current path; the caller decides whether to fill, outline or clip it.
void bodyPath(cairo_t* cr, ButtonShape shape, double x, double y, double width, double height) {
    switch (shape) {
        case ButtonShape::Round:
            ellipsePath(cr, x + width / 2, y + height / 2, width / 2, height / 2);
            return;
        case ButtonShape::RoundedSquare:
            roundedRectPath(cr, x, y, width, height, std::min(width, height) * 0.26);
            return;
        case ButtonShape::Pill:
            // A radius of half the shorter side turns the ends into half circles.
            roundedRectPath(cr, x, y, width, height, std::min(width, height) / 2);
            return;
    }
}

}  // namespace

void drawButtonFace(Canvas& canvas, const ButtonStyle& style, bool pressed,
                    const std::function<void(cairo_t*, const ButtonArea&)>& content) {
    cairo_t* cr = canvas.cr();
    const double width = canvas.width() - 2 * kMargin;
    const double height = canvas.height() - 2 * kMargin - kRaise;
    const double x = kMargin;
    const double y = kMargin + (pressed ? kPressedSink : 0.0);
    const Rgba colour = pressed ? darker(style.colour, 0.2) : style.colour;

    // The base under the body: a darker lip that the body lifts off, hidden when pressed.
    auto lip = [&](cairo_t* c) { bodyPath(c, style.shape, x, kMargin + kRaise, width, height); };
    dropShadow(canvas, lip, {0, pressed ? 1.0 : 3.0, pressed ? 2.0 : 4.0});
    lip(cr);
    fillAndOutline(cr, darker(style.colour, 0.45));

    bodyPath(cr, style.shape, x, y, width, height);
    fillAndOutline(
        cr,
        Fill::radial(x + width * 0.4, y + height * 0.3, std::max(width, height) * 0.8,
                     {{0.0, lighter(colour, 0.35)}, {0.6, colour}, {1.0, darker(colour, 0.18)}}));
    {
        // Gloss on the upper half, kept inside the body.
        SavedState state(cr);
        // Pulled in by 3 on each side to keep the gloss off the rim. The clip ends with this
        // block; without the saved state it would also cut the content drawn below.
        bodyPath(cr, style.shape, x + 3, y + 3, width - 6, height - 6);
        cairo_clip(cr);
        ellipsePath(cr, x + width / 2, y + height * 0.18, width * 0.42, height * 0.24);
        fillPath(cr, Fill::linear(0, y, 0, y + height * 0.42,
                                  {{0.0, withAlpha(palette::kWhite, pressed ? 0.25 : 0.55)},
                                   {1.0, withAlpha(palette::kWhite, 0.0)}}));
    }
    const double inset = kOutlineWidth * 1.5;
    // The centre follows the pressed body, so an icon sinks with it. A 90 x 85 body leaves 75 x 70
    // for content.
    content(cr, {x + width / 2, y + height / 2, width - 2 * inset, height - 2 * inset});
}

}  // namespace content::drawing
