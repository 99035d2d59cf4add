/*
 * Calls the mood and doing builders from left to right and returns their results in that order.
 */
#include "scenes/pet/PetAnimations.h"

namespace content::scenes::pet {

std::vector<formats::RigAnimation> petAnimations() {
    return {idleAnimation(), happyAnimation(), wowAnimation(),   sadAnimation(),
            walkAnimation(), eatAnimation(),   drinkAnimation(), magicAnimation()};
}

}  // namespace content::scenes::pet
