#pragma once

#include <string>

#include "formats/SkeletonRig.h"

namespace content::scenes::pet {

// Pets are numbered 1..6: the girls rabbit, cat and palm, then the boys tortoise, dog
// and monkey.
inline constexpr int kPetCount = 6;

// "rabbit", "cat", "palm", "tortoise", "dog", "monkey"; empty outside 1..6.
std::string petName(int petNumber);
// "game/skeleton/pet/<name>.json" and ".atlas".
std::string petSkeletonPath(int petNumber);
std::string petAtlasPath(int petNumber);

// The pet's whole rig, as the skeleton writer takes it; empty outside 1..6.
formats::SkeletonRig petRig(int petNumber);

}  // namespace content::scenes::pet
