#pragma once

#include <cairo.h>

namespace content::drawing {

// How the pennants of a string of bunting are cut and coloured.
struct BuntingStyle {
    double pennantWidth = 44;
    double pennantDepth = 56;
    double spacing = 62;
    double firstOffset = 30;
    // Where in the rainbow the first pennant starts.
    int colourShift = 0;
    // A little white dot on each pennant.
    bool dots = false;
};

// A string of bright pennants hanging in a soft curve from (x0, y) to (x1, y), `sag`
// lower in the middle; y down.
void drawBunting(cairo_t* cr, double x0, double x1, double y, double sag,
                 const BuntingStyle& style = {});

}  // namespace content::drawing
