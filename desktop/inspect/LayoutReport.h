#pragma once

#include <string>
#include <vector>

#include "layout/ZyLayerJson.h"

namespace inspect {

// A layout built exactly as the game builds it, that can also name its
// animations (the game only ever asks for them by name).
class InspectedLayout : public ZyLayerJson {
  public:
    // Autoreleased; null when the layer cannot be made.
    static InspectedLayout* create(const std::string& path);

    // In the order the layer plays them all: ascending by name.
    std::vector<std::string> animationNames() const;
};

// The layer's own size, anchor and position, then every node the layout
// registered, one line each in registration order and indented by its depth
// among them: kind, "key" (or "(no name)"), tag, z-order, position in its
// parent, content size, and "hidden" when it is not visible; then the
// animations with their durations in seconds and whether they loop.
std::string describeLayout(const InspectedLayout& layout);

}  // namespace inspect
