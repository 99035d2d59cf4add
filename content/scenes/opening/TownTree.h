#pragma once

#include "drawing/Canvas.h"
#include "scenes/opening/TownLights.h"

namespace content::scenes::opening {

// The town's big tree: snowy tiers, baubles, a star and presents underneath.
void drawTownTree(drawing::Canvas& canvas);
// The string of lights swooping across its tiers.
LightString townTreeLights();

}  // namespace content::scenes::opening
