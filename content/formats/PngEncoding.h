#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "formats/Picture.h"

namespace content::formats {

// PNG bytes with straight alpha and no time stamp: the same picture always
// gives the same bytes. Empty (with an error log line) for an invalid picture.
std::vector<std::uint8_t> encodePng(const Picture& picture);

// A cairo image surface (ARGB32 or RGB24, premultiplied) as a straight-alpha picture.
// Empty, with an error log line, for other kinds of surface.
Picture pictureFromCairo(cairo_surface_t* surface);

}  // namespace content::formats
