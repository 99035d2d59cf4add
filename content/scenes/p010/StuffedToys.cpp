/*
 * Paints the plush toys. A toy is a set of colours plus a function for its ears; one shared
 * routine builds everything else from ellipses and circles, laid back to front as limbs, body,
 * belly, ears, head and face. Positions hang off one centre line and two heights, so the parts
 * move together when those change. Building the list paints nothing: each picture keeps a copy of
 * its toy and draws it when asked.
 */
#include <functional>

#include "drawing/Paint.h"
#include "drawing/Shapes.h"
#include "scenes/p010/PackingGeometry.h"
#include "scenes/p010/PackingScreens.h"

namespace content::scenes::p010 {

namespace {

using namespace drawing;
using pictures::Look;

constexpr double kCx = kToyWidth / 2.0;
// Picture pixels, y down: the head sits above the box's rim, which is 150 up.
constexpr double kHeadY = 78;
// The head spans y 20 to 136 and the body starts at 185 - 66 = 119, so they overlap by 17 and no
// gap shows at the neck.
constexpr double kHeadR = 58;
constexpr double kBodyY = 185;

struct Plush {
    Rgba fur;
    Rgba belly;
    // Must be set, as calling an empty std::function throws.
    std::function<void(cairo_t*, const Plush&)> ears;
};

void drawFace(cairo_t* cr, const Rgba& muzzle) {
    ellipsePath(cr, kCx, kHeadY + 22, 26, 19);
    fillAndOutline(cr, muzzle, 3);
    for (double dx : {-22.0, 22.0}) {
        circlePath(cr, kCx + dx, kHeadY - 8, 7);
        fillPath(cr, palette::kOutline);
        // The glint sits 2 to the right in both eyes instead of being mirrored, so the light seems
        // to come from one side.
        circlePath(cr, kCx + dx + 2, kHeadY - 10, 2.5);
        fillPath(cr, palette::kWhite);
        circlePath(cr, kCx + dx * 1.55, kHeadY + 14, 8);
        fillPath(cr, withAlpha(palette::kPink, 0.55));
    }
    ellipsePath(cr, kCx, kHeadY + 14, 8, 5.5);
    fillPath(cr, palette::kOutline);
    cairo_move_to(cr, kCx - 10, kHeadY + 27);
    cairo_curve_to(cr, kCx - 5, kHeadY + 33, kCx + 5, kHeadY + 33, kCx + 10, kHeadY + 27);
    outlinePath(cr, 3);
}

void drawPlush(Canvas& canvas, const Plush& plush) {
    cairo_t* cr = canvas.cr();
    // One gradient over the whole toy is shared, so limbs, body and head have the same shade at
    // the same height.
    const Fill fur = Fill::vertical(0, kToyHeight, plush.fur, 0.25);
    // Arms and feet behind the body.
    for (double side : {-1.0, 1.0}) {
        ellipsePath(cr, kCx + side * 66, kBodyY - 12, 24, 36);
        fillAndOutline(cr, fur);
        ellipsePath(cr, kCx + side * 42, kToyHeight - 26, 30, 20);
        fillAndOutline(cr, fur);
    }
    ellipsePath(cr, kCx, kBodyY, 64, 66);
    fillAndOutline(cr, fur);
    ellipsePath(cr, kCx, kBodyY + 8, 40, 44);
    fillPath(cr, plush.belly);
    // The ears go before the head, whose circle then hides their bases.
    plush.ears(cr, plush);
    circlePath(cr, kCx, kHeadY, kHeadR);
    fillAndOutline(cr, fur);
    drawFace(cr, plush.belly);
}

void roundEars(cairo_t* cr, const Plush& plush) {
    for (double side : {-1.0, 1.0}) {
        circlePath(cr, kCx + side * 44, kHeadY - 44, 20);
        fillAndOutline(cr, plush.fur);
        circlePath(cr, kCx + side * 44, kHeadY - 44, 10);
        fillPath(cr, plush.belly);
    }
}

void longEars(cairo_t* cr, const Plush& plush) {
    for (double side : {-1.0, 1.0}) {
        // The ear spans y 4 to 60, while the head's edge here is at about y 26, so the lower part
        // is covered.
        ellipsePath(cr, kCx + side * 26, kHeadY - 46, 14, 28);
        fillAndOutline(cr, plush.fur);
        ellipsePath(cr, kCx + side * 26, kHeadY - 44, 6, 18);
        fillPath(cr, palette::kPink);
    }
}

void pointedEars(cairo_t* cr, const Plush& plush) {
    for (double side : {-1.0, 1.0}) {
        polygonPath(cr, {{kCx + side * 20, kHeadY - 50},
                         {kCx + side * 56, kHeadY - 76},
                         {kCx + side * 54, kHeadY - 26}});
        fillAndOutline(cr, plush.fur);
    }
}

void noEars(cairo_t* cr, const Plush&) {
    // A penguin's bobble hat instead.
    circlePath(cr, kCx, kHeadY - kHeadR - 8, 14);
    fillAndOutline(cr, palette::kWhite, 3);
}

pictures::Picture toy(int n, const Plush& plush) {
    // Captured by value, because the caller's toy is a temporary that is gone before the picture
    // is drawn.
    return {toyPath(n), kToyWidth, kToyHeight,
            [plush](Canvas& canvas, Look) { drawPlush(canvas, plush); }};
}

}  // namespace

std::vector<pictures::Picture> stuffedToyPictures() {
    return {
        toy(0, {rgb(0xa8673a), rgb(0xf1c99a), roundEars}),
        toy(1, {rgb(0xf4f0f7), rgb(0xffd8e8), longEars}),
        toy(2, {rgb(0x2e3f6e), palette::kSnow, noEars}),
        toy(3, {palette::kOrange, rgb(0xffe7c4), pointedEars}),
    };
}

}  // namespace content::scenes::p010
