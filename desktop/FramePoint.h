#pragma once

#include "engine/Geometry.h"

namespace engine {
class View;
}

namespace desktop {

// Where a design point (y up) lands on the frame, in pixels from the top left:
// the inverse of View::convertFramePointToDesign.
engine::Point designToFramePixel(const engine::View& view, const engine::Point& design);

}  // namespace desktop
