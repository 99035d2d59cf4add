/*
 * Paints the two face items, both built on one shared pair of eye centres. Each painter lays down
 * the opaque parts first (arms and bridge, or strap and frame), then for each eye erases the lens
 * area to transparent and tints it with a part-transparent fill. The order matters: a lens can
 * only be see-through if the erasing comes after the frame, and the highlights must follow the
 * tint or they would be erased too.
 */
#include "scenes/pet/outfit/Glasses.h"

#include <utility>

#include "drawing/Canvas.h"
#include "drawing/Shapes.h"

namespace content::scenes::pet {

using namespace drawing;

namespace {

constexpr double kEyeY = 32;
constexpr double kEyeXs[] = {47, 123};

// The gradient runs from the upper left to the lower right corner of the square round the lens,
// lighter at the start. Both ends keep an alpha of 0.45, so the lens stays see-through all the way
// across.
Fill lensFill(double cx, double cy, double radius, const Rgba& tint) {
    return Fill::linear(cx - radius, cy - radius, cx + radius, cy + radius,
                        {{0.0, withAlpha(lighter(tint, 0.6), 0.45)}, {1.0, withAlpha(tint, 0.45)}});
}

}  // namespace

void drawStarGlasses(const Pen& pen) {
    cairo_t* cr = pen.cr;
    // Arms out to the sides of the head, then the bridge, then the two stars.
    cairo_move_to(cr, 4, 24);
    cairo_line_to(cr, 20, 28);
    cairo_move_to(cr, 166, 24);
    cairo_line_to(cr, 150, 28);
    outlinedStroke(pen, 5, palette::kPink);
    cairo_move_to(cr, 70, 28);
    cairo_curve_to(cr, 78, 20, 92, 20, 100, 28);
    outlinedStroke(pen, 5, palette::kPink);
    for (double x : kEyeXs) {
        softStarPath(cr, x, kEyeY + 2, 29, 17, 5);
        pen.paint(Fill::radial(
            x - 8, kEyeY - 10, 40,
            {{0.0, lighter(palette::kPink, 0.35)}, {1.0, darker(palette::kPink, 0.1)}}));
        // The same star in smaller sizes (19 and 11 against 29 and 17) marks the lens, leaving a
        // pink rim round it.
        softStarPath(cr, x, kEyeY + 3, 19, 11, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // CLEAR wipes the pink inside the path, since a tint laid over it would show pink and not
        // the eye. The path is preserved for the tint that follows, and OVER has to be put back
        // first or that tint would erase as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        fillAndOutline(cr, lensFill(x, kEyeY, 20, palette::kSky), pen.line * 0.6);
        drawShine(cr, x - 6, kEyeY - 6, 4, 2.4, -35);
        for (const auto& [dx, dy] : {std::pair{-24.0, -20.0}, std::pair{22.0, -22.0}}) {
            circlePath(cr, x + dx, kEyeY + dy + 1, 2.2);
            fillPath(cr, palette::kYellow);
        }
    }
}

void drawSnowGoggles(const Pen& pen) {
    cairo_t* cr = pen.cr;
    // The strap round the head.
    roundedRectPath(cr, 0, 22, kFaceWidth, 18, 6);
    paintCloth(pen, Fill::vertical(22, 40, palette::kBlue), [&] {
        // Stripes start at 4, 20 and so on up to 164. The last one ends at 171, just past the
        // strap's right edge at 170.
        for (double x = 4; x < kFaceWidth; x += 16)
            cairo_rectangle(cr, x, 22, 7, 18);
        fillPath(cr, palette::kYellow);
    });
    // One padded frame round both lenses, then the two round mirrored lenses.
    cairo_new_sub_path(cr);
    // A new sub-path keeps cairo from joining each circle to the previous point with a straight
    // line.
    cairo_arc(cr, kEyeXs[0], kEyeY, 27, 0, 2 * 3.14159265358979323846);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kEyeXs[1], kEyeY, 27, 0, 2 * 3.14159265358979323846);
    cairo_rectangle(cr, kEyeXs[0], kEyeY - 12, kEyeXs[1] - kEyeXs[0], 24);
    // The bar overlaps both circles. They run in the same direction, so the winding rule fills the
    // overlaps, where even-odd would leave holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    {
        SavedState state(cr);
        // The stroke is twice the line width and centred on the path. The fill then covers its
        // inner half and the lines inside the joined shape, leaving one outline round the whole
        // frame.
        setSource(cr, palette::kOutline);
        cairo_set_line_width(cr, pen.line * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        fillPath(cr, Fill::vertical(2, 62, rgb(0xf4f1fa), 0.15));
    }
    for (double x : kEyeXs) {
        circlePath(cr, x, kEyeY, 21);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        fillAndOutline(cr,
                       Fill::linear(x - 20, kEyeY - 20, x + 20, kEyeY + 20,
                                    {{0.0, withAlpha(palette::kYellow, 0.55)},
                                     {0.5, withAlpha(palette::kOrange, 0.5)},
                                     {1.0, withAlpha(palette::kPink, 0.55)}}),
                       pen.line * 0.8);
        cairo_move_to(cr, x - 14, kEyeY - 4);
        cairo_curve_to(cr, x - 12, kEyeY - 12, x - 6, kEyeY - 16, x + 2, kEyeY - 17);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outlinePath(cr, 4, withAlpha(palette::kWhite, 0.85));
        circlePath(cr, x + 12, kEyeY + 12, 2.5);
        fillPath(cr, withAlpha(palette::kWhite, 0.7));
    }
}

}  // namespace content::scenes::pet
