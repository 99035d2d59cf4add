/*
 * Starts, delays and cuts off sound effects by table key. A play looks up the row, loads the key's
 * files if needed, picks one and records name and timing in the key's ConParam; the effect starts
 * at once or is left to tick, which counts delays and play times down. The state in ConParam is
 * what links play, stop and tick: an idle entry is passed over. The same params_ map also records
 * which keys are loaded, so clearing it makes the next play load again.
 */
#include "audio/MqAudioControllerT.h"

#include "audio/ConfigDataTemplate.h"
#include "audio/SoundTemplate.h"
#include "engine/Director.h"
#include "engine/Handler.h"
#include "engine/Log.h"
#include "engine/Random48.h"
#include "engine/Scheduler.h"
#include "engine/Timing.h"
#include "engine/Trace.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr const char* kOrderMode = "Order";
constexpr const char* kNoRepetitionRandomMode = "NoRepetitionRandom";

void logMissing(const char* operation, const std::string& key) {
    engine::logDebug(engine::kLogTag, "%s: %s", operation, ("no sound for " + key).c_str());
}

void traceMissing(const std::string& key) {
    engine::Trace::emit("sound", {{"key", key}, {"missing", 1}});
    logMissing("MqAudioControllerT::play", key);
}

}  // namespace

template <typename T>
MqAudioControllerT<T>::~MqAudioControllerT() {
    // Going idle first ends all pending countdowns before the maps are emptied.
    for (auto& entry : params_)
        entry.second->state = ConParam::kIdle;
    ZyUtils::stopAllEffect();
    params_.clear();
    fileRefs_.clear();
    lastIndex_.clear();
    ZyUtils::clearEffect();
    unscheduleTick();
}

template <typename T>
void MqAudioControllerT<T>::reset() {
    // A controller that never played leaves the audio engine alone.
    if (!params_.empty())
        stopAll();
    // With the entries gone, preloadOne loads a key anew on its next play, and without remembered
    // indexes an "Order" row begins at its first file again.
    params_.clear();
    lastIndex_.clear();
    if (!fileRefs_.empty())
        ZyUtils::clearEffect();
    fileRefs_.clear();
    unscheduleTick();
}

template <typename T>
unsigned int MqAudioControllerT<T>::play(const std::string& key) {
    const T* row = ConfigDataTemplate<T>::Tem(key);
    if (!row) {
        traceMissing(key);
        return kNoEffect;
    }
    // The row's timing goes over by value, so the other overload doesn't depend on this pointer
    // while it queries the table again.
    return play(key, row->playTime, row->delay, row->loop);
}

template <typename T>
unsigned int MqAudioControllerT<T>::play(const std::string& key, float playTime, float delay,
                                         bool loop) {
    // One repeating tick serves all keys, and the flag keeps later plays from scheduling a second
    // one. This comes before the key check, so even an unknown key starts the tick.
    if (!tickScheduled_) {
        engine::Director::getInstance().getScheduler()->scheduleSelector(
            engine::Handler<void(float)>(this, &MqAudioControllerT::tick), this, kTickInterval,
            engine::kRepeatForever, 0.0f, false);
        tickScheduled_ = true;
    }
    // Checked here as well because callers may reach this overload directly, without the lookup of
    // the shorter one.
    if (!ConfigDataTemplate<T>::Tem(key)) {
        traceMissing(key);
        return kNoEffect;
    }
    engine::Trace::emit("sound", {{"key", key}});
    preloadOne(key);
    const std::string file = getSoundFilePath(key);
    engine::random48().seedFromClock(static_cast<long>(ZyUtils::millisecond()));

    // preloadOne has made this entry, since the row is known to exist. Without that call,
    // operator[] would insert a null pointer for a new key and the dereference would fail.
    ConParam& param = *params_[key];
    // A delay wins over a play time: with delay 0.25 and playTime 2 the entry waits first, and
    // tick turns it into a timed one when the effect starts.
    param.state = delay > 0      ? ConParam::kWaiting
                  : playTime > 0 ? ConParam::kTimed
                                 : ConParam::kStartNow;
    param.effectName = ZyUtils::effectKeyOf(file);
    param.playTime = playTime;
    param.delay = delay;
    param.loop = loop;
    if (param.state == ConParam::kStartNow) {
        startEffect(param);
        // Without a play time there is nothing to count down, so the entry goes idle although the
        // effect may still sound; isPlaying then answers false.
        param.state = ConParam::kIdle;
    } else if (param.state == ConParam::kTimed) {
        startEffect(param);
    }
    return param.effectId;
}

template <typename T>
void MqAudioControllerT<T>::stop(const std::string& key) {
    const auto found = params_.find(key);
    if (found == params_.end())
        return;
    // Idle makes tick neither start nor stop this key later. The entry itself stays, so the next
    // play need not load the files again.
    found->second->state = ConParam::kIdle;
    ZyUtils::stopEffect(found->second->effectId);
}

template <typename T>
void MqAudioControllerT<T>::stopAll() {
    for (auto& entry : params_)
        entry.second->state = ConParam::kIdle;
    ZyUtils::stopAllEffect();
}

template <typename T>
bool MqAudioControllerT<T>::isPlaying(const std::string& key) const {
    const auto found = params_.find(key);
    return found != params_.end() && found->second->state == ConParam::kTimed;
}

template <typename T>
void MqAudioControllerT<T>::preload(const std::string& prefix) {
    // A copy: preloading queries the table, which refills the shared list.
    const std::vector<T> rows = ConfigDataTemplate<T>::Lis(prefix);
    for (const T& row : rows)
        preloadOne(row.name);
}

template <typename T>
void MqAudioControllerT<T>::preloadOne(const std::string& key) {
    // An existing entry means the files are loaded and counted; going on would count them twice
    // and overwrite the state of a running play.
    if (params_.count(key))
        return;
    const T* row = ConfigDataTemplate<T>::Tem(key);
    if (!row) {
        engine::logDebug(engine::kLogTag, "%s: %s %s", "MqAudioControllerT::preloadOne", "no sound",
                         key.c_str());
        return;
    }
    // Made before the files are looked at, so a row without files gets its entry too, which play
    // relies on.
    params_[key] = std::make_unique<ConParam>();
    std::vector<std::string> files;
    split(row->files, ":", files);
    for (const std::string& file : files) {
        // An empty row or piece names no file.
        if (file.empty())
            continue;
        // A file shared by several keys, or named twice in one row, is registered once but counted
        // for each mention: "a.mp3:a.mp3" leaves a count of 2.
        if (!fileRefs_.count(file))
            ZyUtils::addEffect(file);
        ++fileRefs_[file];
    }
}

template <typename T>
std::string MqAudioControllerT<T>::getSoundFilePath(const std::string& key) {
    const T* row = ConfigDataTemplate<T>::Tem(key);
    if (!row)
        return "";
    std::vector<std::string> files;
    split(row->files, ":", files);
    const int count = static_cast<int>(files.size());
    // split gives at least one piece even for empty text, so count is never zero here. The draw is
    // made in every mode: "Order" discards it, and "NoRepetitionRandom" keeps it only when no
    // index is remembered for the key.
    int index = engine::random48().nextInt() % count;

    const auto last = lastIndex_.find(key);
    if (row->playMode == kOrderMode) {
        // Three files are played as 0, 1, 2, 0, beginning with the first for a key without a
        // remembered index.
        index = last == lastIndex_.end() ? 0 : last->second + 1;
        if (index >= count)
            index = 0;
        lastIndex_[key] = index;
    } else if (row->playMode == kNoRepetitionRandomMode) {
        if (last != lastIndex_.end()) {
            // Drawn among the others, then shifted past the remembered one.
            const int other = count >= 2 ? engine::random48().nextInt() % (count - 1) : 0;
            // With 4 files and index 2 remembered, draws of 0, 1 and 2 give 0, 1 and 3, so 2 can't
            // come twice running. A single file has no others to draw from; the count test avoids
            // a modulo by zero and index 0 repeats.
            index = count >= 2 && other >= last->second ? other + 1 : other;
        }
        lastIndex_[key] = index;
    }
    return files[index];
}

template <typename T>
void MqAudioControllerT<T>::split(const std::string& text, const std::string& separator,
                                  std::vector<std::string>& out) {
    // An empty separator would be found at start again and again without moving on, and the loop
    // would never end.
    if (separator.empty()) {
        out.push_back(text);
        return;
    }
    std::string::size_type start = 0;
    for (std::string::size_type at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator, or the whole text if there was none: "a::b" gives "a", ""
    // and "b".
    out.push_back(text.substr(start));
}

template <typename T>
void MqAudioControllerT<T>::tick(float dt) {
    for (auto& entry : params_) {
        ConParam& param = *entry.second;
        if (param.state == ConParam::kWaiting) {
            // Times move in whole ticks: with a dt of 0.1, a delay of 0.25 goes to 0.15, 0.05 and
            // -0.05, and the effect starts on the third tick.
            param.delay -= dt;
            if (param.delay <= 0) {
                startEffect(param);
                // The play time begins to count on the following tick, because the timed branch
                // below isn't entered for this entry in the same pass.
                param.state = param.playTime <= 0 ? ConParam::kIdle : ConParam::kTimed;
            }
        } else if (param.state == ConParam::kTimed) {
            param.playTime -= dt;
            if (param.playTime < 0) {
                ZyUtils::stopEffect(param.effectId);
                param.state = ConParam::kIdle;
            }
        }
    }
}

template <typename T>
void MqAudioControllerT<T>::startEffect(ConParam& param) {
    param.effectId = ZyUtils::playEffect(param.effectName, param.loop);
}

template <typename T>
void MqAudioControllerT<T>::unscheduleTick() {
    if (!tickScheduled_)
        return;
    // Names the same method and target as the scheduling in play, so that the scheduler can find
    // the entry.
    engine::Director::getInstance().getScheduler()->unscheduleSelector(
        engine::Handler<void(float)>(this, &MqAudioControllerT::tick), this);
    // Lets the next play schedule the tick again after a reset.
    tickScheduled_ = false;
}

// The member bodies live in this source file, so each row type needs its own instantiation here; a
// further type would otherwise fail to link.
template class MqAudioControllerT<SoundTemplate>;
