#pragma once

#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

// Each pet's own coat and pictures, in the file named for it.
PetLook rabbitLook();
PetLook catLook();
PetLook palmLook();
PetLook tortoiseLook();
PetLook dogLook();
PetLook monkeyLook();

}  // namespace content::scenes::pet
