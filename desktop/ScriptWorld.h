#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Scene;
}

namespace desktop {

// What scripts and traces need to know about the game's scenes. The game
// answers from its layouts and scene base; nullopt means "not available".
class ScriptWorld {
  public:
    virtual ~ScriptWorld() = default;

    // Design-space centre of the node registered under `key` in the running
    // scene's layout, nested layouts included.
    virtual std::optional<engine::Point> findNodeCentre(const std::string& key) = 0;
    // The page number of the running scene.
    virtual std::optional<int> currentPage() = 0;
    // The page number a scene reports when it enters; nullopt for scenes
    // without one (transitions), which leave no trace line.
    virtual std::optional<int> pageNumberOf(engine::Scene* scene) = 0;
    // Design-space centres of the shown nodes of the running scene that take
    // touches; none when the world cannot tell.
    virtual std::vector<engine::Point> touchableNodeCentres() { return {}; }
};

// Knows nothing about layouts or pages: every scene counts as page 0.
class NullScriptWorld : public ScriptWorld {
  public:
    std::optional<engine::Point> findNodeCentre(const std::string&) override {
        return std::nullopt;
    }
    std::optional<int> currentPage() override { return std::nullopt; }
    std::optional<int> pageNumberOf(engine::Scene*) override { return 0; }
};

}  // namespace desktop
