#pragma once

#include "drawing/Canvas.h"

namespace content::scenes::pet {

// The pet in its rest pose and default outfit, standing on (cx, bottom), `height`
// tall with its ears and hat; drawn from the same rig and pictures the game shows.
void drawPetPortrait(drawing::Canvas& canvas, int petNumber, double cx, double bottom,
                     double height);

}  // namespace content::scenes::pet
