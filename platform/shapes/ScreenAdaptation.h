#pragma once

#include "engine/Geometry.h"

namespace shapes {

// Stretches outlines drawn for the 1363 x 768 design screen so they keep
// matching their pictures on screens of other proportions.
struct ScreenAdaptation {
    engine::Size visibleSize;
    // The uniform scale the layouts are drawn with (visible height / design height).
    float layoutScale = 1;

    // The Director's visible size, with the layout scale derived from its design height.
    static ScreenAdaptation fromDirector();

    // What each vertex coordinate, in points, is multiplied by. (1, 1) with an
    // error log line when the sizes or the scale are not positive.
    engine::Point vertexScale() const;
};

}  // namespace shapes
