#pragma once

#include "GLSurface.h"
#include "engine/Geometry.h"

namespace desktop {

// Where a frame of fixed size lands in a drawable of another: scaled uniformly
// to fit, centred, with bars on the two sides that are left over. Pixels count
// from the top left.
struct Letterbox {
    float scale = 1;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    static Letterbox fit(PixelSize frame, PixelSize drawable);

    // A drawable pixel as a pixel of the frame (outside it for a point on a bar).
    engine::Point toFrame(const engine::Point& drawablePixel) const;
    engine::Point toDrawable(const engine::Point& framePixel) const;
};

}  // namespace desktop
