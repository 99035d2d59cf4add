/*
 * Plays background music and sound effects through SDL_mixer, opening the audio device on first
 * need. File names are resolved to full paths, which key two caches of loaded data: chunks_ for
 * effects and music_ for tracks. One track at a time is current, while effect plays are handed to
 * channels_ and addressed by id. Volumes can be set before the device is open, as they are stored
 * and applied on opening. end() frees everything in the order the mixer needs, and a later play or
 * preload opens the device again.
 */
#include "engine/SdlAudioEngine.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {
namespace {

// Maps 0 to 1 onto the mixer's integer scale, whose maximum is 128: 0.5 gives 64, and 0.3 gives
// 38.4, rounded to 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioEngine::~SdlAudioEngine() {
    end();
}

// The setup below runs once per opening and brings in volumes that were set while the device was
// closed.
bool SdlAudioEngine::ensureOpen() {
    if (device_.isOpen())
        return true;
    if (!device_.open())
        return false;
    channels_.setVolume(mixerVolume(effectsVolume_));
    channels_.attach();
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

// An empty result means failure, already logged under the caller's operation name, so callers just
// return.
std::string SdlAudioEngine::resolve(const std::string& file, const char* operation) {
    std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty())
        logError(kLogTag, "%s: no such file '%s'", operation, file.c_str());
    return path;
}

// The cache owns the chunk until unloadEffect() or end(), so callers must not free it. A failed
// load is not cached, and the next request tries the file again.
Mix_Chunk* SdlAudioEngine::chunkFor(const std::string& path, const char* operation) {
    if (const auto found = chunks_.find(path); found != chunks_.end())
        return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logError(kLogTag, "%s: cannot decode '%s': %s", operation, path.c_str(), Mix_GetError());
        return nullptr;
    }
    chunks_[path] = chunk;
    return chunk;
}

Mix_Music* SdlAudioEngine::musicFor(const std::string& path, const char* operation) {
    if (const auto found = music_.find(path); found != music_.end())
        return found->second;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        logError(kLogTag, "%s: cannot decode '%s': %s", operation, path.c_str(), Mix_GetError());
        return nullptr;
    }
    music_[path] = music;
    return music;
}

void SdlAudioEngine::preloadBackgroundMusic(const std::string& file) {
    const char* operation = "AudioEngine::preloadBackgroundMusic";
    // The device has to be open before loading, because the mixer decodes for its output format.
    const std::string path = resolve(file, operation);
    if (!path.empty() && ensureOpen())
        musicFor(path, operation);
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    const char* operation = "AudioEngine::playBackgroundMusic";
    // The old track would be the wrong one, so it stops even when the new one fails.
    stopBackgroundMusic(false);
    const std::string path = resolve(file, operation);
    if (path.empty() || !ensureOpen())
        return;
    Mix_Music* music = musicFor(path, operation);
    if (!music)
        return;
    if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
        logError(kLogTag, "%s: cannot play '%s': %s", operation, file.c_str(), Mix_GetError());
        return;
    }
    // Set only after playback has started. It therefore implies an open device, and the other
    // music calls rely on it as their guard. It stays set when a track runs out by itself, which
    // lets rewindBackgroundMusic() start it again.
    currentMusic_ = music;
    musicLoops_ = loop;
    Trace::emit("music", {{"file", file}});
}

// Without releaseData the track stays in music_, so playing it again needs no reload. With it, the
// cache entry goes along with the data, or musicFor() would hand out a freed pointer. When no
// track is current, nothing is released.
void SdlAudioEngine::stopBackgroundMusic(bool releaseData) {
    if (!currentMusic_)
        return;
    Mix_HaltMusic();
    if (releaseData) {
        for (auto it = music_.begin(); it != music_.end(); ++it) {
            if (it->second == currentMusic_) {
                music_.erase(it);
                break;
            }
        }
        Mix_FreeMusic(currentMusic_);
    }
    currentMusic_ = nullptr;
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (currentMusic_)
        Mix_PauseMusic();
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (currentMusic_)
        Mix_ResumeMusic();
}

void SdlAudioEngine::rewindBackgroundMusic() {
    if (!currentMusic_)
        return;
    // Seeking fails once a track has ended and for formats that cannot seek.
    if (Mix_PlayingMusic() && Mix_SetMusicPosition(0.0) == 0)
        return;
    // Starting over needs the loop setting of the original play, which musicLoops_ keeps for this.
    if (Mix_PlayMusic(currentMusic_, musicLoops_ ? -1 : 0) != 0)
        logError(kLogTag, "%s: %s", "AudioEngine::rewindBackgroundMusic", Mix_GetError());
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
    // The mixer counts a paused track as playing, so the pause is tested separately.
    return currentMusic_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (device_.isOpen())
        Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Returns the id that the stop, pause and resume calls take, or 0 when nothing was started.
unsigned int SdlAudioEngine::playEffect(const std::string& file, bool loop) {
    const char* operation = "AudioEngine::playEffect";
    const std::string path = resolve(file, operation);
    if (path.empty() || !ensureOpen())
        return 0;
    Mix_Chunk* chunk = chunkFor(path, operation);
    if (!chunk)
        return 0;
    const unsigned int id = channels_.play(chunk, loop);
    if (id != 0)
        Trace::emit("effect", {{"file", file}});
    return id;
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    channels_.stop(id);
}

void SdlAudioEngine::pauseEffect(unsigned int id) {
    channels_.pause(id);
}

void SdlAudioEngine::resumeEffect(unsigned int id) {
    channels_.resume(id);
}

void SdlAudioEngine::pauseAllEffects() {
    channels_.pauseAll();
}

void SdlAudioEngine::resumeAllEffects() {
    channels_.resumeAll();
}

void SdlAudioEngine::stopAllEffects() {
    channels_.stopAll();
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    channels_.setVolume(mixerVolume(effectsVolume_));
}

void SdlAudioEngine::preloadEffect(const std::string& file) {
    const char* operation = "AudioEngine::preloadEffect";
    const std::string path = resolve(file, operation);
    if (!path.empty() && ensureOpen())
        chunkFor(path, operation);
}

void SdlAudioEngine::unloadEffect(const std::string& file) {
    const auto found = chunks_.find(FileUtils::getInstance().fullPathForFilename(file));
    if (found == chunks_.end())
        return;
    // Plays of this chunk must end before it is freed, as the mixer reads its samples while they
    // sound.
    channels_.stopPlaysOf(found->second);
    Mix_FreeChunk(found->second);
    chunks_.erase(found);
}

void SdlAudioEngine::end() {
    if (device_.isOpen()) {
        // Playback stops before the data is freed, and the data is freed before the mixer closes.
        channels_.detach();
        Mix_HaltMusic();
        currentMusic_ = nullptr;
        for (const auto& entry : chunks_)
            Mix_FreeChunk(entry.second);
        chunks_.clear();
        for (const auto& entry : music_)
            Mix_FreeMusic(entry.second);
        music_.clear();
    }
    // Called even when the device is not open, since close() also clears an earlier failure and so
    // lets the next use try again.
    device_.close();
}

}  // namespace engine
