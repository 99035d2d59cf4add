/*
 * Drives per-frame updates and interval timers from one update(dt) call, running the updates first
 * and the timers after them. Flat lists own the entries, while a record per target in targets_
 * holds raw pointers to that target's live entries and its paused flag. Removal marks an entry and
 * unlinks it from the record; collectRemoved() frees it once no update is running, so a callback
 * can remove entries, its own included, while the lists are being walked. Updates scheduled during
 * a pass wait in pendingUpdates_ and are merged when it ends.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine {

// Kept only while the target has a live timer or an update. Entries point back here through owner,
// which holds because unordered_map does not move its elements when it rehashes.
struct Scheduler::TargetEntry {
    bool paused = false;
    std::vector<Timer*> timers;
    UpdateEntry* update = nullptr;
};

// handler is set for selector timers and empty for keyed ones; findTimer() tells the two kinds
// apart by it.
struct Scheduler::Timer {
    Ref* target = nullptr;
    TargetEntry* owner = nullptr;
    Handler<void(float)> handler;
    std::string key;
    Callback callback;
    float interval = 0;
    unsigned int repeat = 0;
    float delay = 0;
    float elapsed = 0;
    unsigned int timesExecuted = 0;
    bool waitingForDelay = false;
    bool removed = false;
    bool firing = false;
    bool restartedWhileFiring = false;

    // Starts the clock and the call count anew. When called from the timer's own callback it sets
    // restartedWhileFiring, so that runTimer() does not end the new schedule on behalf of the old
    // one.
    void restart(float newInterval, unsigned int newRepeat, float newDelay) {
        interval = std::max(newInterval, 0.0f);
        repeat = newRepeat;
        delay = std::max(newDelay, 0.0f);
        elapsed = 0;
        timesExecuted = 0;
        waitingForDelay = delay > 0;
        restartedWhileFiring = firing;
    }
};

struct Scheduler::UpdateEntry {
    Ref* target = nullptr;
    TargetEntry* owner = nullptr;
    int priority = 0;
    Callback callback;
    bool removed = false;
};

Scheduler::Scheduler() = default;
// Defined here because the unique_ptr members need the complete Timer and UpdateEntry types to
// delete them.
Scheduler::~Scheduler() = default;

// paused counts only when the target gets a new record; an existing record keeps its own state.
Scheduler::TargetEntry& Scheduler::targetEntryFor(Ref* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted)
        it->second.paused = paused;
    return it->second;
}

// Callers pass either handler or key, and null for the other. Removed timers are no longer in the
// target's list, so scheduling again after a removal makes a new Timer.
Scheduler::Timer* Scheduler::findTimer(Ref* target, const Handler<void(float)>* handler,
                                       const std::string* key) const {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return nullptr;
    for (Timer* timer : it->second.timers) {
        if (handler ? timer->handler == *handler : (!timer->handler && timer->key == *key)) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, bool paused) {
    TargetEntry& owner = targetEntryFor(timer->target, paused);
    timer->owner = &owner;
    owner.timers.push_back(timer.get());
    timers_.push_back(std::move(timer));
}

void Scheduler::scheduleSelector(const Handler<void(float)>& handler, Ref* target, float interval,
                                 unsigned int repeat, float delay, bool paused) {
    if (!handler || !target)
        return;
    if (Timer* existing = findTimer(target, &handler, nullptr)) {
        // repeat, delay and paused are ignored here, and elapsed stays: with 0.4 s already run
        // towards a 1 s interval, changing it to 0.5 leaves 0.1 s to wait.
        existing->interval = std::max(interval, 0.0f);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->handler = handler;
    timer->callback = [handler](float dt) { handler(dt); };
    timer->restart(interval, repeat, delay);
    addTimer(std::move(timer), paused);
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval,
                         unsigned int repeat, float delay, bool paused) {
    if (!callback || !target)
        return;
    if (Timer* existing = findTimer(target, nullptr, &key)) {
        // This may happen inside the very callback being replaced, which is why runTimer() calls a
        // copy.
        existing->callback = std::move(callback);
        existing->restart(interval, repeat, delay);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->restart(interval, repeat, delay);
    addTimer(std::move(timer), paused);
}

// The Timer itself stays in timers_ until collectRemoved(). forgetTargetIfUnused() comes last
// because it may destroy the owner record; after that the timer's owner must not be read.
void Scheduler::removeTimer(Timer* timer) {
    timer->removed = true;
    auto& owned = timer->owner->timers;
    owned.erase(std::remove(owned.begin(), owned.end(), timer), owned.end());
    hasRemoved_ = true;
    forgetTargetIfUnused(timer->target);
}

void Scheduler::unscheduleSelector(const Handler<void(float)>& handler, Ref* target) {
    if (Timer* timer = findTimer(target, &handler, nullptr))
        removeTimer(timer);
    if (!updating_)
        collectRemoved();
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    if (Timer* timer = findTimer(target, nullptr, &key))
        removeTimer(timer);
    if (!updating_)
        collectRemoved();
}

bool Scheduler::isScheduled(const Handler<void(float)>& handler, Ref* target) const {
    return findTimer(target, &handler, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, Ref* target) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound finds the slot after all equal priorities: adding a 0 to priorities 0, 0, 5 puts
    // it third, behind the earlier zeros.
    auto position = std::upper_bound(
        updates_.begin(), updates_.end(), entry->priority,
        [](int priority, const std::unique_ptr<UpdateEntry>& e) { return priority < e->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    if (!callback || !target)
        return;
    auto existing = targets_.find(target);
    if (existing != targets_.end()) {
        // Copied now because removeUpdate() below may erase the whole record, and the one made in
        // its place must keep the same paused state.
        paused = existing->second.paused;
        if (UpdateEntry* update = existing->second.update) {
            if (update->priority == priority) {
                update->callback = std::move(callback);
                return;
            }
            removeUpdate(update);
        }
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->owner = &targetEntryFor(target, paused);
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->owner->update = entry.get();
    // update() walks updates_ by index, so inserting in the middle during a pass would shift
    // entries under it.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
    } else {
        collectRemoved();
        insertUpdate(std::move(entry));
    }
}

void Scheduler::removeUpdate(UpdateEntry* entry) {
    entry->removed = true;
    entry->owner->update = nullptr;
    hasRemoved_ = true;
    forgetTargetIfUnused(entry->target);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.update)
        removeUpdate(it->second.update);
    if (!updating_)
        collectRemoved();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    // Both are copied out first: removeTimer() edits the record's list, and removing the last
    // entry erases the record itself.
    std::vector<Timer*> timers = it->second.timers;
    UpdateEntry* update = it->second.update;
    for (Timer* timer : timers)
        removeTimer(timer);
    if (update)
        removeUpdate(update);
    if (!updating_)
        collectRemoved();
}

void Scheduler::unscheduleAll() {
    // The keys are collected first because each removal erases from targets_, which would break a
    // loop over the map.
    std::vector<Ref*> targets;
    targets.reserve(targets_.size());
    for (auto& entry : targets_)
        targets.push_back(entry.first);
    for (Ref* target : targets)
        unscheduleAllForTarget(target);
}

void Scheduler::forgetTargetIfUnused(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.timers.empty() && !it->second.update) {
        targets_.erase(it);
    }
}

// Does nothing for a target without entries, and the request is not remembered. update() tests the
// flag before each call, so a pause made during a pass already holds back the target's entries not
// yet reached. Paused timers gather no elapsed time.
void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        it->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        it->second.paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // The first call waits for the delay alone, not for delay plus interval; without a delay it
    // waits one interval.
    float due = timer.waitingForDelay ? timer.delay : timer.interval;
    if (timer.elapsed < due - kTimeTolerance)
        return;

    float sinceLastCall = timer.elapsed;
    // With interval 0.5 and elapsed 0.6, the remainder 0.1 carries over and the next call is due
    // 0.4 s later. With elapsed 1.2 the remainder 0.7 exceeds the interval, so there is one call
    // and the clock restarts at 0.
    float remainder = timer.elapsed - due;
    // Keep the beat without bursting after a long frame.
    timer.elapsed =
        (timer.interval > 0 && remainder > 0 && remainder < timer.interval) ? remainder : 0;
    timer.waitingForDelay = false;
    ++timer.timesExecuted;

    timer.firing = true;
    Ref* target = timer.target;
    target->retain();  // a callback that removes its own node must not free it mid-call
    Callback callback = timer.callback;  // the callback may reschedule itself with a new one
    callback(sinceLastCall);
    timer.firing = false;
    bool restarted = timer.restartedWhileFiring;
    timer.restartedWhileFiring = false;
    // A repeat of 2 gives three calls: only after the third does timesExecuted, now 3, exceed it.
    if (!timer.removed && !restarted && timer.repeat != kRepeatForever &&
        timer.timesExecuted > timer.repeat) {
        removeTimer(&timer);
    }
    // Must stay the last step, as it may destroy the target if the callback dropped the other
    // references.
    target->release();
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    updating_ = true;

    std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        UpdateEntry& entry = *updates_[i];
        // removed has to be tested first, because the owner record of a removed entry may already
        // be gone.
        if (entry.removed || entry.owner->paused)
            continue;
        Ref* target = entry.target;
        target->retain();
        Callback callback = entry.callback;  // the update may replace itself
        callback(dt);
        target->release();
    }

    // Timers appended by timer callbacks lie past this count and wait for the next pass. The list
    // may reallocate meanwhile, but the Timer objects stay where they are.
    std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer& timer = *timers_[i];
        if (timer.removed || timer.owner->paused)
            continue;
        runTimer(timer, dt);
    }

    updating_ = false;
    collectRemoved();
}

// Must not run during a pass, since it frees entries and reorders updates_. Removed entries are
// dropped before the pending ones are merged, so an update scheduled and removed within one pass
// never reaches updates_.
void Scheduler::collectRemoved() {
    if (hasRemoved_) {
        hasRemoved_ = false;
        auto isRemovedTimer = [](const std::unique_ptr<Timer>& t) { return t->removed; };
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isRemovedTimer),
                      timers_.end());
        auto isRemovedUpdate = [](const std::unique_ptr<UpdateEntry>& e) { return e->removed; };
        updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isRemovedUpdate),
                       updates_.end());
        pendingUpdates_.erase(
            std::remove_if(pendingUpdates_.begin(), pendingUpdates_.end(), isRemovedUpdate),
            pendingUpdates_.end());
    }
    for (auto& entry : pendingUpdates_)
        insertUpdate(std::move(entry));
    pendingUpdates_.clear();
}

}  // namespace engine
