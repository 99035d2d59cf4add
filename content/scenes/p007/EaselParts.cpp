/*
 * Draws two parts of the easel scene, the clip on the page's top edge and the tray behind the
 * bar's items. Each is a private drawing function that a small public function pairs with a path
 * and a size. Both paint back to front, shadows first, and take their width from the canvas, while
 * many insets are fixed pixels.
 */
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p007/PaintingGeometry.h"
#include "scenes/p007/PaintingScreens.h"

namespace content::scenes::p007 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

const Rgba kWood = rgb(0xd08e58);
constexpr double kJawOffset = 25;

// A wooden bar on the board with two metal jaws biting the page's top edge, close together
// so that they cover no more than the frame and the middle of every page's top.
void drawClip(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, 6, 6, w - 12, 30, 12); }, {0, 4, 4});
    // At the clip's width of 180 the jaws centre on 65 and 115 and together span 49 to 131. They
    // come before the bar, which then covers their tops: they run from 20 to 50 and the bar ends
    // at 36, so 14 pixels show below it.
    for (const double x : {w / 2 - kJawOffset, w / 2 + kJawOffset}) {
        dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, x - 16, 20, 32, 30, 8); },
                   {0, 3, 3});
        roundedRectPath(cr, x - 16, 20, 32, 30, 8);
        fillAndOutline(
            cr,
            Fill::linear(x - 16, 0, x + 16, 0,
                         {{0, rgb(0xe9eef7)}, {0.4, palette::kWhite}, {1, palette::kGrey}}),
            4);
        roundedRectPath(cr, x - 8, 38, 16, 5, 2.5);
        fillPath(cr, withAlpha(palette::kGrey, 0.7));
    }
    roundedRectPath(cr, 6, 6, w - 12, 30, 12);
    fillAndOutline(cr, Fill::vertical(6, 36, kWood, 0.22));
    for (const double x : {w * 0.14, w * 0.86}) {
        circlePath(cr, x, 21, 6);
        fillAndOutline(cr, Fill::vertical(15, 27, palette::kGold, 0.2), 3);
    }
    roundedRectPath(cr, w * 0.3, 14, w * 0.4, 6, 3);
    fillPath(cr, withAlpha(palette::kWhite, 0.45));
}

// A soft pencil-case tray; the items scroll over its inner well.
void drawStrip(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    dropShadow(canvas, [&](cairo_t* c) { roundedRectPath(c, 4, 4, w - 8, h - 10, 30); }, {0, 4, 5});
    roundedRectPath(cr, 4, 4, w - 8, h - 10, 30);
    fillAndOutline(cr, Fill::vertical(4, h - 6, rgb(0x9b7cf0), 0.2));
    // The well is inset further than the tray, leaving a rim of 12 pixels at the sides and 8 at
    // the top for the dashed line to run along.
    roundedRectPath(cr, 16, 12, w - 32, h - 26, 22);
    fillAndOutline(cr,
                   Fill::linear(0, 12, 0, h - 14,
                                {{0, rgb(0xe9e0ff)}, {0.5, rgb(0xf6f1ff)}, {1, rgb(0xe2d6fd)}}),
                   4);
    const double dashes[] = {12, 9};
    cairo_set_dash(cr, dashes, 2, 0);
    roundedRectPath(cr, 9, 8, w - 18, h - 18, 26);
    outlinePath(cr, 2.5, withAlpha(palette::kWhite, 0.8));
    // The dash pattern stays set on the context, so it is cleared lest later strokes come out
    // dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

Picture pageClipPicture() {
    return {kPaintingFolder + "clip.png", kClipWidth, kClipHeight, drawClip};
}

Picture barStripPicture() {
    return {kPaintingFolder + "bar.png", kStripWidth, kStripHeight, drawStrip};
}

}  // namespace content::scenes::p007
