#pragma once

#include <optional>
#include <string>

#include "ScriptWorld.h"

namespace engine {
class Node;
}

namespace desktop {

// Design-space centre of the world bounds of the node registered under `key`
// in any layout beneath `root`, nested layouts included. Layouts are taken in
// depth-first order, each one's nodes in registration order; the first match
// that is shown (it and every ancestor visible) wins, else the first match.
// Registered nodes that have left the tree are ignored.
std::optional<engine::Point> findLayoutNodeCentre(engine::Node* root, const std::string& key);

// Answers scripts from the layouts of the running scene.
class GameScriptWorld : public ScriptWorld {
  public:
    std::optional<engine::Point> findNodeCentre(const std::string& key) override;

    // The page of the running scene; during a fade, of the scene fading in.
    std::optional<int> currentPage() override;
    // The page of the game layer the scene holds; none for fades and for
    // scenes that are no game page (the splash).
    std::optional<int> pageNumberOf(engine::Scene* scene) override;
    // Interactive nodes that are enabled and listen for taps or drags; during
    // a fade, those of the scene fading in.
    std::vector<engine::Point> touchableNodeCentres() override;
};

}  // namespace desktop
