#pragma once

#include "drawing/Canvas.h"
#include "drawing/Colour.h"
#include "scenes/opening/TownLights.h"

namespace content::scenes::opening {

// A cosy little house of the night town, in design units with y down: its left wall at x,
// standing on `ground`.
struct House {
    double x;
    double width;
    double ground;
    double wallHeight;
    double roofHeight;
    drawing::Rgba wall;
    drawing::Rgba roof;
    bool wreath;
};

// Walls, snowy roof, chimney with smoke, lit windows and a door; a wreath when asked for.
void drawHouse(drawing::Canvas& canvas, const House& house);
// Lights hung in three swoops under the eaves.
LightString eaveLights(const House& house);

}  // namespace content::scenes::opening
