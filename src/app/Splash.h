#pragma once

#include <cstdint>

#include "engine/Layer.h"

namespace engine {
class Scene;
}  // namespace engine

// The first scene: shows the splash picture while the welcome screen is built,
// for at least three seconds.
class Splash : public engine::Layer {
  public:
    static engine::Scene* scene();
    static Splash* create();
    ~Splash() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onGotoNextSceneTimer(float dt);

  private:
    std::int64_t initTime = 0;
    engine::Scene* welcomeScene = nullptr;
};
