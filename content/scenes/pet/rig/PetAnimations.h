#pragma once

#include <vector>

#include "formats/SkeletonRig.h"

namespace content::scenes::pet {

// The eight animations every pet plays, named as the game asks for them. They move the
// shared bones and key only the pet's own slots (eyes, mouth, sparkle), never an
// outfit slot, so a worn outfit stays on. `ears` is 1 for ears that stand up and -1
// for ears that hang from the top, so that both tip outwards as one.
std::vector<formats::RigAnimation> petAnimations(float ears);

// Moods (PetMoods.cpp).
formats::RigAnimation idleAnimation(float ears);
formats::RigAnimation happyAnimation(float ears);
formats::RigAnimation wowAnimation(float ears);
formats::RigAnimation sadAnimation(float ears);
// Doings (PetDoings.cpp).
formats::RigAnimation walkAnimation(float ears);
formats::RigAnimation eatAnimation(float ears);
formats::RigAnimation drinkAnimation(float ears);
formats::RigAnimation magicAnimation(float ears);

}  // namespace content::scenes::pet
