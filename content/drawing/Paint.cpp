/*
 * Turns fill descriptions into cairo sources and paints the current path with them. A Fill holds
 * only numbers and colour stops, so it can be built without a cairo context, and a gradient
 * pattern is created anew each time it is set as source. The painting functions use up the path,
 * and keep it through a first step only where a second one needs it.
 */
#include "drawing/Paint.h"

#include <utility>

namespace content::drawing {

Fill::Fill(Kind kind, std::vector<double> geometry, std::vector<ColourStop> stops)
    : kind_(kind), geometry_(std::move(geometry)), stops_(std::move(stops)) {}

Fill Fill::linear(double x0, double y0, double x1, double y1, std::vector<ColourStop> stops) {
    return Fill(Kind::Linear, {x0, y0, x1, y1}, std::move(stops));
}

Fill Fill::radial(double cx, double cy, double radius, std::vector<ColourStop> stops) {
    return Fill(Kind::Radial, {cx, cy, radius}, std::move(stops));
}

Fill Fill::vertical(double top, double bottom, const Rgba& colour, double shade) {
    // Both ends share the same x, so the colour changes with y alone. From top 0 to bottom 100,
    // the plain colour sits at 55.
    return linear(0, top, 0, bottom,
                  {{0.0, lighter(colour, shade)}, {0.55, colour}, {1.0, darker(colour, shade)}});
}

void Fill::setAsSource(cairo_t* cr) const {
    // A gradient without stops is treated as solid too and paints a default Rgba.
    if (kind_ == Kind::Solid || stops_.empty()) {
        setSource(cr, stops_.empty() ? Rgba{} : stops_.front().colour);
        return;
    }
    // The radial circles share a centre and the inner one has radius 0, so offset 0 is the centre
    // and offset 1 the rim.
    cairo_pattern_t* pattern =
        kind_ == Kind::Linear
            ? cairo_pattern_create_linear(geometry_[0], geometry_[1], geometry_[2], geometry_[3])
            : cairo_pattern_create_radial(geometry_[0], geometry_[1], 0.0, geometry_[0],
                                          geometry_[1], geometry_[2]);
    for (const ColourStop& stop : stops_)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r, stop.colour.g,
                                          stop.colour.b, stop.colour.a);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so only ours is released here.
    cairo_pattern_destroy(pattern);
}

void fillPath(cairo_t* cr, const Fill& fill) {
    fill.setAsSource(cr);
    cairo_fill(cr);
}

void outlinePath(cairo_t* cr, double width, const Rgba& colour) {
    setSource(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillAndOutline(cairo_t* cr, const Fill& fill, double width, const Rgba& colour) {
    fill.setAsSource(cr);
    cairo_fill_preserve(cr);
    outlinePath(cr, width, colour);
}

void outlineBehindAndFill(cairo_t* cr, const Fill& fill, double width, const Rgba& colour) {
    setSource(cr, colour);
    // Half of a centred stroke falls inside the shape, where an opaque fill covers it: a width of
    // 3 strokes 6 and leaves 3 visible.
    cairo_set_line_width(cr, width * 2.0);
    cairo_stroke_preserve(cr);
    fillPath(cr, fill);
}

}  // namespace content::drawing
