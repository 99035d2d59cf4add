/*
 * Appends five ellipses to the current path and paints nothing, so each caller picks its own fill
 * and outline.
 */
#include "scenes/opening/PawPrint.h"

#include "drawing/Shapes.h"

namespace content::scenes::opening {

void pawPrintPath(cairo_t* cr, double cx, double cy, double size) {
    drawing::ellipsePath(cr, cx, cy + size * 0.14, size * 0.3, size * 0.25);
    // Negative y puts the toes above the pad.
    const double toes[][2] = {{-0.34, -0.14}, {-0.12, -0.33}, {0.12, -0.33}, {0.34, -0.14}};
    for (const auto& toe : toes)
        drawing::ellipsePath(cr, cx + toe[0] * size, cy + toe[1] * size, size * 0.12, size * 0.15);
}

}  // namespace content::scenes::opening
