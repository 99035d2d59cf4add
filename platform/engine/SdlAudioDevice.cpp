#include "engine/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;

bool startMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

bool SdlAudioDevice::open() {
    if (open_)
        return true;
    if (failed_)
        return false;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        logDebug(kLogTag, "AudioEngine: no MP3 decoder (%s)", Mix_GetError());
    open_ = startMixer();
    if (!open_) {
        const std::string reason = SDL_GetError();
        // The driver is chosen when the subsystem starts, so the retry starts it again.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = startMixer();
        if (open_) {
            log(LogLevel::Info, kLogTag,
                "AudioEngine: no audio device (%s); sound goes to the dummy driver",
                reason.c_str());
        }
    }
    // The mixer marks a paused channel with the tick count, so a pause at tick 0
    // would not hold.
    while (open_ && SDL_GetTicks() == 0)
        SDL_Delay(1);
    if (!open_) {
        logError(kLogTag, "AudioEngine: cannot open an audio device: %s", SDL_GetError());
        Mix_Quit();
        failed_ = true;
    }
    return open_;
}

void SdlAudioDevice::close() {
    failed_ = false;
    if (!open_)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

}  // namespace engine
