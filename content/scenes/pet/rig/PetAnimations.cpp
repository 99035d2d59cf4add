/*
 * Builds all eight animations afresh on each call and hands each of them the same ear direction.
 */
#include "scenes/pet/rig/PetAnimations.h"

namespace content::scenes::pet {

std::vector<formats::RigAnimation> petAnimations(float ears) {
    return {idleAnimation(ears), happyAnimation(ears), wowAnimation(ears),   sadAnimation(ears),
            walkAnimation(ears), eatAnimation(ears),   drinkAnimation(ears), magicAnimation(ears)};
}

}  // namespace content::scenes::pet
