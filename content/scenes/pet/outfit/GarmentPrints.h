#pragma once

#include <cairo.h>

#include "scenes/pet/outfit/GarmentLooks.h"

namespace content::scenes::pet {

enum class GarmentPart { Torso, Sleeve };

// The look's print over the whole part; the caller clips it to the cloth.
void drawPrint(cairo_t* cr, const GarmentLook& look, GarmentPart part);

}  // namespace content::scenes::pet
