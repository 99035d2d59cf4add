/*
 * Paints the figures of the winter pictures from plain cairo paths, with nearly all proportions
 * taken from the size the caller gives. Each is built from back to front, so later parts cover the
 * joints and loose ends of earlier ones; changing the order of the steps exposes them. Figures
 * that move or turn the coordinates do so inside a SavedState, which hands the context back as it
 * was. dropShadow() needs the Canvas, so the figures given only a cairo_t cast no shadow.
 */
#include "drawing/Figures.h"

#include <cmath>
#include <utility>

#include "drawing/Paint.h"
#include "drawing/Shadow.h"
#include "drawing/Shapes.h"

namespace content::drawing {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The bright centre sits up and to the left of the ball. The far rim is about 1.53 radii from it,
// so the gradient of 1.5 radii reaches the ice colour just at the lower right edge.
Fill snowFill(double cx, double cy, double radius) {
    return Fill::radial(cx - radius * 0.35, cy - radius * 0.4, radius * 1.5,
                        {{0.0, palette::kWhite}, {0.6, palette::kSnow}, {1.0, palette::kIce}});
}

void dot(cairo_t* cr, double x, double y, double radius, const Rgba& colour) {
    circlePath(cr, x, y, radius);
    fillPath(cr, colour);
}

void shine(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry);
    fillPath(cr, withAlpha(palette::kWhite, 0.75));
}

}  // namespace

// Draws one upright arm six times, turning the axes by 60 degrees after each. Cairo transforms
// points as they are added, so the arms collect in a single path; stroking it once keeps a
// translucent colour even where they cross in the middle.
void drawSnowflake(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour,
                   double lineWidth) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    for (int arm = 0; arm < 6; ++arm) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -radius);
        for (double side : {-1.0, 1.0}) {
            // The two side branches: at radius 100 they run from (0, -55) to (-28, -80) and (28,
            // -80).
            cairo_move_to(cr, 0, -radius * 0.55);
            cairo_line_to(cr, side * radius * 0.28, -radius * 0.8);
        }
        cairo_rotate(cr, kPi / 3);
    }
    setSource(cr, colour);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawStar(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour) {
    softStarPath(cr, cx, cy, radius, radius * 0.48, 5);
    fillAndOutline(cr, Fill::radial(cx - radius * 0.2, cy - radius * 0.3, radius * 1.2,
                                    {{0.0, lighter(colour, 0.6)}, {1.0, colour}}));
    // A smaller copy, moved up and to the left, serves as the highlight.
    softStarPath(cr, cx - radius * 0.12, cy - radius * 0.12, radius * 0.35, radius * 0.16, 5);
    fillPath(cr, withAlpha(palette::kWhite, 0.5));
}

// Stacks three balls upwards from `bottom`. With bottom and height both 100, the centres lie at y
// 76, 42.1 and 16.4 with radii 24, 18 and 14. The hat then rises to about -6, so leave some room
// above bottom - height.
void drawSnowman(Canvas& canvas, double cx, double bottom, double height) {
    cairo_t* cr = canvas.cr();
    const double r1 = height * 0.24;
    const double y1 = bottom - r1;
    const double r2 = height * 0.18;
    // Adding only 0.55 of the upper radius, not all of it, sinks each ball into the one below, so
    // no gap shows between them.
    const double y2 = y1 - r1 - r2 * 0.55;
    const double r3 = height * 0.14;
    const double y3 = y2 - r2 - r3 * 0.55;
    const double stick = height * 0.02;

    // The stick arms come before the balls, which hide their inner ends.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * r2 * 0.8, y2);
        cairo_line_to(cr, cx + side * r2 * 1.9, y2 - r2 * 0.9);
        cairo_move_to(cr, cx + side * r2 * 1.6, y2 - r2 * 0.65);
        cairo_line_to(cr, cx + side * r2 * 1.95, y2 - r2 * 0.5);
    }
    setSource(cr, palette::kOutline);
    // The same path is stroked twice, first wide and dark, then narrower and brown, leaving a dark
    // rim of half kOutlineWidth on each side. stroke_preserve keeps the path for the second pass.
    cairo_set_line_width(cr, stick + kOutlineWidth);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kBrown);
    cairo_set_line_width(cr, stick);
    cairo_stroke(cr);

    dropShadow(canvas, [&](cairo_t* c) { ellipsePath(c, cx, bottom - 2, r1 * 1.1, r1 * 0.18); },
               {0, 0, 4, {0.1, 0.15, 0.35, 0.3}});
    // From the bottom up, so each ball overlaps the one under it.
    for (const auto& [y, r] : {std::pair{y1, r1}, std::pair{y2, r2}, std::pair{y3, r3}}) {
        circlePath(cr, cx, y, r);
        fillAndOutline(cr, snowFill(cx, y, r));
    }

    // Scarf: a band round the neck with one tail.
    roundedRectPath(cr, cx + r3 * 0.2, y3 + r3 * 0.7, r3 * 0.45, r3 * 1.3, r3 * 0.15);
    fillAndOutline(cr, Fill::vertical(y3, y3 + r3 * 2, palette::kRed));
    // Painted after the tail to cover its upper end.
    roundedRectPath(cr, cx - r3 * 1.05, y3 + r3 * 0.62, r3 * 2.1, r3 * 0.45, r3 * 0.22);
    fillAndOutline(cr, Fill::vertical(y3 + r3 * 0.6, y3 + r3, palette::kRed));

    // Hat.
    const double hatBottom = y3 - r3 * 0.62;
    roundedRectPath(cr, cx - r3 * 0.62, hatBottom - r3 * 1.0, r3 * 1.24, r3 * 1.05, r3 * 0.12);
    fillAndOutline(cr, Fill::vertical(hatBottom - r3, hatBottom, palette::kNight));
    roundedRectPath(cr, cx - r3 * 0.62, hatBottom - r3 * 0.38, r3 * 1.24, r3 * 0.24, 0);
    fillPath(cr, palette::kRed);
    // The brim comes last and hides the lower edge of the crown.
    ellipsePath(cr, cx, hatBottom, r3 * 1.05, r3 * 0.2);
    fillAndOutline(cr, palette::kNight);

    // Face.
    dot(cr, cx - r3 * 0.38, y3 - r3 * 0.12, r3 * 0.12, palette::kOutline);
    dot(cr, cx + r3 * 0.38, y3 - r3 * 0.12, r3 * 0.12, palette::kOutline);
    polygonPath(cr, {{cx - r3 * 0.05, y3 + r3 * 0.05},
                     {cx + r3 * 0.75, y3 + r3 * 0.2},
                     {cx - r3 * 0.05, y3 + r3 * 0.3}});
    fillAndOutline(cr, palette::kOrange, kOutlineWidth * 0.6);
    for (int i = -2; i <= 2; ++i)
        dot(cr, cx + i * r3 * 0.2, y3 + r3 * 0.5 - (2 - std::abs(i)) * r3 * 0.05, r3 * 0.06,
            palette::kOutline);
    for (int i = 0; i < 3; ++i)
        dot(cr, cx, y2 - r2 * 0.35 + i * r2 * 0.4, r2 * 0.1, palette::kOutline);
}

// Splits the height from the top: 24% for the bow, 20% for the lid and the rest for the body. In a
// box 100 high the lid runs from 24 to 44. The body is inset by 6% of the width on each side, so
// the lid juts out.
void drawGiftBox(Canvas& canvas, double x, double y, double width, double height, const Rgba& box,
                 const Rgba& ribbon) {
    cairo_t* cr = canvas.cr();
    const double lidTop = y + height * 0.24;
    const double lidHeight = height * 0.2;
    const double bodyTop = lidTop + lidHeight;
    const double band = width * 0.16;
    dropShadow(canvas, [&](cairo_t* c) {
        roundedRectPath(c, x + width * 0.06, bodyTop, width * 0.88, y + height - bodyTop, 6);
    });
    // Starts 4 units above the lid's lower edge, so the lid, painted later, covers the body's top
    // outline.
    roundedRectPath(cr, x + width * 0.06, bodyTop - 4, width * 0.88, y + height - bodyTop, 6);
    fillAndOutline(cr, Fill::vertical(bodyTop, y + height, box));
    // Stops 4 units short of the bottom to leave the box's own outline in view.
    roundedRectPath(cr, x + width / 2 - band / 2, bodyTop, band, y + height - bodyTop - 4, 0);
    fillAndOutline(cr, Fill::vertical(bodyTop, y + height, ribbon), kOutlineWidth * 0.6);

    // Bow: two loops and a knot on the lid.
    for (double side : {-1.0, 1.0}) {
        // Saved for each loop, so the second is placed from the original axes and not from the
        // first loop's. The opposite turns make both outer ends droop; the knot painted later
        // covers the inner ones.
        SavedState state(cr);
        cairo_translate(cr, x + width / 2 + side * width * 0.16, lidTop - height * 0.06);
        cairo_rotate(cr, side * 0.5);
        ellipsePath(cr, 0, 0, width * 0.17, height * 0.1);
        fillAndOutline(cr, Fill::vertical(-height * 0.1, height * 0.1, ribbon));
    }
    roundedRectPath(cr, x, lidTop, width, lidHeight, 6);
    fillAndOutline(cr, Fill::vertical(lidTop, lidTop + lidHeight, lighter(box, 0.1)));
    roundedRectPath(cr, x + width / 2 - band / 2, lidTop, band, lidHeight, 0);
    fillAndOutline(cr, ribbon, kOutlineWidth * 0.6);
    circlePath(cr, x + width / 2, lidTop - height * 0.03, width * 0.08);
    fillAndOutline(cr, Fill::vertical(lidTop - height * 0.1, lidTop, ribbon));
    shine(cr, x + width * 0.2, lidTop + lidHeight * 0.35, width * 0.08, lidHeight * 0.15);
}

// The trunk reaches 6 units higher than its nominal height so that its top disappears behind the
// lowest tier.
void drawChristmasTree(Canvas& canvas, double cx, double bottom, double height) {
    cairo_t* cr = canvas.cr();
    const double trunkHeight = height * 0.12;
    roundedRectPath(cr, cx - height * 0.07, bottom - trunkHeight - 6, height * 0.14,
                    trunkHeight + 6, 4);
    fillAndOutline(cr, Fill::vertical(bottom - trunkHeight, bottom, palette::kBrown));
    const double top = bottom - height * 0.9;
    // Three tiers, widest at the bottom, each drawn over the one below.
    const double tiers[][3] = {{0.55, 0.88, 0.46}, {0.3, 0.62, 0.36}, {0.05, 0.36, 0.26}};
    // Each row holds the tier's top and bottom as fractions of the way down from `top`, then half
    // its width as a fraction of the height. At height 100 and bottom 100, `top` is 10 and the
    // first tier runs from y 59.5 to 89.2, 92 wide.
    for (int i = 0; i < 3; ++i) {
        const double tierTop = top + (bottom - top) * tiers[i][0];
        const double tierBottom = top + (bottom - top) * tiers[i][1];
        const double halfWidth = height * tiers[i][2];
        cairo_move_to(cr, cx, tierTop);
        cairo_line_to(cr, cx + halfWidth, tierBottom);
        // The control points lie below the corners, so the hem bulges downwards.
        cairo_curve_to(cr, cx + halfWidth * 0.4, tierBottom + height * 0.05, cx - halfWidth * 0.4,
                       tierBottom + height * 0.05, cx - halfWidth, tierBottom);
        cairo_close_path(cr);
        fillAndOutline(cr,
                       Fill::linear(cx - halfWidth, tierTop, cx + halfWidth, tierBottom,
                                    {{0.0, lighter(palette::kGreen, 0.2)}, {1.0, palette::kPine}}));
    }
    const Rgba baubles[] = {palette::kRed,  palette::kYellow, palette::kSky,
                            palette::kPink, palette::kRed,    palette::kYellow};
    // Sideways offset as a fraction of the height, then depth as in the tiers. The loop below
    // expects six entries here and in `baubles`.
    const double spots[][2] = {{-0.2, 0.78}, {0.18, 0.72}, {-0.06, 0.52},
                               {0.14, 0.36}, {-0.12, 0.3}, {0.03, 0.82}};
    for (int i = 0; i < 6; ++i) {
        const double bx = cx + spots[i][0] * height;
        const double by = top + (bottom - top) * spots[i][1];
        circlePath(cr, bx, by, height * 0.035);
        fillAndOutline(cr, baubles[i], kOutlineWidth * 0.6);
    }
    // The star is centred just under `top` and reaches 0.98 of the height above `bottom`, so the
    // tree stays within its height.
    drawStar(cr, cx, top + height * 0.02, height * 0.1);
}

void drawCandyCane(cairo_t* cr, double cx, double cy, double height, double degrees,
                   bool hookRight) {
    SavedState state(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * kPi / 180.0);
    // The path hooks to the left. Mirroring after the rotation flips it in the cane's own axes and
    // leaves the tilt as given.
    if (hookRight)
        cairo_scale(cr, -1, 1);
    const double width = height * 0.16;
    const double hook = height * 0.17;
    // At height 100 the band is 16 wide and the bend has radius 17. The shaft's centre line goes
    // from (17, 42) up to (17, -25) and the bend peaks at -42; half the band added at each end
    // makes the full 100, before the outline.
    cairo_move_to(cr, hook, height * 0.5 - width / 2);
    cairo_line_to(cr, hook, -height * 0.5 + hook + width / 2);
    // Decreasing angles lead from the right side over the top to the left, since y points down.
    cairo_arc_negative(cr, 0, -height * 0.5 + hook + width / 2, hook, 0, kPi);
    cairo_line_to(cr, -hook, -height * 0.5 + hook * 1.8);
    // cairo_stroke() clears the path, so a copy is kept for the stripes; it must be freed at the
    // end.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, width + kOutlineWidth);
    cairo_stroke_preserve(cr);
    setSource(cr, palette::kWhite);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    // Stripes and gaps are equally long, 8.8 each for a band 16 wide. The caps must be butt: round
    // ones would lengthen each stripe by half the line width at both ends and close the gaps.
    const double dashes[] = {width * 0.55, width * 0.55};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    setSource(cr, palette::kRed);
    cairo_set_line_width(cr, width - 1);
    cairo_stroke(cr);
    cairo_path_destroy(path);
}

// Everything is measured in r, half of `size`, but the figure is not confined to that square: the
// bobble reaches 1.25 r above the centre and the whiskers 1.05 r to each side. At size 100 that is
// 62.5 and 52.5.
void drawCatFace(Canvas& canvas, double cx, double cy, double size) {
    cairo_t* cr = canvas.cr();
    const double r = size / 2;
    const Rgba fur = rgb(0xffb45a);
    dropShadow(canvas, [&](cairo_t* c) { ellipsePath(c, cx, cy + r * 0.12, r * 0.9, r * 0.72); });
    // The ears go first so that the head covers their bases.
    for (double side : {-1.0, 1.0}) {
        polygonPath(cr, {{cx + side * r * 0.85, cy - r * 0.05},
                         {cx + side * r * 0.75, cy - r * 0.85},
                         {cx + side * r * 0.2, cy - r * 0.45}});
        fillAndOutline(cr, fur);
        polygonPath(cr, {{cx + side * r * 0.72, cy - r * 0.2},
                         {cx + side * r * 0.68, cy - r * 0.66},
                         {cx + side * r * 0.38, cy - r * 0.42}});
        fillPath(cr, palette::kPink);
    }
    ellipsePath(cr, cx, cy + r * 0.1, r * 0.9, r * 0.72);
    fillAndOutline(cr, Fill::radial(cx - r * 0.3, cy - r * 0.3, r * 1.5,
                                    {{0.0, lighter(fur, 0.45)}, {1.0, fur}}));
    ellipsePath(cr, cx, cy + r * 0.38, r * 0.42, r * 0.3);
    fillPath(cr, lighter(fur, 0.75));
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * r * 0.36;
        ellipsePath(cr, ex, cy + r * 0.02, r * 0.15, r * 0.19);
        fillPath(cr, palette::kOutline);
        // The glint is shifted to the right in both eyes, not mirrored, as if lit from one side.
        dot(cr, ex + r * 0.05, cy - r * 0.06, r * 0.06, palette::kWhite);
        ellipsePath(cr, cx + side * r * 0.6, cy + r * 0.3, r * 0.13, r * 0.08);
        fillPath(cr, withAlpha(palette::kPink, 0.7));
    }
    // The four whiskers gather in one path and are stroked together after the loops. Each pair
    // starts 0.16 r apart and ends 0.4 r apart, so it fans out.
    for (double side : {-1.0, 1.0}) {
        for (double tilt : {-0.08, 0.08}) {
            cairo_move_to(cr, cx + side * r * 0.55, cy + r * (0.4 + tilt));
            cairo_line_to(cr, cx + side * r * 1.05, cy + r * (0.38 + tilt * 2.5));
        }
    }
    setSource(cr, palette::kOutline);
    cairo_set_line_width(cr, kOutlineWidth * 0.5);
    cairo_stroke(cr);
    polygonPath(
        cr, {{cx - r * 0.1, cy + r * 0.24}, {cx + r * 0.1, cy + r * 0.24}, {cx, cy + r * 0.34}});
    fillAndOutline(cr, palette::kPink, kOutlineWidth * 0.5);
    // Two curves that meet just under the nose form the mouth as one line.
    cairo_move_to(cr, cx - r * 0.2, cy + r * 0.42);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.52, cx - r * 0.02, cy + r * 0.5, cx,
                   cy + r * 0.36);
    cairo_curve_to(cr, cx + r * 0.02, cy + r * 0.5, cx + r * 0.12, cy + r * 0.52, cx + r * 0.2,
                   cy + r * 0.42);
    outlinePath(cr, kOutlineWidth * 0.6);

    // Bobble hat over the forehead.
    cairo_move_to(cr, cx - r * 0.72, cy - r * 0.32);
    cairo_curve_to(cr, cx - r * 0.7, cy - r * 1.1, cx + r * 0.5, cy - r * 1.25, cx + r * 0.72,
                   cy - r * 0.32);
    cairo_close_path(cr);
    fillAndOutline(cr, Fill::vertical(cy - r * 1.1, cy - r * 0.3, palette::kRed));
    // The fluffy band covers the straight lower edge of the dome.
    roundedRectPath(cr, cx - r * 0.8, cy - r * 0.46, r * 1.6, r * 0.26, r * 0.13);
    fillAndOutline(cr, snowFill(cx, cy - r * 0.4, r * 0.8));
    circlePath(cr, cx + r * 0.08, cy - r * 1.08, r * 0.17);
    fillAndOutline(cr, snowFill(cx + r * 0.08, cy - r * 1.08, r * 0.17));
}

// Works in coordinates with the fingertip at the origin and the finger pointing up. Turning about
// that point keeps the tip at (tipX, tipY) whatever the size.
void drawPointingHand(Canvas& canvas, double tipX, double tipY, double size) {
    cairo_t* cr = canvas.cr();
    const double s = size;
    auto hand = [s](cairo_t* c) {
        roundedRectPath(c, -0.1 * s, 0.0, 0.2 * s, 0.6 * s, 0.1 * s);
        roundedRectPath(c, -0.17 * s, 0.36 * s, 0.52 * s, 0.44 * s, 0.15 * s);
    };
    // In the hand's own coordinates, from the fingertip at 0 down to the lower edge of the palm at
    // 0.8 s.
    const Fill skin = Fill::vertical(0.0, 0.8 * s, palette::kSkin, 0.1);
    SavedState state(cr);
    cairo_translate(cr, tipX, tipY);
    // A negative angle turns anticlockwise on screen, about 29 degrees, so the finger points up
    // and to the left and the palm lies to the lower right.
    cairo_rotate(cr, -0.5);
    // Moves the shape back by half an outline so that the outer edge of the rim, not the path
    // inside it, touches the tip.
    cairo_translate(cr, 0, kOutlineWidth / 2);
    dropShadow(canvas, hand, {5, 7, 6, {0.1, 0.08, 0.25, 0.3}});
    // The cuff is painted first and the palm overlaps its upper edge.
    roundedRectPath(cr, -0.21 * s, 0.74 * s, 0.6 * s, 0.22 * s, 0.07 * s);
    fillAndOutline(cr, Fill::vertical(0.74 * s, 0.96 * s, palette::kSky));
    hand(cr);
    fillAndOutline(cr, skin);
    // Three curled fingers stacked beside the pointing one, and the thumb folded over them.
    for (int i = 0; i < 3; ++i) {
        // At size 100 the fingers start at 38, 51 and 64 and are 14 high, so each overlaps the one
        // before by 1.
        roundedRectPath(cr, 0.06 * s, (0.38 + i * 0.13) * s, 0.3 * s, 0.14 * s, 0.07 * s);
        fillAndOutline(cr, skin, kOutlineWidth * 0.7);
    }
    {
        // A nested state, so the thumb's turn does not carry over to the highlight drawn after it.
        SavedState thumb(cr);
        cairo_translate(cr, -0.02 * s, 0.6 * s);
        cairo_rotate(cr, -0.35);
        roundedRectPath(cr, -0.17 * s, -0.065 * s, 0.34 * s, 0.13 * s, 0.065 * s);
        fillAndOutline(cr, skin, kOutlineWidth * 0.7);
    }
    roundedRectPath(cr, -0.05 * s, 0.04 * s, 0.09 * s, 0.1 * s, 0.04 * s);
    fillPath(cr, withAlpha(palette::kWhite, 0.7));
}

void drawArrow(Canvas& canvas, double tipX, double cy, double length, double thickness,
               const Rgba& colour) {
    cairo_t* cr = canvas.cr();
    // The point is pulled back by 4 units to make room for the outline. With tipX 100 and length
    // 80, the tip is at 96, the head starts at 57.6 and the tail is at 16.
    const double tip = tipX - kOutlineWidth * 0.8;
    const double headStart = tip - length * 0.48;
    const double shaft = thickness * 0.48;
    // Shared by the shadow and the body so that the two outlines agree.
    auto arrow = [&](cairo_t* c) {
        polygonPath(c, {{tip - length, cy - shaft / 2},
                        {headStart, cy - shaft / 2},
                        {headStart, cy - thickness / 2},
                        {tip, cy},
                        {headStart, cy + thickness / 2},
                        {headStart, cy + shaft / 2},
                        {tip - length, cy + shaft / 2}});
    };
    dropShadow(canvas, arrow, {0, 4, 4});
    arrow(cr);
    fillAndOutline(cr, Fill::vertical(cy - thickness / 2, cy + thickness / 2, colour, 0.3));
    roundedRectPath(cr, tip - length + shaft * 0.3, cy - shaft * 0.32, length * 0.45, shaft * 0.2,
                    shaft * 0.1);
    fillPath(cr, withAlpha(palette::kWhite, 0.6));
}

}  // namespace content::drawing
