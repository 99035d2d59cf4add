#pragma once

#include <string>

namespace engine {
class Image;
}

namespace inspect {

// Size, whether no colour channel exceeds its alpha (as premultiplied pixels
// must) and whether any pixel is not fully opaque; one "name: value" per line.
std::string describeImage(const engine::Image& image);

}  // namespace inspect
