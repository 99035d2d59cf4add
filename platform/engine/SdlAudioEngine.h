#pragma once

#include <string>
#include <unordered_map>

#include "engine/AudioEngine.h"
#include "engine/MixerChannels.h"
#include "engine/SdlAudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// Plays through SDL_mixer. The device opens on first use (falling back to SDL's
// dummy driver without audio hardware). Decoded effects are cached by full path
// until unloaded; loaded music stays cached until released or end().
class SdlAudioEngine : public AudioEngine {
  public:
    SdlAudioEngine() = default;
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    void setBackgroundMusicVolume(float volume) override;

    unsigned int playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned int id) override;
    void pauseEffect(unsigned int id) override;
    void resumeEffect(unsigned int id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;

    void end() override;

    // Effects sounding now, paused ones included.
    int playingEffectCount() const { return channels_.playingCount(); }

  private:
    bool ensureOpen();
    // The full path of `file`; "" with a log line naming it when there is none.
    static std::string resolve(const std::string& file, const char* operation);
    // Cached or loaded now; null with a log line when it cannot be decoded.
    Mix_Chunk* chunkFor(const std::string& path, const char* operation);
    _Mix_Music* musicFor(const std::string& path, const char* operation);

    SdlAudioDevice device_;
    MixerChannels channels_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, _Mix_Music*> music_;
    _Mix_Music* currentMusic_ = nullptr;
    bool musicLoops_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
