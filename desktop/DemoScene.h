#pragma once

#include "engine/Scene.h"

namespace engine {
class Node;
class Texture2D;
}  // namespace engine

namespace desktop {

// A small winter picture shown until the game's own scenes exist: a sky,
// drifting flake sprites, falling particle snow, a title label and a round
// window whose moon is clipped to its frame.
class DemoScene : public engine::Scene {
  public:
    static DemoScene* create();
    bool init() override;

  private:
    void addFlakes(engine::Texture2D* flake);
    void addSnowfall(engine::Texture2D* flake);
    void addWindow(engine::Texture2D* disc);
    void addTitle();
    void startFlake(engine::Node* flake);
    void onFlakeLanded(engine::Node* flake);
};

}  // namespace desktop
