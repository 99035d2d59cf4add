#pragma once

#include <vector>

#include "formats/SkeletonRig.h"

namespace content::scenes::pet {

// The eight animations every pet plays, named as the game asks for them. They move the
// shared bones and key only the pet's own slots (eyes, mouth, sparkle), never an
// outfit slot, so a worn outfit stays on.
std::vector<formats::RigAnimation> petAnimations();

// Moods (PetMoods.cpp).
formats::RigAnimation idleAnimation();
formats::RigAnimation happyAnimation();
formats::RigAnimation wowAnimation();
formats::RigAnimation sadAnimation();
// Doings (PetDoings.cpp).
formats::RigAnimation walkAnimation();
formats::RigAnimation eatAnimation();
formats::RigAnimation drinkAnimation();
formats::RigAnimation magicAnimation();

}  // namespace content::scenes::pet
