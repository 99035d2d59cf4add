/*
 * Places a particle system at the centre of the design area and has shootPreview run it for the
 * requested time before the shot.
 */
#include "ParticlePreview.h"

#include <cmath>

#include "FrameStep.h"
#include "PreviewShot.h"
#include "ViewFit.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"

namespace inspect {

bool previewParticles(const std::string& plistFile, double seconds, const std::string& shotPath) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(plistFile);
    if (!system) {
        engine::logError(engine::kLogTag, "%s: %s", plistFile.c_str(),
                         "not a readable particle file");
        return false;
    }
    system->setPosition(desktop::kDesignWidth / 2, desktop::kDesignHeight / 2);
    // Rounded to the nearest whole step: at 60 frames per second, 0.51 s is 30.6 steps and becomes
    // 31.
    const long frames = std::lround(seconds * desktop::kFramesPerSecond);
    return shootPreview(system, PreviewShot{std::nullopt, frames}, shotPath);
}

}  // namespace inspect
