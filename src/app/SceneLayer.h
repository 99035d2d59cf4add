#pragma once

#include "engine/Node.h"
#include "engine/Scene.h"

// Every game page is a layer on a scene of its own.

// A new scene holding `layer`; the scene alone when the layer could not be made.
inline engine::Scene* sceneHolding(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (scene && layer)
        scene->addChild(layer);
    return scene;
}

// The first layer of type T on the scene; null without one.
template <typename T>
T* layerOf(engine::Scene* scene) {
    if (!scene)
        return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (T* layer = dynamic_cast<T*>(child))
            return layer;
    }
    return nullptr;
}
