#pragma once

#include <cairo.h>

#include "drawing/Colour.h"

namespace content::drawing {

enum class Icon {
    Menu,
    Close,
    Home,
    Back,
    MusicNote,
    MusicOff,
    Camera,
    Star,
    Envelope,
    Photos,
    Share,
    Heart,
    Info,
    Games,
};

// A bold glyph with the common dark outline, fitting a `size` by `size` box centred on
// (cx, cy). `colour` fills the glyph; `detail` colours its inner parts (a door, a lens).
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size,
              const Rgba& colour = palette::kWhite, const Rgba& detail = palette::kBlue);

}  // namespace content::drawing
