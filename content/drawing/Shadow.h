#pragma once

#include <cairo.h>

#include <functional>

#include "drawing/Canvas.h"
#include "drawing/Colour.h"

namespace content::drawing {

struct ShadowStyle {
    double dx = 0.0;
    double dy = 5.0;
    // Radius of the soft edge in pixels.
    double blur = 5.0;
    Rgba colour{0.08, 0.06, 0.2, 0.35};
};

// Paints the soft shadow of the path that `path` adds (in the canvas's current user space).
// Draw the shape itself afterwards.
void dropShadow(Canvas& canvas, const std::function<void(cairo_t*)>& path,
                const ShadowStyle& style = {});

}  // namespace content::drawing
