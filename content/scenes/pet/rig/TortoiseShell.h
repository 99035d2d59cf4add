#pragma once

#include <cairo.h>

namespace content::scenes::pet {

// The dome of the shell behind the torso: its rim and plates show round the sides and
// above the shoulders.
void drawTortoiseShell(cairo_t* cr);
// The torso: the yellow belly plate, in tiles.
void drawTortoiseTorso(cairo_t* cr);

}  // namespace content::scenes::pet
