/*
 * Plays keyed timelines onto a skeleton and picks out the events passed between two times. The
 * constructor sorts the events and fixes the duration that looping relies on.
 */
#include "skeletal/Animation.h"

#include <algorithm>
#include <cmath>

namespace skeletal {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines,
                     std::vector<Event> events)
    : name_(std::move(name)), timelines_(std::move(timelines)), events_(std::move(events)) {
    sortKeys(events_);
    duration_ = lastKeyTime(events_);
    for (const auto& timeline : timelines_)
        duration_ = std::max(duration_, timeline->getDuration());
}

void Animation::apply(Skeleton& skeleton, float time, bool loop) const {
    // A duration of zero would make fmod return NaN. With a duration of 2, time 5 wraps to 1 and
    // time 2 to 0.
    if (loop && duration_ > 0)
        time = std::fmod(time, duration_);
    for (const auto& timeline : timelines_)
        timeline->apply(skeleton, time);
}

void Animation::collectEvents(float from, float to, std::vector<const Event*>& out) const {
    for (const Event& event : events_) {
        // Stopping early relies on the constructor's sort.
        if (event.time > to)
            break;
        if (event.time > from)
            out.push_back(&event);
    }
}

}  // namespace skeletal
