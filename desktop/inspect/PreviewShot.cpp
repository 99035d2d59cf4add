/*
 * Takes a picture of one node by setting up a headless surface, a renderer and a scene, stepping
 * the director and saving the result. The order matters: the renderer needs the surface's GL
 * context, and drawing the scene needs the renderer.
 */
#include "PreviewShot.h"

#include <memory>

#include "FrameStep.h"
#include "GLSurface.h"
#include "ScreenCapture.h"
#include "ViewFit.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace inspect {

namespace {

constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;

}  // namespace

bool shootPreview(engine::Node* content, const PreviewShot& shot, const std::string& shotPath) {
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
    if (shot.background)
        director.setClearColor(*shot.background);

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(content);
    director.runWithScene(scene);
    if (shot.frames == 0) {
        // Puts the scene on stage; a zero step leaves everything as built.
        director.mainLoop(0);
    } else {
        // Frame 0 puts the node on stage, so the loop runs frames + 1 times: 60 requested frames
        // take 61 passes.
        for (long frame = 0; frame <= shot.frames; ++frame) {
            engine::Clock::setManualTime(desktop::frameStartMs(frame));
            director.mainLoop(desktop::kFrameStep);
        }
    }
    const bool saved = desktop::saveScreenshot(shotPath);
    // The extra pass after end() runs while the renderer and its context still exist; the director
    // then drops its pointer, since renderer is a local.
    director.end();
    director.mainLoop(0);
    director.setRenderer(nullptr);
    return saved;
}

}  // namespace inspect
