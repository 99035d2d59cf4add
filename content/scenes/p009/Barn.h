#pragma once

#include <cairo.h>

namespace content::scenes::p009 {

// Santa's red barn at the yard's left, snow on its roof and lights along its eaves,
// standing on (0..right, groundY) in picture pixels (y down).
void drawBarn(cairo_t* cr, double right, double groundY);

}  // namespace content::scenes::p009
