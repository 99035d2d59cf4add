#pragma once

#include <memory>

#include "engine/AudioEngine.h"

namespace desktop {

// The game's sound as the desktop mixes it: music and effects each keep a share
// of the output, so a voice over full music stays below full scale instead of
// clipping, and a muted run plays everything at volume 0. The game reads back
// the volumes it set.
class MixedAudio : public engine::AudioEngine {
  public:
    static constexpr float kMusicShare = 0.45f;
    static constexpr float kEffectsShare = 0.55f;

    MixedAudio(std::unique_ptr<engine::AudioEngine> output, bool muted);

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

    engine::AudioEngine& output() { return *output_; }

  private:
    float share(float volume, float part) const { return muted_ ? 0 : volume * part; }

    std::unique_ptr<engine::AudioEngine> output_;
    bool muted_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace desktop
