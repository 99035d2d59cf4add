/*
 * Computes the scale and offsets that centre a frame in a drawable and converts points both ways
 * with them.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Letterbox Letterbox::fit(PixelSize frame, PixelSize drawable) {
    Letterbox box;
    // The default box has scale 1, so toFrame can still divide by it.
    if (frame.width <= 0 || frame.height <= 0 || drawable.width <= 0 || drawable.height <= 0)
        return box;
    const float fw = static_cast<float>(frame.width);
    const float fh = static_cast<float>(frame.height);
    // The tighter side decides. A frame of 800 by 600 in 1920 by 1080 gives min(2.4, 1.8) = 1.8, a
    // picture 1440 wide and a left bar of 240.
    box.scale =
        std::min(static_cast<float>(drawable.width) / fw, static_cast<float>(drawable.height) / fh);
    // Whole pixels, so the picture is not smeared over half a pixel at its edges.
    box.width = std::round(fw * box.scale);
    box.height = std::round(fh * box.scale);
    box.left = std::floor((static_cast<float>(drawable.width) - box.width) / 2);
    box.top = std::floor((static_cast<float>(drawable.height) - box.height) / 2);
    return box;
}

engine::Point Letterbox::toFrame(const engine::Point& drawablePixel) const {
    return engine::Point((drawablePixel.x - left) / scale, (drawablePixel.y - top) / scale);
}

engine::Point Letterbox::toDrawable(const engine::Point& framePixel) const {
    return engine::Point(left + framePixel.x * scale, top + framePixel.y * scale);
}

}  // namespace desktop
