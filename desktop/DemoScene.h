#pragma once

#include <string>

#include "engine/Scene.h"

// A small snowfall shown until the game's own scenes exist: flakes drift down
// with eased sways, land, and fall again.
class DemoScene : public engine::Scene {
  public:
    static DemoScene* create();
    bool init() override;
    // The scene as text, one character per cell of a columns x rows grid.
    std::string renderAsText(int columns, int rows) const;

  private:
    void startFlake(engine::Node* flake);
    void onFlakeLanded(engine::Node* flake);
};
