/*
 * Builds an autoreleased root node that takes its size from the director.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    // Read during init, so the director must know its window size before create() runs.
    setContentSize(Director::getInstance().getWinSize());
    return true;
}

}  // namespace engine
