/*
 * Wraps another audio engine and changes only the volumes on their way through; playback calls are
 * passed on as they are. The volume the game asks for is stored here and a scaled one goes to the
 * output, so the two must be updated together.
 */
#include "MixedAudio.h"

namespace desktop {

MixedAudio::MixedAudio(std::unique_ptr<engine::AudioEngine> output, bool muted)
    : output_(std::move(output)), muted_(muted) {
    // Applied at once, so the shares and muting hold even if the game never sets a volume. The
    // output must not be null.
    output_->setBackgroundMusicVolume(share(musicVolume_, kMusicShare));
    output_->setEffectsVolume(share(effectsVolume_, kEffectsShare));
}

void MixedAudio::preloadBackgroundMusic(const std::string& file) {
    output_->preloadBackgroundMusic(file);
}

void MixedAudio::playBackgroundMusic(const std::string& file, bool loop) {
    output_->playBackgroundMusic(file, loop);
}

void MixedAudio::stopBackgroundMusic(bool releaseData) {
    output_->stopBackgroundMusic(releaseData);
}

void MixedAudio::pauseBackgroundMusic() {
    output_->pauseBackgroundMusic();
}

void MixedAudio::resumeBackgroundMusic() {
    output_->resumeBackgroundMusic();
}

void MixedAudio::rewindBackgroundMusic() {
    output_->rewindBackgroundMusic();
}

bool MixedAudio::isBackgroundMusicPlaying() const {
    return output_->isBackgroundMusicPlaying();
}

void MixedAudio::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // A volume of 0.8 reaches the output as 0.8 * 0.45 = 0.36, while the getter still answers 0.8.
    output_->setBackgroundMusicVolume(share(musicVolume_, kMusicShare));
}

unsigned int MixedAudio::playEffect(const std::string& file, bool loop) {
    // The id is the output's own, which is why the calls that take one can hand it back unchanged.
    return output_->playEffect(file, loop);
}

void MixedAudio::stopEffect(unsigned int id) {
    output_->stopEffect(id);
}

void MixedAudio::pauseEffect(unsigned int id) {
    output_->pauseEffect(id);
}

void MixedAudio::resumeEffect(unsigned int id) {
    output_->resumeEffect(id);
}

void MixedAudio::pauseAllEffects() {
    output_->pauseAllEffects();
}

void MixedAudio::resumeAllEffects() {
    output_->resumeAllEffects();
}

void MixedAudio::stopAllEffects() {
    output_->stopAllEffects();
}

void MixedAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    output_->setEffectsVolume(share(effectsVolume_, kEffectsShare));
}

void MixedAudio::preloadEffect(const std::string& file) {
    output_->preloadEffect(file);
}

void MixedAudio::unloadEffect(const std::string& file) {
    output_->unloadEffect(file);
}

void MixedAudio::end() {
    output_->end();
}

}  // namespace desktop
