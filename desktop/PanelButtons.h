#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace desktop {

// The buttons of an overlay panel by name. A press counts when the touch ends on
// the button it began on, so a finger that slides off presses nothing.
class PanelButtons {
  public:
    void add(const std::string& name, engine::Node* node);
    void touchBegan(const engine::Point& point);
    // The name of the button pressed, if any.
    std::optional<std::string> touchEnded(const engine::Point& point);
    std::optional<engine::Point> centreOf(const std::string& name) const;

  private:
    std::optional<std::string> hit(const engine::Point& point) const;

    std::vector<std::pair<std::string, engine::Node*>> buttons_;
    std::optional<std::string> pressed_;
};

}  // namespace desktop
