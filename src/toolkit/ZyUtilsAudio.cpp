/*
 * Plays background music and keyed sound effects through the audio engine while honouring two
 * saved mute settings. The static fields hold the state between calls: the current track, whether
 * it is wanted, its volume, and two lists that pair effect keys with files. Muting works in one of
 * two ways, chosen by s_volume0Mute: sound keeps running at volume 0, or it is paused. An effect
 * has to be added before it can be played by key or index.
 */
#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "toolkit/ZyUtils.h"

namespace {

engine::AudioEngine& audio() {
    return engine::AudioEngine::getInstance();
}

// -1 means the setting has not been read yet.
bool readMuteSetting(int& cached, const char* key) {
    // The store is read on the first call, and later calls use the cached value. A key that was
    // never saved yields 0, so sound starts unmuted.
    if (cached == -1)
        cached = engine::UserDefault::getInstance().getIntegerForKey(key, 0);
    return cached == 1;
}

void writeMuteSetting(int& cached, const char* key, bool mute) {
    // The cache is updated together with the store, because readMuteSetting does not go back to
    // the store once the cache holds 0 or 1.
    cached = mute ? 1 : 0;
    ZyUtils::saveIntegerForKey(key, cached);
}

}  // namespace

bool ZyUtils::s_volume0Mute = true;
int ZyUtils::s_bgMusicMute = -1;
// Stays true while the track is muted or paused; it records that music is wanted, and
// stopBackgroundMusic clears it.
bool ZyUtils::s_bgMusicIsPlaying = false;
// True when the engine has no paused copy of the current track to resume, so unmuting in pause
// mode must start it from the beginning.
bool ZyUtils::s_bgMusicChanged = true;
float ZyUtils::s_bgMusicVolume = 1.0f;
std::string ZyUtils::s_currentBGMusic;
int ZyUtils::s_effectMute = -1;
// Parallel to s_effectVector: entry i here is the key of file i there, so both must grow and be
// cleared together.
std::vector<std::string> ZyUtils::s_effectKeyVector;
std::vector<std::string> ZyUtils::s_effectVector;

bool ZyUtils::getIsBGMusicMute() {
    return readMuteSetting(s_bgMusicMute, kBGMusicMuteKey);
}

void ZyUtils::setIsBGMusicMute(bool mute) {
    if (mute == getIsBGMusicMute())
        return;
    writeMuteSetting(s_bgMusicMute, kBGMusicMuteKey, mute);
    if (!s_bgMusicIsPlaying)
        return;
    if (mute) {
        if (s_volume0Mute)
            audio().setBackgroundMusicVolume(0);
        else
            audio().pauseBackgroundMusic();
        // The engine now holds this track, silent or paused. If playBackgroundMusic names another
        // one during the mute, the flag turns true again and unmuting plays the new track instead
        // of resuming the old one.
        s_bgMusicChanged = false;
    } else if (s_volume0Mute) {
        audio().setBackgroundMusicVolume(s_bgMusicVolume);
    } else if (s_bgMusicChanged) {
        audio().playBackgroundMusic(s_currentBGMusic, true);
    } else {
        audio().resumeBackgroundMusic();
    }
}

void ZyUtils::playBackgroundMusic(const std::string& file) {
    // The track is recorded before the mute check, so that a request made while muted can still be
    // honoured by setIsBGMusicMute(false).
    s_currentBGMusic = file;
    s_bgMusicChanged = true;
    s_bgMusicIsPlaying = true;
    if (getIsBGMusicMute()) {
        if (!s_volume0Mute)
            return;
        audio().setBackgroundMusicVolume(0);
    }
    audio().playBackgroundMusic(file, true);
}

void ZyUtils::stopBackgroundMusic() {
    if (s_bgMusicIsPlaying)
        audio().stopBackgroundMusic();
    s_bgMusicIsPlaying = false;
}

void ZyUtils::setBackgroundMusicVolume(float volume) {
    // Remembered even while muted, since unmuting in volume mode restores this value: after a call
    // with 0.4 during the mute, the music returns at 0.4.
    s_bgMusicVolume = volume;
    if (!(s_volume0Mute && getIsBGMusicMute()))
        audio().setBackgroundMusicVolume(volume);
}

float ZyUtils::getBackgroundMusicVolume() {
    return s_bgMusicVolume;
}

void ZyUtils::pauseMusic() {
    // The track is stopped rather than paused here, so a later unmute must play it anew;
    // resumeMusic likewise starts it from the beginning.
    s_bgMusicChanged = true;
    if (getIsBGMusicMute())
        return;
    if (s_bgMusicIsPlaying)
        audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

void ZyUtils::resumeMusic() {
    if (!getIsBGMusicMute() && s_bgMusicIsPlaying)
        audio().playBackgroundMusic(s_currentBGMusic, true);
}

void ZyUtils::pauseBackgroundMusic() {
    // Goes straight to the engine and leaves the flags alone, unlike pauseMusic.
    audio().pauseBackgroundMusic();
}

void ZyUtils::resumeBackgroundMusic() {
    audio().resumeBackgroundMusic();
}

void ZyUtils::setVolume0ToMute(bool volume0) {
    s_volume0Mute = volume0;
}

bool ZyUtils::getVolume0ToMute() {
    return s_volume0Mute;
}

bool ZyUtils::getIsEffectMute() {
    return readMuteSetting(s_effectMute, kEffectMuteKey);
}

void ZyUtils::setIsEffectMute(bool mute) {
    if (mute == getIsEffectMute())
        return;
    writeMuteSetting(s_effectMute, kEffectMuteKey, mute);
    if (s_volume0Mute)
        audio().setEffectsVolume(mute ? 0.0f : 1.0f);
    else if (mute)
        audio().pauseAllEffects();
    else
        audio().resumeAllEffects();
}

void ZyUtils::addEffect(const std::string& key, const std::string& file) {
    s_effectKeyVector.push_back(key);
    s_effectVector.push_back(file);
    audio().preloadEffect(file);
}

void ZyUtils::addEffect(const std::string& file) {
    addEffect(effectKeyOf(file), file);
}

void ZyUtils::addEffectOnce(const std::string& file) {
    const std::string key = effectKeyOf(file);
    // Compares keys, not paths, so two files with the same base name in different folders count as
    // one effect.
    if (getEffectIndexByKey(key) < 0)
        addEffect(key, file);
}

int ZyUtils::getEffectIndexByKey(const std::string& key) {
    // With duplicate keys the first entry wins; a later one can be reached by index only.
    auto found = std::find(s_effectKeyVector.begin(), s_effectKeyVector.end(), key);
    return found == s_effectKeyVector.end() ? -1
                                            : static_cast<int>(found - s_effectKeyVector.begin());
}

std::string ZyUtils::effectKeyOf(const std::string& file) {
    const std::string name = getFileName(file);
    // "click.mp3" becomes "click". Without a dot, rfind gives npos and substr keeps the whole
    // name.
    return name.substr(0, name.rfind('.'));
}

unsigned int ZyUtils::playEffect(const std::string& key, bool loop) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? kNoEffect : playEffectByIndex(index, loop);
}

unsigned int ZyUtils::playEffectForce(const std::string& key, bool loop) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? kNoEffect : playEffectForceByIndex(index, loop);
}

unsigned int ZyUtils::playEffectByIndex(int index, bool loop) {
    if (getIsEffectMute()) {
        if (!s_volume0Mute)
            return kNoEffect;
        // In volume mode a muted effect still runs, silently, so the caller gets a usable id and
        // can hear a looping effect after unmuting.
        audio().setEffectsVolume(0);
    }
    return playEffectForceByIndex(index, loop);
}

unsigned int ZyUtils::playEffectForceByIndex(int index, bool loop) {
    if (index < 0 || index >= static_cast<int>(s_effectVector.size()))
        return kNoEffect;
    const unsigned int id = audio().playEffect(s_effectVector[index], loop);
    // The engine's 0 is turned into kNoEffect, so callers have a single value to test for failure.
    return id == 0 ? kNoEffect : id;
}

void ZyUtils::stopEffect(unsigned int id) {
    audio().stopEffect(id);
}

void ZyUtils::stopAllEffect() {
    audio().stopAllEffects();
}

void ZyUtils::releaseEffect(const std::string& file) {
    audio().unloadEffect(file);
}

void ZyUtils::clearEffect() {
    // Files are unloaded while the list still names them. Indices obtained earlier are void
    // afterwards.
    for (const std::string& file : s_effectVector)
        audio().unloadEffect(file);
    s_effectKeyVector.clear();
    s_effectVector.clear();
}

void ZyUtils::resetAudioState() {
    s_volume0Mute = true;
    // Back to -1, so the next query reads the stored setting again.
    s_bgMusicMute = -1;
    s_bgMusicIsPlaying = false;
    s_bgMusicChanged = true;
    s_bgMusicVolume = 1.0f;
    s_currentBGMusic.clear();
    s_effectMute = -1;
    s_effectKeyVector.clear();
    s_effectVector.clear();
}
