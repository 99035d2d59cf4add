#include "ParticlePreview.h"

#include <cmath>
#include <memory>

#include "FrameStep.h"
#include "GLSurface.h"
#include "ScreenCapture.h"
#include "ViewFit.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace inspect {

namespace {
constexpr int kFrameWidth = 1363;
constexpr int kFrameHeight = 768;
}  // namespace

bool previewParticles(const std::string& plistFile, double seconds, const std::string& shotPath) {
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

    bool saved = false;
    engine::ParticleSystem* system = engine::ParticleSystem::create(plistFile);
    if (system) {
        engine::Scene* scene = engine::Scene::create();
        system->setPosition(desktop::kDesignWidth / 2, desktop::kDesignHeight / 2);
        scene->addChild(system);
        director.runWithScene(scene);
        const long frames = std::lround(seconds * desktop::kFramesPerSecond);
        // The first frame puts the scene on stage; the rest advance it.
        for (long frame = 0; frame <= frames; ++frame) {
            engine::Clock::setManualTime(desktop::frameStartMs(frame));
            director.mainLoop(desktop::kFrameStep);
        }
        saved = desktop::saveScreenshot(shotPath);
    } else {
        engine::logError(engine::kLogTag, "%s: %s", plistFile.c_str(),
                         "not a readable particle file");
    }
    director.end();
    director.mainLoop(0);
    director.setRenderer(nullptr);
    return saved;
}

}  // namespace inspect
