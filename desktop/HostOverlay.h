#pragma once

#include <memory>
#include <optional>
#include <string>

#include "OverlayPanel.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

namespace desktop {

// What the desktop host draws over the game, outside every scene (so photos
// of the game never show it): one question panel at a time and the mitten
// pointer. Steps with the director's frames.
class HostOverlay {
  public:
    // Installs itself as the director's overlay.
    HostOverlay();
    ~HostOverlay();
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;

    // False (and the panel is dropped) while another is up.
    bool open(std::unique_ptr<OverlayPanel> panel);
    OverlayPanel* panel() const { return panel_.get(); }
    engine::Node* root() const { return root_; }

    std::optional<engine::Point> findButton(const std::string& key) const;

  private:
    void update(float dt);

    engine::Node* root_ = nullptr;
    std::unique_ptr<OverlayPanel> panel_;
    bool opened_ = false;
};

}  // namespace desktop
