#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"

namespace engine {

// One command a RecordingAudioEngine was given.
struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        RewindMusic,
        SetMusicVolume,
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        SetEffectsVolume,
        PreloadEffect,
        UnloadEffect,
        End,
    };

    Kind kind;
    std::string file;     // as the caller named it
    bool loop = false;    // PlayMusic, PlayEffect; releaseData for StopMusic
    unsigned int id = 0;  // returned by PlayEffect, acted on by the effect commands
    float volume = 0.0f;  // as asked, before clamping
};

// Plays nothing: it records every command in order and keeps the state a real
// engine would report, for tests of the code that makes the sounds. Queries are
// not recorded. No time passes in it, so effects sound until they are stopped.
// It emits the same trace events as a real engine.
class RecordingAudioEngine : public AudioEngine {
  public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic(bool releaseData) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void rewindBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return musicStarted_ && !musicPaused_; }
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

    // When set, files FileUtils cannot find fail as they would in a real engine
    // (id 0, no music, a log line). Off by default: any name is accepted.
    void setMissingFilesFail(bool fail) { missingFilesFail_ = fail; }

    const std::vector<AudioCall>& calls() const { return calls_; }
    // Forgets the calls; the playing state stays.
    void clear() { calls_.clear(); }
    // The files of the effects started since the last clear(), in order.
    std::vector<std::string> playedEffectFiles() const;
    // "" when no effect has started since the last clear().
    std::string lastEffectFile() const;

    // The started track, paused or not; "" when none.
    const std::string& currentMusicFile() const { return musicFile_; }
    bool isBackgroundMusicPaused() const { return musicStarted_ && musicPaused_; }
    bool isBackgroundMusicLooping() const { return musicStarted_ && musicLoops_; }
    // Started and not stopped; paused effects count.
    bool isEffectPlaying(unsigned int id) const { return effects_.count(id) != 0; }
    bool isEffectPaused(unsigned int id) const;
    int playingEffectCount() const { return static_cast<int>(effects_.size()); }

  private:
    struct Effect {
        std::string file;
        bool paused = false;
    };

    void record(AudioCall::Kind kind, const std::string& file = {}, bool loop = false,
                unsigned int id = 0, float volume = 0.0f);
    bool accepts(const std::string& file, const char* operation) const;

    std::vector<AudioCall> calls_;
    std::map<unsigned int, Effect> effects_;
    unsigned int lastId_ = 0;
    std::string musicFile_;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
    bool musicLoops_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool missingFilesFail_ = false;
};

}  // namespace engine
