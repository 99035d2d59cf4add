#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace desktop {

// A question the desktop puts over the game. While one is up it has every touch
// and key, and the game has none. Points are in design space (y up).
class OverlayPanel {
  public:
    virtual ~OverlayPanel() = default;

    // The panel's pictures; the overlay shows them while the panel is up.
    virtual engine::Node* node() = 0;
    virtual void touchBegan(const engine::Point& point) = 0;
    virtual void touchEnded(const engine::Point& point) = 0;
    // Escape, or the pad's back button.
    virtual void back() = 0;
    // Typed characters.
    virtual void textEntered(const std::string&) {}
    virtual void update(float) {}
    // Answered or gone away: the overlay takes it down.
    virtual bool isDone() const = 0;
    // The centre of one of its buttons, for scripts.
    virtual std::optional<engine::Point> findButton(const std::string&) const {
        return std::nullopt;
    }
};

}  // namespace desktop
