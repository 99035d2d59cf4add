/*
 * Shows a picture over the whole window while the next scene is built, then switches to it. init
 * notes the time, and the end of the enter transition builds the welcome scene and works out how
 * long to wait. welcomeScene is the owned reference and also the sign that the build has been
 * done.
 */
#include "app/Splash.h"

#include <algorithm>

#include "app/SceneLayer.h"
#include "app/Welcome.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kSplashPicture = "game/splash/splash.png";
constexpr std::int64_t kShortestSplashMs = 3000;

}  // namespace

engine::Scene* Splash::scene() {
    return sceneHolding(Splash::create());
}

Splash* Splash::create() {
    return engine::createAutoreleased<Splash>();
}

Splash::~Splash() {
    // Still set only when the layer goes before the switch; this gives back the retain taken for
    // the wait.
    if (welcomeScene)
        welcomeScene->release();
}

bool Splash::init() {
    if (!engine::Layer::init())
        return false;
    initTime = ZyUtils::millisecond();
    engine::Director& director = engine::Director::getInstance();
    const engine::Size win = director.getWinSize();
    if (engine::Sprite* picture = engine::Sprite::create(kSplashPicture)) {
        // Covers the whole window whatever its shape.
        const engine::Size size = picture->getContentSize();
        // The larger ratio wins: 800 x 600 in a 1600 x 900 window gives 2 and 1.5, so scale 2
        // fills the width and 300 of the height spills over.
        if (size.width > 0 && size.height > 0)
            picture->setScale(std::max(win.width / size.width, win.height / size.height));
        picture->setPosition(win.width / 2, win.height / 2);
        addChild(picture);
    } else {
        engine::log(engine::LogLevel::Debug, engine::kLogTag, "%s: %s %s", "Splash::init",
                    "missing picture", kSplashPicture);
    }
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    // A repeated call would build a second scene and lose the reference to the first.
    if (welcomeScene)
        return;
    welcomeScene = Welcome::scene();
    if (welcomeScene)
        welcomeScene->retain();
    // If 1200 ms have passed since init, 1800 remain and the switch comes 1.8 s later; from 3000
    // ms on it is immediate.
    const std::int64_t remaining = initTime + kShortestSplashMs - ZyUtils::millisecond();
    if (remaining > 0)
        scheduleOnce(&Splash::onGotoNextSceneTimer, static_cast<float>(remaining) / 1000.0f);
    else
        onGotoNextSceneTimer(0);
}

void Splash::onGotoNextSceneTimer(float) {
    if (!welcomeScene)
        return;
    engine::Director::getInstance().replaceScene(welcomeScene);
    ZyUtils::notifySplashFinished();
    // Let go only after the director has the scene; clearing the pointer then keeps the destructor
    // from releasing it again.
    welcomeScene->release();
    welcomeScene = nullptr;
}
