/*
 * Starts the demo scene through the engine's Director, and halts or revives both the game's time
 * and its drawing loop as the window is minimised or restored.
 */
#include "DemoApp.h"

#include "DemoScene.h"
#include "engine/Director.h"

namespace desktop {

bool DemoApp::start(const DesktopPaths&, const Options&) {
    DemoScene* scene = DemoScene::create();
    if (!scene)
        return false;
    engine::Director::getInstance().runWithScene(scene);
    return true;
}

void DemoApp::onBackground() {
    engine::Director& director = engine::Director::getInstance();
    director.pause();
    // Undone by startAnimation() in onForeground(), so the two handlers must change together.
    director.stopAnimation();
}

void DemoApp::onForeground() {
    engine::Director& director = engine::Director::getInstance();
    director.resume();
    director.startAnimation();
}

}  // namespace desktop
