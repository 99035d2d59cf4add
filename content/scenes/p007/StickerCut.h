#pragma once

#include <functional>

#include "drawing/Canvas.h"

namespace content::scenes::p007 {

// Draws what `figure` paints on a canvas of this one's size as a die-cut sticker: a white
// border `border` pixels wide all round it, a dark line round that and a shadow below.
void drawDieCut(drawing::Canvas& canvas, double border,
                const std::function<void(drawing::Canvas&)>& figure);

}  // namespace content::scenes::p007
