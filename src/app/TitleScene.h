#pragma once

#include "engine/Scene.h"

// The first scene until the opening scenes exist: the game's name on a winter sky.
class TitleScene : public engine::Scene {
  public:
    static TitleScene* create();
    bool init() override;
};
