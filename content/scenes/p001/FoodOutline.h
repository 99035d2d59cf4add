#pragma once

#include <vector>

#include "drawing/Shapes.h"
#include "formats/Picture.h"

namespace content::scenes::p001 {

// What the physics and the shadow need of a food's picture, in its pixels (y down).
struct Silhouette {
    // Convex, at most eight corners, a little inside the opaque pixels.
    std::vector<drawing::Point> outline;
    // The extent of the lowest opaque rows: where the food sits on the plate.
    double baseLeft = 0;
    double baseRight = 0;
    double baseY = 0;
};

// The hull of the opaque pixels with its least important corners dropped until eight are
// left, then drawn in slightly; corners whose loss would bring `keep` close to the edge
// stay.
Silhouette silhouetteOf(const formats::Picture& picture, drawing::Point keep);

}  // namespace content::scenes::p001
