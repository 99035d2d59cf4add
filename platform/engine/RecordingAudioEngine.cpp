/*
 * Models an audio device without sound: commands are appended to calls_ and, beside that log,
 * update a small picture of the current track and the live effects. Most commands log first and
 * change state afterwards, but playEffect() logs last because its entry carries the id it has just
 * chosen. The log and the state are independent, so clearing the calls leaves the music and
 * effects as they were, and the list of played effects is rebuilt from the log alone.
 */
#include "engine/RecordingAudioEngine.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace engine {

void RecordingAudioEngine::record(AudioCall::Kind kind, const std::string& file, bool loop,
                                  unsigned int id, float volume) {
    calls_.push_back(AudioCall{kind, file, loop, id, volume});
}

// The file system is asked only when missing files are set to fail; otherwise each name passes
// without a lookup. The operation name serves the log line alone.
bool RecordingAudioEngine::accepts(const std::string& file, const char* operation) const {
    if (!missingFilesFail_ || FileUtils::getInstance().isFileExist(file))
        return true;
    logError(kLogTag, "%s: no such file '%s'", operation, file.c_str());
    return false;
}

void RecordingAudioEngine::preloadBackgroundMusic(const std::string& file) {
    record(AudioCall::Kind::PreloadMusic, file);
    // The result is dropped because a preload has no state to change; the check matters for its
    // log line.
    accepts(file, "AudioEngine::preloadBackgroundMusic");
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record(AudioCall::Kind::PlayMusic, file, loop);
    // The old track is forgotten before the check, so a play that fails leaves no music rather
    // than the previous track.
    musicFile_.clear();
    musicStarted_ = false;
    musicPaused_ = false;
    if (!accepts(file, "AudioEngine::playBackgroundMusic"))
        return;
    musicFile_ = file;
    musicStarted_ = true;
    musicLoops_ = loop;
    Trace::emit("music", {{"file", file}});
}

void RecordingAudioEngine::stopBackgroundMusic(bool releaseData) {
    // The call has no flag of its own for releaseData, so it travels in the loop field.
    record(AudioCall::Kind::StopMusic, {}, releaseData);
    musicFile_.clear();
    musicStarted_ = false;
    musicPaused_ = false;
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    record(AudioCall::Kind::PauseMusic);
    // Pausing with no track started leaves the flag false, so a track started later is not born
    // paused.
    musicPaused_ = musicStarted_;
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    record(AudioCall::Kind::ResumeMusic);
    musicPaused_ = false;
}

void RecordingAudioEngine::rewindBackgroundMusic() {
    record(AudioCall::Kind::RewindMusic);
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    // The log keeps the volume as asked, while the getter reports the clamped one.
    record(AudioCall::Kind::SetMusicVolume, {}, false, 0, volume);
    musicVolume_ = clampVolume(volume);
}

unsigned int RecordingAudioEngine::playEffect(const std::string& file, bool loop) {
    if (!accepts(file, "AudioEngine::playEffect")) {
        // A refused effect is still logged, with id 0, which is how playedEffectFiles() tells it
        // from a started one.
        record(AudioCall::Kind::PlayEffect, file, loop, 0);
        return 0;
    }
    // Id 0 means failure, so when the counter wraps past the largest unsigned value it skips 0 and
    // goes on from 1.
    if (++lastId_ == 0)
        ++lastId_;
    effects_[lastId_] = Effect{file, false};
    record(AudioCall::Kind::PlayEffect, file, loop, lastId_);
    Trace::emit("effect", {{"file", file}});
    return lastId_;
}

void RecordingAudioEngine::stopEffect(unsigned int id) {
    record(AudioCall::Kind::StopEffect, {}, false, id);
    effects_.erase(id);
}

void RecordingAudioEngine::pauseEffect(unsigned int id) {
    record(AudioCall::Kind::PauseEffect, {}, false, id);
    // An unknown or stopped id is logged but changes nothing; indexing the map instead would
    // create an effect that was never played.
    if (const auto found = effects_.find(id); found != effects_.end())
        found->second.paused = true;
}

void RecordingAudioEngine::resumeEffect(unsigned int id) {
    record(AudioCall::Kind::ResumeEffect, {}, false, id);
    if (const auto found = effects_.find(id); found != effects_.end())
        found->second.paused = false;
}

void RecordingAudioEngine::pauseAllEffects() {
    record(AudioCall::Kind::PauseAllEffects);
    // Only effects alive now are marked; one started afterwards begins unpaused.
    for (auto& entry : effects_)
        entry.second.paused = true;
}

void RecordingAudioEngine::resumeAllEffects() {
    record(AudioCall::Kind::ResumeAllEffects);
    for (auto& entry : effects_)
        entry.second.paused = false;
}

void RecordingAudioEngine::stopAllEffects() {
    record(AudioCall::Kind::StopAllEffects);
    effects_.clear();
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    record(AudioCall::Kind::SetEffectsVolume, {}, false, 0, volume);
    effectsVolume_ = clampVolume(volume);
}

void RecordingAudioEngine::preloadEffect(const std::string& file) {
    record(AudioCall::Kind::PreloadEffect, file);
    accepts(file, "AudioEngine::preloadEffect");
}

void RecordingAudioEngine::unloadEffect(const std::string& file) {
    record(AudioCall::Kind::UnloadEffect, file);
    // Unloading a file also ends each effect playing it. erase() returns the next iterator, since
    // the erased one is no longer valid.
    for (auto it = effects_.begin(); it != effects_.end();) {
        if (it->second.file == file)
            it = effects_.erase(it);
        else
            ++it;
    }
}

void RecordingAudioEngine::end() {
    // The log, the volumes and the id counter survive the end, so ids handed out afterwards do not
    // restart from 1.
    record(AudioCall::Kind::End);
    effects_.clear();
    musicFile_.clear();
    musicStarted_ = false;
    musicPaused_ = false;
}

std::vector<std::string> RecordingAudioEngine::playedEffectFiles() const {
    std::vector<std::string> files;
    for (const AudioCall& call : calls_) {
        if (call.kind == AudioCall::Kind::PlayEffect && call.id != 0)
            files.push_back(call.file);
    }
    return files;
}

std::string RecordingAudioEngine::lastEffectFile() const {
    const std::vector<std::string> files = playedEffectFiles();
    return files.empty() ? std::string() : files.back();
}

bool RecordingAudioEngine::isEffectPaused(unsigned int id) const {
    const auto found = effects_.find(id);
    return found != effects_.end() && found->second.paused;
}

}  // namespace engine
