/*
 * Draws the street's smaller props with cairo, from back to front, in pixels whose y grows
 * downwards. Each function takes the middle of the prop's foot, so subtracting from `ground` moves
 * up. Where a part is meant to look joined to another, the two overlap by a few pixels and the
 * later one hides the seam. Nothing here knows about tiles; the caller decides where and how often
 * a prop is drawn.
 */
#include "scenes/street/StreetProps.h"

#include "drawing/Paint.h"
#include "drawing/Shapes.h"

namespace content::scenes::street {

using namespace drawing;

void drawLampPost(cairo_t* cr, double cx, double ground, double height) {
    // `height` reaches only to the lantern's neck region, and the cap rises 38 further. With
    // ground at 382 and height 300 the head is at 82 and the cap's tip at 44, still inside the
    // picture.
    const double head = ground - height;
    roundedRectPath(cr, cx - 20, ground - 20, 40, 24, 7);
    fillAndOutline(cr, Fill::vertical(ground - 20, ground, rgb(0x3a4a86)));
    roundedRectPath(cr, cx - 7, head + 34, 14, height - 50, 6);
    fillAndOutline(
        cr, Fill::linear(cx - 7, 0, cx + 7, 0, {{0.0, rgb(0x5c70b8)}, {1.0, rgb(0x2e3b70)}}));
    // A red ribbon wound round the post, as on a candy cane.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Stripes begin below the holly and stop above the foot plate. For a height of 300 that makes
    // seven, 30 apart, each rising 12 to the right; they gather in one path and are stroked
    // together.
    for (double y = head + 70; y < ground - 34; y += 30) {
        cairo_move_to(cr, cx - 6, y);
        cairo_line_to(cr, cx + 6, y - 12);
    }
    outlinePath(cr, 5, palette::kRed);
    // Lantern: glow, glass, cap and a sprig of holly.
    circlePath(cr, cx, head + 8, 46);
    // The glow fades to nothing at its rim and comes before the glass, which is opaque, so it
    // shows only around the lantern.
    fillPath(cr, Fill::radial(
                     cx, head + 8, 46,
                     {{0.0, withAlpha(rgb(0xfff1a8), 0.7)}, {1.0, withAlpha(rgb(0xfff1a8), 0.0)}}));
    roundedRectPath(cr, cx - 18, head - 16, 36, 46, 7);
    fillAndOutline(
        cr, Fill::radial(cx, head + 6, 30, {{0.0, palette::kWhite}, {1.0, rgb(0xffd95a)}}), 4);
    polygonPath(cr, {{cx - 25, head - 14}, {cx, head - 38}, {cx + 25, head - 14}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndOutline(cr, rgb(0x3a4a86), 4);
    ellipsePath(cr, cx - 3, head - 22, 16, 6);
    fillAndOutline(cr, palette::kSnow, 3);
    // This collar bridges the gap of 4 between the bottom of the glass at head + 30 and the top of
    // the post at head + 34.
    roundedRectPath(cr, cx - 21, head + 28, 42, 11, 5);
    fillAndOutline(cr, rgb(0x3a4a86), 4);
    for (const double side : {-1.0, 1.0}) {
        ellipsePath(cr, cx + side * 12, head + 46, 10, 5);
        fillAndOutline(cr, palette::kGreen, 2.5);
    }
    circlePath(cr, cx, head + 44, 5);
    fillAndOutline(cr, palette::kRed, 2);
}

void drawSnowyPine(cairo_t* cr, double cx, double ground, double height) {
    // The trunk's top is level with the lowest tier's edge, which sags a little below that line
    // and covers the joint.
    roundedRectPath(cr, cx - height * 0.05, ground - height * 0.16, height * 0.1, height * 0.18, 3);
    fillAndOutline(cr, rgb(0x8a5a3a), 3.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Tiers run from the top down, each wider and starting inside the one above, so a lower tier
    // overlaps the upper one and its snow. At height 230 the half widths are 46, 65.6 and 85.1;
    // the last has to stay within the reach the ground allows a pine.
    for (int tier = 0; tier < 3; ++tier) {
        const double top = ground - height * (1.0 - tier * 0.24);
        const double bottom = ground - height * (0.48 - tier * 0.16);
        const double half = height * (0.2 + tier * 0.085);
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx + half * 0.4, top + (bottom - top) * 0.5, cx + half * 0.8,
                       bottom - 10, cx + half, bottom);
        cairo_curve_to(cr, cx + half * 0.3, bottom + 8, cx - half * 0.3, bottom + 8, cx - half,
                       bottom);
        cairo_curve_to(cr, cx - half * 0.8, bottom - 10, cx - half * 0.4,
                       top + (bottom - top) * 0.5, cx, top);
        cairo_close_path(cr);
        fillAndOutline(cr, Fill::vertical(top, bottom, palette::kPine, 0.2), 4);
        // Snow resting on each tier.
        cairo_move_to(cr, cx, top - 3);
        // The snow's edge ends lower on the right (0.62 of the tier) than on the left (0.56), so
        // it looks uneven.
        cairo_curve_to(cr, cx + half * 0.3, top + (bottom - top) * 0.3, cx + half * 0.55,
                       top + (bottom - top) * 0.55, cx + half * 0.6, top + (bottom - top) * 0.62);
        cairo_curve_to(cr, cx + half * 0.2, top + (bottom - top) * 0.5, cx - half * 0.2,
                       top + (bottom - top) * 0.66, cx - half * 0.55, top + (bottom - top) * 0.56);
        cairo_curve_to(cr, cx - half * 0.4, top + (bottom - top) * 0.4, cx - half * 0.2,
                       top + (bottom - top) * 0.2, cx, top - 3);
        cairo_close_path(cr);
        fillAndOutline(cr, palette::kSnow, 3);
    }
}

void drawMailbox(cairo_t* cr, double cx, double ground) {
    roundedRectPath(cr, cx - 6, ground - 90, 12, 92, 4);
    fillAndOutline(cr, rgb(0x9a5b34), 3.5);
    // The box ends at top + 56, which is 84 above the ground, and overlaps the post's top at 90 by
    // 6.
    const double top = ground - 140;
    cairo_move_to(cr, cx - 34, top + 56);
    cairo_line_to(cr, cx - 34, top + 22);
    // With y pointing down, going from pi to 2 pi passes over the top, from the left wall to the
    // right one. The lid's highest point is top - 12, where the snow is centred.
    cairo_arc(cr, cx, top + 22, 34, 3.14159265, 2 * 3.14159265);
    cairo_line_to(cr, cx + 34, top + 56);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(top - 12, top + 56, palette::kRed));
    heartPath(cr, cx, top + 30, 24);
    fillAndOutline(cr, palette::kWhite, 2.5);
    roundedRectPath(cr, cx + 30, top - 4, 8, 34, 3);
    fillAndOutline(cr, palette::kYellow, 3);
    ellipsePath(cr, cx, top - 12, 32, 9);
    fillAndOutline(cr, palette::kSnow, 3);
}

void drawSled(cairo_t* cr, double cx, double ground) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 60, ground - 6);
    cairo_line_to(cr, cx + 50, ground - 6);
    cairo_curve_to(cr, cx + 72, ground - 6, cx + 76, ground - 30, cx + 60, ground - 34);
    outlinePath(cr, 10);
    // Stroking uses up the path, so the runner is traced again for the gold line. Both traces must
    // stay identical: the 5 wide line on the 10 wide one leaves a rim of 2.5 on each side.
    cairo_move_to(cr, cx - 60, ground - 6);
    cairo_line_to(cr, cx + 50, ground - 6);
    cairo_curve_to(cr, cx + 72, ground - 6, cx + 76, ground - 30, cx + 60, ground - 34);
    outlinePath(cr, 5, palette::kGold);
    for (const double x : {-36.0, 30.0}) {
        cairo_move_to(cr, cx + x, ground - 6);
        cairo_line_to(cr, cx + x, ground - 24);
    }
    outlinePath(cr, 6);
    // Painted last, because the seat hides the upper ends of the struts, which stop 2 above its
    // lower edge.
    roundedRectPath(cr, cx - 66, ground - 38, 120, 16, 6);
    fillAndOutline(cr, Fill::vertical(ground - 38, ground - 22, palette::kRed), 4);
}

void drawDrift(cairo_t* cr, double cx, double ground, double width) {
    cairo_move_to(cr, cx - width / 2, ground + 4);
    // Two humps with a dip between them at 0.18 of the width. The curve stays below its control
    // points: a drift 110 wide is about 25 high, not 31.
    cairo_curve_to(cr, cx - width * 0.4, ground - width * 0.22, cx - width * 0.05,
                   ground - width * 0.28, cx + width * 0.1, ground - width * 0.18);
    cairo_curve_to(cr, cx + width * 0.25, ground - width * 0.26, cx + width * 0.45,
                   ground - width * 0.14, cx + width / 2, ground + 4);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(ground - width * 0.28, ground, palette::kSnow, 0.12), 4);
}

}  // namespace content::scenes::street
