#include "LayoutPreview.h"

#include <memory>

#include "GLSurface.h"
#include "ScreenCapture.h"
#include "ViewFit.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "layout/ZyLayerJson.h"

namespace inspect {

namespace {

constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;
// Shows which parts of the frame the layout leaves undrawn.
constexpr engine::Color4F kBackground{0.5f, 0.5f, 0.5f, 1};

}  // namespace

bool previewLayout(ZyLayerJson* layer, const std::string& shotPath) {
    std::unique_ptr<desktop::GLSurface> surface =
        desktop::GLSurface::create("snowpaw-inspect", kFrameWidth, kFrameHeight, true, false);
    if (!surface)
        return false;
    engine::Renderer renderer;
    if (!renderer.init())
        return false;
    engine::Clock::useManualTime(0);
    desktop::fitViewToFrame(kFrameWidth, kFrameHeight);
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    director.setClearColor(kBackground);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    director.runWithScene(scene);
    // The frame puts the scene on stage; a zero step leaves everything as built.
    director.mainLoop(0);
    const bool saved = desktop::saveScreenshot(shotPath);
    director.end();
    director.mainLoop(0);
    director.setRenderer(nullptr);
    return saved;
}

}  // namespace inspect
