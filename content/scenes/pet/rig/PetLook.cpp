/*
 * Turns a box given by its edges into PetPart's corner and size, leaving the frame's origin and
 * rotation at zero.
 */
#include "scenes/pet/rig/PetLook.h"

namespace content::scenes::pet {

PetPart rootPart(std::string slot, std::string key, float left, float bottom, float right,
                 float top, std::function<void(cairo_t*)> draw) {
    return {std::move(slot), std::move(key), left,           bottom,
            right - left,    top - bottom,   std::move(draw)};
}

}  // namespace content::scenes::pet
