#pragma once

#include <cairo.h>

#include "formats/Picture.h"

namespace content::drawing {

class Canvas;

// What the canvas shows, as the picture the writers pack and encode.
formats::Picture pictureOf(const Canvas& canvas);

// A cairo surface holding the picture (straight RGBA turned into cairo's native-endian
// premultiplied ARGB words); the caller destroys it.
cairo_surface_t* surfaceOf(const formats::Picture& picture);

// Paints the whole picture stretched into the box (x, y, width, height), y down.
void paintPicture(cairo_t* cr, const formats::Picture& picture, double x, double y, double width,
                  double height);

}  // namespace content::drawing
