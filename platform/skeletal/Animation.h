#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skeletal/EventData.h"
#include "skeletal/Timeline.h"

namespace skeletal {

class Skeleton;

// Named timelines and event keys; its duration is the last key time.
class Animation {
  public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines,
              std::vector<Event> events);

    const std::string& getName() const { return name_; }
    float getDuration() const { return duration_; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return timelines_; }
    const std::vector<Event>& getEvents() const { return events_; }

    // Poses the skeleton at `time` on top of its current pose; a looping
    // animation wraps the time into its duration.
    void apply(Skeleton& skeleton, float time, bool loop) const;
    // Events keyed in (from, to], in time order; a negative `from` takes in a key at 0.
    void collectEvents(float from, float to, std::vector<const Event*>& out) const;

  private:
    std::string name_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
    std::vector<Event> events_;
    float duration_ = 0;
};

}  // namespace skeletal
