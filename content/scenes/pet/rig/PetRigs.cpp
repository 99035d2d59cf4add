/*
 * Maps a pet number to its name, file paths and finished rig. petRig calls the pet's look function
 * and hands the result to buildPetRig.
 */
#include "scenes/pet/rig/PetRigs.h"

#include "scenes/pet/rig/PetBody.h"
#include "scenes/pet/rig/PetLooks.h"

namespace content::scenes::pet {

namespace {

// Both tables must keep the same order, since one index picks the name and the look.
constexpr const char* kNames[kPetCount] = {"rabbit", "cat", "palm", "tortoise", "dog", "monkey"};
// Function pointers, so a look is built only when its rig is asked for.
constexpr PetLook (*kLooks[kPetCount])() = {rabbitLook,   catLook, palmLook,
                                            tortoiseLook, dogLook, monkeyLook};

// Guards both tables: 1..6 become the indexes 0..5.
bool isPet(int petNumber) {
    return petNumber >= 1 && petNumber <= kPetCount;
}

}  // namespace

std::string petName(int petNumber) {
    return isPet(petNumber) ? kNames[petNumber - 1] : "";
}

std::string petSkeletonPath(int petNumber) {
    return "game/skeleton/pet/" + petName(petNumber) + ".json";
}

std::string petAtlasPath(int petNumber) {
    return "game/skeleton/pet/" + petName(petNumber) + ".atlas";
}

formats::SkeletonRig petRig(int petNumber) {
    return isPet(petNumber) ? buildPetRig(kLooks[petNumber - 1]()) : formats::SkeletonRig{};
}

}  // namespace content::scenes::pet
