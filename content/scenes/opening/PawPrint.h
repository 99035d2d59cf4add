#pragma once

#include <cairo.h>

namespace content::scenes::opening {

// A paw print, the pad and four toes, added to the current path in a `size` box on (cx, cy).
void pawPrintPath(cairo_t* cr, double cx, double cy, double size);

}  // namespace content::scenes::opening
