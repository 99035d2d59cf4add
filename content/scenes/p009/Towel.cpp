/*
 * Draws the towel in two states, folded for the rack and crumpled for the hand, and lists them in
 * that order. Both share one size and the same two colours, so swapping the pictures keeps the
 * towel's footprint. Each drawing builds its outline through a reusable function, so that shadow,
 * fill and stripe clip all follow the same edge.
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

const Rgba kTowel = rgb(0x6fd0c8);
const Rgba kStripe = rgb(0xffffff);

// Folded on the shelf: two soft layers, the fold rounding off the left end.
void drawFolded(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    const double w = kTowelWidth;
    const double h = kTowelHeight;
    // A corner radius of half the height turns the layer into a pill with fully round ends.
    auto layer = [&](cairo_t* c, double top, double bottom) {
        roundedRectPath(c, 8, top, w - 16, bottom - top, (bottom - top) / 2);
    };
    // Stripes are drawn at full picture height and trimmed by the clip, which ends with the saved
    // state so later strokes are not cut. The bands cover w - 56 to w - 48 and w - 44 to w - 36,
    // leaving a gap of 4.
    auto stripes = [&](double top, double bottom) {
        SavedState clip(cr);
        layer(cr, top, bottom);
        cairo_clip(cr);
        for (double x : {w - 52, w - 40})
            cairo_rectangle(cr, x - 4, 0, 8, h);
        fillPath(cr, withAlpha(kStripe, 0.85));
    };
    // The lower layer must come first: it starts at 52 and the upper one ends at 64, so the upper
    // hides its top 12 pixels.
    dropShadow(canvas, [&](cairo_t* c) { layer(c, 52, h - 8); }, {0, 4, 4});
    layer(cr, 52, h - 8);
    fillAndOutline(cr, Fill::vertical(52, h - 8, darker(kTowel, 0.06), 0.2));
    stripes(52, h - 8);
    layer(cr, 10, 64);
    fillAndOutline(cr, Fill::vertical(10, 64, kTowel, 0.18));
    stripes(10, 64);
    // The fold's soft edge and the fringe at the open end.
    cairo_move_to(cr, 40, 20);
    cairo_curve_to(cr, 30, 30, 30, 46, 40, 56);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.5, withAlpha(darker(kTowel, 0.4), 0.8));
    // Fringe threads start where the upper layer ends, so they hang on the lower layer alone.
    for (double y = 64; y < h - 12; y += 7) {
        cairo_move_to(cr, w - 10, y);
        cairo_line_to(cr, w - 2, y + 1);
    }
    outlinePath(cr, 3, darker(kTowel, 0.3));
}

// Bunched up in the hand for rubbing: puffy and creased.
void drawCrumpled(Canvas& canvas, Look) {
    cairo_t* cr = canvas.cr();
    // Drawn on a 164 x 108 plan and fitted to the towel's size.
    const double w = 164;
    const double h = 108;
    SavedState fitted(cr);
    // Strokes scale along with the shape, so line widths here are plan units too. Changing the
    // towel's proportions away from 164 to 108 would make lines thicker in one direction than the
    // other.
    cairo_scale(cr, kTowelWidth / w, kTowelHeight / h);
    // The outline starts and ends at (20, 59.4), so closing it adds no visible edge.
    auto puff = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 20, h * 0.55);
        cairo_curve_to(c, 6, 30, 34, 8, 58, 18);
        cairo_curve_to(c, 72, 2, 104, 4, 112, 20);
        cairo_curve_to(c, 140, 10, w - 4, 34, w - 14, h * 0.55);
        cairo_curve_to(c, w - 2, 80, w - 34, h - 4, w - 60, h - 14);
        cairo_curve_to(c, 82, h - 2, 50, h - 4, 40, h - 16);
        cairo_curve_to(c, 14, h - 14, 6, 78, 20, h * 0.55);
        cairo_close_path(c);
    };
    dropShadow(canvas, puff, {0, 4, 4});
    puff(cr);
    fillAndOutline(
        cr, Fill::radial(w * 0.4, h * 0.35, w * 0.7,
                         {{0, lighter(kTowel, 0.3)}, {0.7, kTowel}, {1, darker(kTowel, 0.15)}}));
    {
        SavedState clip(cr);
        puff(cr);
        cairo_clip(cr);
        // Two pairs mirrored about the middle, at 46 and 60 and at 104 and 118. They run the
        // plan's full height, and the clip cuts them at the towel's edge.
        for (double x : {46.0, 60.0, w - 60, w - 46}) {
            cairo_move_to(cr, x - 10, 0);
            cairo_curve_to(cr, x + 10, h * 0.3, x - 12, h * 0.7, x + 6, h);
        }
        outlinePath(cr, 7, withAlpha(kStripe, 0.85));
    }
    // Creases.
    cairo_move_to(cr, 58, 26);
    cairo_curve_to(cr, 62, 40, 74, 46, 80, 52);
    cairo_move_to(cr, 112, 26);
    cairo_curve_to(cr, 106, 42, 98, 50, 96, 62);
    cairo_move_to(cr, 44, 80);
    cairo_curve_to(cr, 62, 74, 84, 76, 100, 86);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outlinePath(cr, 3.5, withAlpha(darker(kTowel, 0.4), 0.8));
}

}  // namespace

std::vector<Picture> towelPictures() {
    return {
        {kTowelPath, kTowelWidth, kTowelHeight, drawFolded},
        {kTowelHeldPath, kTowelWidth, kTowelHeight, drawCrumpled},
    };
}

}  // namespace content::scenes::p009
