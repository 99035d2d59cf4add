#pragma once

#include <vector>

#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

// The body every pet shares, in its coat: ground shadow, torso, feet, arms, and the
// magic sparkle shown only while it casts a spell.
std::vector<PetPart> bodyParts(const PetLook& look);

// The torso's outline, an egg from the hips to the neck; pets that draw their own
// torso start from it.
void torsoPath(cairo_t* cr);

}  // namespace content::scenes::pet
