#pragma once

#include "drawing/Canvas.h"

namespace content::icons {

// The game's icon, a cat in a bobble hat on a snowy tile, filling a square canvas
// of any size: drawn as at 144 pixels and scaled, so every size looks alike.
void drawAppIcon(drawing::Canvas& canvas);

}  // namespace content::icons
