/*
 * Keeps one playing entry and a queue of followers for each numbered track, and turns them into a
 * pose and a stream of events. update() moves time on, starts queued entries that have come due
 * and gathers events; apply() only reads that state and poses the skeleton. An entry being
 * crossfaded out hangs from its successor's `from`, which becomes a chain when crossfades overlap.
 * Events wait in one pending list and reach the listener through dispatchEvents(), after the
 * caller has finished with its track, because a listener may call back in and make the track
 * vector grow.
 */
#include "skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "skeletal/Angles.h"
#include "skeletal/Animation.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SkeletonData.h"

namespace skeletal {

namespace {

// Track numbers index a vector; anything larger is a mistake, not a layer.
constexpr int kMaxTracks = 1024;
// A frame spanning more loop ends than this reports only the latest ones.
constexpr double kMaxReportedLoops = 100;

// The values a crossfade blends: bone local transforms and slot colours.
class PoseSnapshot {
  public:
    // Values are stored by position, so restore() and blendInto() need a skeleton whose bones and
    // slots have the same count and order as the one captured here.
    explicit PoseSnapshot(const Skeleton& skeleton) {
        for (const Bone& bone : skeleton.getBones())
            bones_.push_back(bone.local());
        for (const Slot& slot : skeleton.getSlots())
            colors_.push_back(slot.getColor());
    }

    void restore(Skeleton& skeleton) const {
        std::vector<Bone>& bones = skeleton.getBones();
        for (std::size_t i = 0; i < bones.size(); ++i)
            bones[i].local() = bones_[i];
        std::vector<Slot>& slots = skeleton.getSlots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i].setColor(colors_[i]);
    }

    // Moves the skeleton's pose from this one by `alpha` of the way towards it.
    void blendInto(Skeleton& skeleton, float alpha) const {
        auto mix = [alpha](float from, float to) { return from + (to - from) * alpha; };
        std::vector<Bone>& bones = skeleton.getBones();
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const BoneTransform& from = bones_[i];
            BoneTransform& to = bones[i].local();
            // A plain mix of 170 and -170 would pass through 0 at the halfway point, so the
            // difference goes through shortestTurn before it is scaled.
            to.rotation = from.rotation + shortestTurn(to.rotation - from.rotation) * alpha;
            to.x = mix(from.x, to.x);
            to.y = mix(from.y, to.y);
            to.scaleX = mix(from.scaleX, to.scaleX);
            to.scaleY = mix(from.scaleY, to.scaleY);
            to.shearX = mix(from.shearX, to.shearX);
            to.shearY = mix(from.shearY, to.shearY);
        }
        std::vector<Slot>& slots = skeleton.getSlots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const engine::Color4F& from = colors_[i];
            const engine::Color4F& to = slots[i].getColor();
            slots[i].setColor(
                {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
        }
    }

  private:
    std::vector<BoneTransform> bones_;
    std::vector<engine::Color4F> colors_;
};

// Casting a double beyond the int range is undefined, so the count stops at the largest int.
int loopCount(double loops) {
    return static_cast<int>(std::min(loops, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

// One run of an animation. It has a single owner at a time: the track's `current`, the track's
// queue, or the `from` of the entry that replaced it. Dropping an entry therefore also drops
// everything still fading out beneath it.
struct AnimationState::Entry {
    const Animation* animation = nullptr;
    bool loop = false;
    float delay = 0;      // queued: seconds after the previous entry starts
    float time = 0;       // seconds since it started
    float lastTime = -1;  // events up to here have fired; negative before any
    float mixDuration = 0;
    float mixTime = 0;
    std::unique_ptr<Entry> from;  // fading out under this one
};

AnimationState::AnimationState(SkeletonData* data) : data_(data) {
    // The raw Animation pointers in entries and in mixes_ come from this data, so it is held until
    // the state is destroyed.
    data_->retain();
}

AnimationState::~AnimationState() {
    data_->release();
}

bool AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
    // Both names are looked up before either result is tested, so two wrong names give two log
    // lines.
    const Animation* first = findAnimation(from, "AnimationState::setMix");
    const Animation* second = findAnimation(to, "AnimationState::setMix");
    if (!first || !second)
        return false;
    // The key is an ordered pair: a duration for A to B says nothing about B to A. Entries already
    // made keep the duration they copied in makeEntry().
    mixes_[{first, second}] = duration;
    return true;
}

float AnimationState::getMix(const Animation* from, const Animation* to) const {
    const auto found = mixes_.find({from, to});
    return found == mixes_.end() ? defaultMix_ : found->second;
}

bool AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const Animation* animation = findAnimation(name, "AnimationState::setAnimation");
    Track* track = trackAt(trackIndex, "AnimationState::setAnimation");
    if (!animation || !track)
        return false;
    // Queued entries have never started, so they are dropped without any event.
    track->queue.clear();
    // Read before setCurrent() moves or destroys the old entry. On an empty track it stays null,
    // which gives a mix duration of 0.
    const Animation* previous = track->current ? track->current->animation : nullptr;
    setCurrent(trackIndex, *track, makeEntry(animation, loop, previous));
    dispatchEvents();
    return true;
}

bool AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const Animation* animation = findAnimation(name, "AnimationState::addAnimation");
    Track* track = trackAt(trackIndex, "AnimationState::addAnimation");
    if (!animation || !track)
        return false;
    // The new entry follows the last one queued, or the playing one when nothing is queued; its
    // mix duration is looked up against that animation.
    const Entry* last = track->queue.empty() ? track->current.get() : track->queue.back().get();
    std::unique_ptr<Entry> entry = makeEntry(animation, loop, last ? last->animation : nullptr);
    if (!last && delay <= 0) {
        setCurrent(trackIndex, *track, std::move(entry));
        dispatchEvents();
        return true;
    }
    if (last && delay <= 0) {
        // A looping animation ends at the end of the loop it is in.
        const double duration = last->animation->getDuration();
        double end = duration;
        // With a duration of 2 and 5 seconds played, the current loop ends at 2 * (1 + 2) = 6; a
        // mix of 0.5 and a delay of 0 then give a start at 5.5, so the fade finishes as the loop
        // does. An entry still in the queue has time 0 and ends after one duration.
        if (last->loop && duration > 0)
            end = duration * (1 + std::floor(last->time / duration));
        delay = static_cast<float>(std::max(0.0, delay + end - entry->mixDuration));
    }
    entry->delay = delay;
    track->queue.push_back(std::move(entry));
    return true;
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size())
        return;
    Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
    track.queue.clear();
    if (track.current) {
        // The event takes the animation pointer before the entry is destroyed on the next line.
        queueEvent(AnimationEventType::End, trackIndex, track.current->animation);
        track.current.reset();
    }
    // `track` must not be used after this call: a listener may add tracks and move the vector's
    // storage.
    dispatchEvents();
}

void AnimationState::clearTracks() {
    // The size is read again on each pass because clearTrack() runs the listener, which may add
    // tracks.
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        clearTrack(static_cast<int>(i));
}

const Animation* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size())
        return nullptr;
    const Entry* entry = tracks_[static_cast<std::size_t>(trackIndex)].current.get();
    return entry ? entry->animation : nullptr;
}

float AnimationState::getTrackTime(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size())
        return 0;
    const Entry* entry = tracks_[static_cast<std::size_t>(trackIndex)].current.get();
    return entry ? entry->time : 0;
}

bool AnimationState::isLooping(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size())
        return false;
    const Entry* entry = tracks_[static_cast<std::size_t>(trackIndex)].current.get();
    return entry && entry->loop;
}

void AnimationState::update(float dt) {
    dt *= timeScale_;
    // Written as a negation so that NaN becomes 0 along with negative steps; time never runs
    // backwards. A zero step still goes through the loop, so a fresh entry can report its keys at
    // time 0.
    if (!(dt > 0))
        dt = 0;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        const int trackIndex = static_cast<int>(i);
        Track& track = tracks_[i];
        if (track.current) {
            track.current->time += dt;
            advanceMix(*track.current, dt);
            fireTimedEvents(trackIndex, *track.current);
        } else if (!track.queue.empty()) {
            // Waiting on an empty track: the delay counts from when it was added.
            track.queue.front()->delay -= dt;
            // A delay of 0.1 met by a step of 0.25 falls to -0.15, and the entry starts 0.15
            // seconds in, so no time is lost to the frame rate.
            if (track.queue.front()->delay > 0)
                continue;
            startQueued(trackIndex, track, -track.queue.front()->delay);
        }
        // One long step can pass several entries. If the current time is 5 and the queued delays
        // are 2 and 1, the first starts at 3 seconds, which is already past 1, so the second
        // starts at 2 seconds. Each pass takes one entry off the queue, so the loop ends.
        while (track.current && !track.queue.empty() &&
               track.current->time >= track.queue.front()->delay)
            startQueued(trackIndex, track, track.current->time - track.queue.front()->delay);
    }
    dispatchEvents();
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Tracks are posed in ascending order, so a higher track works on top of what the lower ones
    // left.
    for (const Track& track : tracks_) {
        if (track.current)
            applyEntry(*track.current, skeleton);
    }
}

void AnimationState::applyEntry(const Entry& entry, Skeleton& skeleton) {
    if (!entry.from || !(entry.mixDuration > 0)) {
        entry.animation->apply(skeleton, entry.time, entry.loop);
        return;
    }
    // Each pose is made from what the tracks below left, then crossfaded.
    const PoseSnapshot below(skeleton);
    // The recursion gives the outgoing side its own blended pose when it was itself still fading
    // in.
    applyEntry(*entry.from, skeleton);
    const PoseSnapshot from(skeleton);
    // The incoming animation must start from the lower tracks' pose. Without this, bones that only
    // the outgoing animation moves would keep its values instead of fading back.
    below.restore(skeleton);
    entry.animation->apply(skeleton, entry.time, entry.loop);
    // The weight belongs to the incoming animation: 0.1 seconds into a mix of 0.4 gives 0.25 of
    // it. The early return above rules out a division by zero.
    from.blendInto(skeleton, std::min(1.0f, entry.mixTime / entry.mixDuration));
}

void AnimationState::advanceMix(Entry& entry, float dt) {
    if (!entry.from)
        return;
    // The outgoing animation keeps moving while it fades, but fireTimedEvents() is not called for
    // it, so its keys are no longer reported.
    entry.from->time += dt;
    advanceMix(*entry.from, dt);
    entry.mixTime += dt;
    // Once this entry is fully in, the whole chain below it has no influence and is freed at once.
    if (!(entry.mixTime < entry.mixDuration))
        entry.from.reset();
}

// Reports what lies between the last reported time and the current one, then moves that mark.
// Entry times grow without wrapping, so a looping entry's span is cut into pieces local to one
// loop.
void AnimationState::fireTimedEvents(int trackIndex, Entry& entry) {
    const double from = entry.lastTime, to = entry.time;
    entry.lastTime = entry.time;
    if (!(to > from))
        return;
    const Animation* animation = entry.animation;
    const double duration = animation->getDuration();
    std::vector<const Event*> events;
    auto report = [&](double start, double end) {
        events.clear();
        animation->collectEvents(static_cast<float>(start), static_cast<float>(end), events);
        for (const Event* event : events)
            queueEvent(AnimationEventType::Event, trackIndex, animation, event);
    };
    // A looping animation without length is handled here too, since the loop arithmetic below
    // divides by the duration. Complete is queued only on the step that crosses the end.
    if (!entry.loop || !(duration > 0)) {
        report(from, std::min(to, duration));
        if (from < duration && to >= duration)
            queueEvent(AnimationEventType::Complete, trackIndex, animation, nullptr, 1);
        return;
    }
    const double firstLoop = from < 0 ? 0 : std::floor(from / duration);
    const double lastLoop = std::floor(to / duration);
    // A start of -1 lies before a key at time 0, so the first pass includes that key.
    const double start = from < 0 ? -1 : from - firstLoop * duration;
    if (firstLoop == lastLoop) {
        report(start, to - lastLoop * duration);
        return;
    }
    // With a duration of 2, going from 1.5 to 5 reports 1.5 to 2 and Complete 1 here, the full
    // second loop and Complete 2 in the loop below, and the third loop up to 1 at the end.
    report(start, duration);
    queueEvent(AnimationEventType::Complete, trackIndex, animation, nullptr,
               loopCount(firstLoop + 1));
    // If the playhead jumps from loop 0 to loop 500, this begins at 400 and reports 100 full
    // loops, with counts 401 to 500. The counts stay true although loops were left out.
    for (double loop = std::max(firstLoop + 1, lastLoop - kMaxReportedLoops); loop < lastLoop;
         ++loop) {
        report(-1, duration);
        queueEvent(AnimationEventType::Complete, trackIndex, animation, nullptr,
                   loopCount(loop + 1));
    }
    report(-1, to - lastLoop * duration);
}

const Animation* AnimationState::findAnimation(const std::string& name,
                                               const char* operation) const {
    const Animation* animation = data_->findAnimation(name);
    if (!animation)
        engine::logError(engine::kLogTag, "%s: no animation named '%s'", operation, name.c_str());
    return animation;
}

AnimationState::Track* AnimationState::trackAt(int trackIndex, const char* operation) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        engine::logError(engine::kLogTag, "%s: no track %d", operation, trackIndex);
        return nullptr;
    }
    // Asking for track 5 when two exist creates all up to 5. The returned pointer holds only until
    // the vector grows again.
    if (tracks_.size() <= static_cast<std::size_t>(trackIndex))
        tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    return &tracks_[static_cast<std::size_t>(trackIndex)];
}

std::unique_ptr<AnimationState::Entry> AnimationState::makeEntry(const Animation* animation,
                                                                 bool loop,
                                                                 const Animation* previous) const {
    auto entry = std::make_unique<Entry>();
    entry->animation = animation;
    entry->loop = loop;
    // The duration is fixed when the entry is made, so later changes to the mix settings do not
    // reach entries already queued or playing.
    entry->mixDuration = previous ? getMix(previous, animation) : 0;
    return entry;
}

void AnimationState::setCurrent(int trackIndex, Track& track, std::unique_ptr<Entry> entry) {
    if (track.current) {
        queueEvent(AnimationEventType::End, trackIndex, track.current->animation);
        // The old entry moves over with its own `from`, which is how chains form. Without a mix it
        // is destroyed by the assignment below.
        if (entry->mixDuration > 0)
            entry->from = std::move(track.current);
    }
    track.current = std::move(entry);
    queueEvent(AnimationEventType::Start, trackIndex, track.current->animation);
}

void AnimationState::startQueued(int trackIndex, Track& track, float elapsed) {
    // Ownership is taken first, because pop_front() destroys the slot.
    std::unique_ptr<Entry> next = std::move(track.queue.front());
    track.queue.pop_front();
    setCurrent(trackIndex, track, std::move(next));
    // It was due `elapsed` seconds ago, and so was the start of its crossfade.
    Entry& entry = *track.current;
    entry.time = elapsed;
    if (entry.from) {
        entry.mixTime = elapsed;
        if (!(entry.mixTime < entry.mixDuration))
            entry.from.reset();
    }
    // update() has already reported for the entry that was current before, so the new one must
    // report its first `elapsed` seconds itself.
    fireTimedEvents(trackIndex, entry);
}

void AnimationState::queueEvent(AnimationEventType type, int trackIndex, const Animation* animation,
                                const Event* event, int loopCount) {
    // Nothing is stored without a listener, so one set later does not receive old events.
    if (!listener_)
        return;
    AnimationStateEvent queued;
    queued.type = type;
    queued.trackIndex = trackIndex;
    queued.animation = animation;
    queued.event = event;
    queued.loopCount = loopCount;
    pending_.push_back(queued);
}

void AnimationState::dispatchEvents() {
    // A listener may start animations; their events join the queue being sent.
    if (dispatching_)
        return;
    dispatching_ = true;
    // Goes by index and copies each event, because a listener's calls can append to pending_ and
    // move its storage. The list is cleared only after those additions have been sent too.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const AnimationStateEvent event = pending_[i];
        if (listener_)
            listener_(event);
    }
    pending_.clear();
    dispatching_ = false;
}

}  // namespace skeletal
