#pragma once

#include <memory>
#include <string>

namespace engine {

// Background music and sound effects. File names resolve through FileUtils; a
// file that cannot be found or decoded logs a line and plays nothing. Volumes
// are 0..1 (values outside are clamped). Use it from the main thread only.
class AudioEngine {
  public:
    // The engine the game plays through; the SDL one unless another was installed.
    static AudioEngine& getInstance();
    // Replaces the process-wide engine (the old one is destroyed); null brings the
    // default back on the next getInstance().
    static void setInstance(std::unique_ptr<AudioEngine> engine);

    virtual ~AudioEngine() = default;

    // --- background music: one track at a time ---
    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    // `releaseData` also frees the loaded track.
    virtual void stopBackgroundMusic(bool releaseData = false) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void rewindBackgroundMusic() = 0;
    // False while paused.
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    // --- effects: any number at once ---
    // A distinct non-zero id per play, 0 when nothing plays. An id whose effect has
    // finished or been stopped no longer controls anything.
    virtual unsigned int playEffect(const std::string& file, bool loop = false) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void pauseEffect(unsigned int id) = 0;
    virtual void resumeEffect(unsigned int id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    virtual float getEffectsVolume() const = 0;
    // Applies to the effects playing now and to later ones.
    virtual void setEffectsVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    // Stops the plays of that file before freeing it.
    virtual void unloadEffect(const std::string& file) = 0;

    // Stops everything and frees all sounds and the device; later calls start over.
    virtual void end() = 0;

  protected:
    // Into 0..1; NaN counts as silence.
    static float clampVolume(float volume);
};

}  // namespace engine
