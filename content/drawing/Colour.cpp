/*
 * Implements the colour arithmetic on channels from 0 to 1, with darker() and lighter() both built
 * on mix().
 */
#include "drawing/Colour.h"

#include <algorithm>

namespace content::drawing {

Rgba rgb(std::uint32_t hex, double alpha) {
    // 0xff9a2e becomes 1.0, about 0.604 and about 0.18.
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

Rgba mix(const Rgba& from, const Rgba& to, double t) {
    // Clamping keeps an amount outside 0 to 1 from overshooting either colour.
    t = std::clamp(t, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba darker(const Rgba& colour, double amount) {
    // The black target borrows the colour's own alpha, so only the brightness changes.
    return mix(colour, {0.0, 0.0, 0.0, colour.a}, amount);
}

Rgba lighter(const Rgba& colour, double amount) {
    return mix(colour, {1.0, 1.0, 1.0, colour.a}, amount);
}

Rgba withAlpha(const Rgba& colour, double alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

void setSource(cairo_t* cr, const Rgba& colour) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
}

}  // namespace content::drawing
