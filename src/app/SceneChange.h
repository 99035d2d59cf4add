#pragma once

#include "engine/Color.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"

// Every scene change of the game replaces the running scene through a fade through white.
inline void replaceSceneThroughWhite(engine::Scene* scene, float seconds = 1.0f) {
    if (!scene)
        return;
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(seconds, scene, engine::Color3B::white()));
}
