#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skeletal {

class Animation;
class Skeleton;
class SkeletonData;
struct Event;

enum class AnimationEventType {
    Start,     // the animation became its track's current one
    End,       // it stopped being current: replaced or cleared (it may still fade out)
    Complete,  // it reached its end; a looping one at every loop end
    Event,     // the playhead passed an event key
};

struct AnimationStateEvent {
    AnimationEventType type = AnimationEventType::Start;
    int trackIndex = 0;
    const Animation* animation = nullptr;
    const Event* event = nullptr;  // for Event
    int loopCount = 0;             // for Complete: how many times it has completed
};

// Plays animations on numbered tracks, later tracks over earlier ones. A new
// animation on a track crossfades from the previous one over the mix duration
// set for the pair. Listeners are told after the call that caused the event
// (update, setAnimation, addAnimation, clearTrack) has done its work.
class AnimationState {
  public:
    using Listener = std::function<void(const AnimationStateEvent&)>;

    // `data` must not be null; it is retained.
    explicit AnimationState(SkeletonData* data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Seconds of crossfade for pairs without their own.
    void setDefaultMix(float duration) { defaultMix_ = duration; }
    float getDefaultMix() const { return defaultMix_; }
    // False with a log line when either animation does not exist.
    bool setMix(const std::string& from, const std::string& to, float duration);
    float getMix(const Animation* from, const Animation* to) const;

    // Multiplies the time update() advances by; 0 pauses.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Replaces whatever the track plays or has queued. False with a log line
    // when there is no such animation or the track number is unusable.
    bool setAnimation(int trackIndex, const std::string& name, bool loop);
    // Plays after the track's last animation: `delay` seconds after that one
    // starts, or, for delay <= 0, when it ends (less the mix duration, plus the
    // delay). On an empty track it starts after `delay`.
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int trackIndex);
    void clearTracks();

    // Null when the track plays nothing.
    const Animation* getCurrent(int trackIndex) const;
    // Seconds the track's current animation has played, loops included.
    float getTrackTime(int trackIndex) const;
    // False when the track plays nothing.
    bool isLooping(int trackIndex) const;

    void setListener(Listener listener) { listener_ = std::move(listener); }

    void update(float dt);
    // Poses the skeleton's local values; call Skeleton::updateWorldTransform after.
    void apply(Skeleton& skeleton) const;

  private:
    struct Entry;
    struct Track {
        std::unique_ptr<Entry> current;
        std::deque<std::unique_ptr<Entry>> queue;
    };

    const Animation* findAnimation(const std::string& name, const char* operation) const;
    Track* trackAt(int trackIndex, const char* operation);
    std::unique_ptr<Entry> makeEntry(const Animation* animation, bool loop,
                                     const Animation* previous) const;
    void setCurrent(int trackIndex, Track& track, std::unique_ptr<Entry> entry);
    // Makes the first queued entry current, `elapsed` seconds into it.
    void startQueued(int trackIndex, Track& track, float elapsed);
    void fireTimedEvents(int trackIndex, Entry& entry);
    void queueEvent(AnimationEventType type, int trackIndex, const Animation* animation,
                    const Event* event = nullptr, int loopCount = 0);
    void dispatchEvents();
    static void advanceMix(Entry& entry, float dt);
    static void applyEntry(const Entry& entry, Skeleton& skeleton);

    SkeletonData* data_;
    std::vector<Track> tracks_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    float defaultMix_ = 0;
    float timeScale_ = 1;
    Listener listener_;
    std::vector<AnimationStateEvent> pending_;
    bool dispatching_ = false;
};

}  // namespace skeletal
