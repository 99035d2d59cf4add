/*
 * Paints the hair dryer with its mouth to the left, as one picture in pixels with y down. The
 * parts go on from back to front, handle, barrel, mouth ring, grille and shine, so each hides the
 * rough joins of those under it. Heights are measured from the mouth, which comes from the shared
 * bath geometry, so the barrel follows when that point is moved.
 */
#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"
#include "scenes/p009/BathGeometry.h"
#include "scenes/p009/ToolPictures.h"

namespace content::scenes::p009 {

namespace {

using namespace drawing;
using pictures::Look;
using pictures::Picture;

constexpr double kPi = 3.14159265358979323846;
const Rgba kBody = rgb(0xb08cf5);
const Rgba kTrim = rgb(0xffd23f);
// The mouth, where the warm air comes out (pixels, y down).
constexpr double kMouthX = kDryerWidth / 2.0 + kDryerMouthX;
// The shared offset is measured upwards from the picture's centre, so it is subtracted here: with
// a height of 100 and an offset of 10, the mouth would lie at pixel 40.
constexpr double kMouthY = kDryerHeight / 2.0 - kDryerMouthY;
constexpr double kBarrelRadius = 30;

void drawDryer(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = kDryerWidth;
    const double h = kDryerHeight;
    const double back = w - 44;
    // The handle, leaning back a little below the barrel.
    auto handle = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        // The handle begins 16 below the barrel's axis. The barrel reaches between 22 and 34 below
        // it, so it covers this top edge.
        cairo_move_to(c, back - 62, kMouthY + 16);
        cairo_line_to(c, back - 18, kMouthY + 16);
        cairo_line_to(c, back - 4, h - 14);
        cairo_curve_to(c, back - 4, h - 4, back - 34, h - 4, back - 36, h - 14);
        cairo_close_path(c);
    };
    dropShadow(canvas, handle, {0, 4, 4});
    handle(cr);
    fillAndOutline(cr, Fill::linear(back - 62, 0, back, 0,
                                    {{0, lighter(kBody, 0.3)}, {1, darker(kBody, 0.15)}}));
    roundedRectPath(cr, back - 30, kMouthY + 44, 14, 24, 6);
    fillAndOutline(cr, kTrim, 3.5);
    // The barrel, its back round and the mouth a ring at the left.
    auto barrel = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, kMouthX + 8, kMouthY - kBarrelRadius + 8);
        cairo_line_to(c, back - 20, kMouthY - kBarrelRadius - 4);
        // The barrel widens from a half height of 22 at the mouth to 34 here. The arc has that
        // same radius, so it meets both straight sides exactly.
        cairo_arc(c, back - 20, kMouthY, kBarrelRadius + 4, -kPi / 2, kPi / 2);
        cairo_line_to(c, kMouthX + 8, kMouthY + kBarrelRadius - 8);
        cairo_close_path(c);
    };
    dropShadow(canvas, barrel, {0, 4, 4});
    barrel(cr);
    fillAndOutline(cr,
                   Fill::vertical(kMouthY - kBarrelRadius, kMouthY + kBarrelRadius, kBody, 0.25));
    // The ring stands 26 either side of the axis against the barrel's 22, and so hides its cut
    // front end.
    roundedRectPath(cr, kMouthX - 2, kMouthY - kBarrelRadius + 4, 18, 2 * kBarrelRadius - 8, 8);
    fillAndOutline(cr,
                   Fill::vertical(kMouthY - kBarrelRadius, kMouthY + kBarrelRadius, kTrim, 0.25));
    // The air intake: a round grille at the back.
    circlePath(cr, back - 12, kMouthY, 20);
    fillAndOutline(cr, lighter(kBody, 0.45), 4);
    for (double dy : {-8.0, 0.0, 8.0}) {
        // The slats reach 12 either side of the grille's centre. Even the outer ones end about
        // 14.4 from it, well inside the radius of 20.
        cairo_move_to(cr, back - 24, kMouthY + dy);
        cairo_line_to(cr, back, kMouthY + dy);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3, withAlpha(darker(kBody, 0.4), 0.9));
    roundedRectPath(cr, kMouthX + 30, kMouthY - kBarrelRadius + 6, 60, 8, 4);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

}  // namespace

Picture hairDryerPicture() {
    return {kDryerPath, kDryerWidth, kDryerHeight, drawDryer};
}

}  // namespace content::scenes::p009
