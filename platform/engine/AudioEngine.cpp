/*
 * Holds the one installed audio engine. getInstance creates an SdlAudioEngine whenever none is
 * set, and setInstance destroys the previous engine, so references to it must not be kept.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/SdlAudioEngine.h"

namespace engine {
namespace {

std::unique_ptr<AudioEngine>& installed() {
    static std::unique_ptr<AudioEngine> engine;
    return engine;
}

}  // namespace

AudioEngine& AudioEngine::getInstance() {
    std::unique_ptr<AudioEngine>& engine = installed();
    if (!engine)
        engine = std::make_unique<SdlAudioEngine>();
    return *engine;
}

void AudioEngine::setInstance(std::unique_ptr<AudioEngine> engine) {
    installed() = std::move(engine);
}

float AudioEngine::clampVolume(float volume) {
    // std::clamp would pass NaN through, as comparisons with it are false.
    if (std::isnan(volume))
        return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
