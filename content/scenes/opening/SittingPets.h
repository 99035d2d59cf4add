#pragma once

#include "drawing/Canvas.h"

namespace content::scenes::opening {

enum class PetKind { Kitten, Bunny, Puppy };

// A cartoon pet sitting in the snow in a knitted scarf, one paw raised to wave. It sits on
// (cx, bottom) and is `height` tall from its feet to the tips of its ears.
void drawSittingPet(drawing::Canvas& canvas, PetKind kind, double cx, double bottom, double height);

}  // namespace content::scenes::opening
