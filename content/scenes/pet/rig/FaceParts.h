#pragma once

#include <vector>

#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

// Every face a pet makes: the "eyes" slot shows eyes_open in the setup pose, and
// eyes_closed, eyes_happy, eyes_wide or eyes_sad while animating; the "mouth" slot
// shows mouth_smile, and mouth_open, mouth_chew, mouth_o or mouth_sad. Girls have
// eyelashes.
std::vector<PetPart> faceParts(const PetLook& look);

}  // namespace content::scenes::pet
