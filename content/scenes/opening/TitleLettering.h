#pragma once

#include "drawing/Canvas.h"

namespace content::scenes::opening {

// The game's name in bouncy rainbow letters with snow on their tops, a white sticker edge
// and a paw print, centred on (cx, cy). At `scale` 1 it fits 800 by 250.
void drawTitle(drawing::Canvas& canvas, double cx, double cy, double scale);

}  // namespace content::scenes::opening
