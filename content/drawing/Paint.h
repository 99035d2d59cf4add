#pragma once

#include <cairo.h>

#include <vector>

#include "drawing/Colour.h"

namespace content::drawing {

struct ColourStop {
    double offset;
    Rgba colour;
};

// What a shape is filled with: a plain colour or a linear or radial gradient.
class Fill {
  public:
    // Implicit, so a plain colour can be passed wherever a fill is asked for.
    Fill(const Rgba& colour) : stops_{{0.0, colour}} {}
    static Fill linear(double x0, double y0, double x1, double y1, std::vector<ColourStop> stops);
    static Fill radial(double cx, double cy, double radius, std::vector<ColourStop> stops);
    // Top lighter, bottom darker: the soft shading every cartoon body gets.
    static Fill vertical(double top, double bottom, const Rgba& colour, double shade = 0.22);

    void setAsSource(cairo_t* cr) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Fill(Kind kind, std::vector<double> geometry, std::vector<ColourStop> stops);

    Kind kind_ = Kind::Solid;
    std::vector<double> geometry_;
    std::vector<ColourStop> stops_;
};

// Paint the current path and clear it. The outline is centred on the path.
void fillPath(cairo_t* cr, const Fill& fill);
void outlinePath(cairo_t* cr, double width = kOutlineWidth, const Rgba& colour = palette::kOutline);
void fillAndOutline(cairo_t* cr, const Fill& fill, double width = kOutlineWidth,
                    const Rgba& colour = palette::kOutline);
// The outline drawn first at twice the width, then the fill: the line stays outside the
// shape, as for text and thin glyphs.
void outlineBehindAndFill(cairo_t* cr, const Fill& fill, double width = kOutlineWidth,
                          const Rgba& colour = palette::kOutline);

}  // namespace content::drawing
