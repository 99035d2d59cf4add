#pragma once

#include "GLSurface.h"

namespace desktop {

// The first window of a run: the game's 16:9 as large as the display's usable
// area allows once the window's frame is counted, and never larger than the
// design size, so every edge of it is on the screen.
PixelSize firstWindowSize(PixelSize usableArea);

// The display's usable area (without panels and docks); nullopt-like {0, 0}
// when SDL cannot tell.
PixelSize usableDisplayArea();

}  // namespace desktop
