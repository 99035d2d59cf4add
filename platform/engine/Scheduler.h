#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Handler.h"
#include "engine/Timing.h"

namespace engine {

class Ref;

// Runs per-frame updates and interval timers on the main thread. Targets are not
// owned: a target removes its entries before it dies (nodes do so themselves).
// Scheduling and unscheduling from inside a callback is safe; entries added
// during an update first run on the next one.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    // Per-frame updates with this priority run before every other entry.
    static constexpr int kPrioritySystem = INT32_MIN;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls handler every interval seconds (0 = every frame), repeat + 1 times in
    // all (kRepeatForever = until unscheduled), the first time once delay has passed.
    // Scheduling the same handler again only changes its interval; the time
    // already run counts towards the next call.
    void scheduleSelector(const Handler<void(float)>& handler, Ref* target, float interval,
                          unsigned int repeat, float delay, bool paused);
    void schedule(Callback callback, Ref* target, const std::string& key, float interval,
                  unsigned int repeat, float delay, bool paused);
    void unscheduleSelector(const Handler<void(float)>& handler, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const Handler<void(float)>& handler, Ref* target) const;
    bool isScheduled(const std::string& key, Ref* target) const;

    // One update per target, called every frame; lower priorities first.
    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    // Removes every timer and the update of the target.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // A target's entries keep their place while paused; new entries of a target
    // that already has some take its paused state.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

  private:
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry;

    TargetEntry& targetEntryFor(Ref* target, bool paused);
    Timer* findTimer(Ref* target, const Handler<void(float)>* handler,
                     const std::string* key) const;
    void addTimer(std::unique_ptr<Timer> timer, bool paused);
    void removeTimer(Timer* timer);
    void removeUpdate(UpdateEntry* entry);
    void runTimer(Timer& timer, float dt);
    void forgetTargetIfUnused(Ref* target);
    void collectRemoved();

    void insertUpdate(std::unique_ptr<UpdateEntry> entry);

    // Sorted by priority, equal priorities in the order they were scheduled.
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<Ref*, TargetEntry> targets_;
    float timeScale_ = 1;
    bool updating_ = false;
    bool hasRemoved_ = false;
};

}  // namespace engine
