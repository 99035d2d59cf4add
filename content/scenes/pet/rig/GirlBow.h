#pragma once

#include "drawing/Colour.h"
#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

// The girls' little ribbon bow on the "bow" slot, centred at (x, y) in root space and
// tilted by `degrees` counter-clockwise.
PetPart bowPart(float x, float y, float degrees, const drawing::Rgba& colour);

}  // namespace content::scenes::pet
