/*
 * Delivers batches of touches to delegates in priority order: targeted ones first, touch by touch,
 * then standard ones with the touches left over. A targeted registration records the touches it
 * claimed on Began and holds a reference to each; later phases reach only those claimants.
 * Handlers may add, remove or reorder delegates during a dispatch, so both lists are locked
 * meanwhile and settle when the outermost lock ends. Delegates are not retained, so each must be
 * removed before it is destroyed.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

// Holds a delegate list still for the lifetime of a dispatch.
template <typename List>
class ScopedLock {
  public:
    explicit ScopedLock(List& list) : list_(list) { list_.lock(); }
    ~ScopedLock() { list_.unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

  private:
    List& list_;
};

bool holds(const std::vector<Touch*>& claims, const Touch* touch) {
    return std::find(claims.begin(), claims.end(), touch) != claims.end();
}

// Claiming twice takes only one reference, matching the single release in unclaim.
void claim(std::vector<Touch*>& claims, Touch* touch) {
    if (holds(claims, touch))
        return;
    touch->retain();
    claims.push_back(touch);
}

// Releases only a touch that is found, so a claim already dropped when the handler unregistered
// its delegate is not released twice.
void unclaim(std::vector<Touch*>& claims, Touch* touch) {
    auto it = std::find(claims.begin(), claims.end(), touch);
    if (it == claims.end())
        return;
    claims.erase(it);
    touch->release();
}

void unclaimAll(std::vector<Touch*>& claims) {
    std::vector<Touch*> released;
    // The list is emptied before any release, so code reached from a release sees no claims left.
    released.swap(claims);
    for (Touch* touch : released)
        touch->release();
}

bool isFinishing(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

// Only active registrations can hold claims, since pending ones have not yet taken part in a
// dispatch.
template <typename Delegate>
TouchDispatcher::DelegateList<Delegate>::~DelegateList() {
    for (auto& registration : active_)
        unclaimAll(registration.claims);
}

template <typename Delegate>
bool TouchDispatcher::DelegateList<Delegate>::add(Delegate* delegate, int priority, bool swallows) {
    if (contains(delegate))
        return false;
    Registration<Delegate> registration;
    registration.delegate = delegate;
    registration.priority = priority;
    // Kept equal to priority, because unlock may copy the requested value over the active one.
    registration.requestedPriority = priority;
    registration.order = nextOrder_++;
    registration.swallows = swallows;
    // Appending to active_ now could reallocate it under the running dispatch loop. The delegate
    // therefore joins at unlock and misses the current batch.
    if (lockDepth_ > 0) {
        pendingAdds_.push_back(std::move(registration));
        return true;
    }
    active_.push_back(std::move(registration));
    sort();
    return true;
}

template <typename Delegate>
void TouchDispatcher::DelegateList<Delegate>::remove(Delegate* delegate) {
    // A delegate removed and added again during one dispatch has a flagged entry in active_ and a
    // live one here. The pending entry is the live one, so it is the one to erase.
    auto pending = std::find_if(pendingAdds_.begin(), pendingAdds_.end(),
                                [delegate](const auto& r) { return r.delegate == delegate; });
    if (pending != pendingAdds_.end()) {
        pendingAdds_.erase(pending);
        return;
    }
    Registration<Delegate>* registration = findActive(delegate);
    if (!registration)
        return;
    // Claims go at once even under a lock, so the delegate gets no further moved or ended calls
    // for them.
    unclaimAll(registration->claims);
    if (lockDepth_ > 0) {
        // Erasing would shift the entries the dispatch loop is indexing; the flag hides this one
        // until unlock erases it.
        registration->removed = true;
        return;
    }
    // findActive returns a pointer into the vector, so subtracting data() gives the index to
    // erase.
    active_.erase(active_.begin() + (registration - active_.data()));
}

template <typename Delegate>
bool TouchDispatcher::DelegateList<Delegate>::setPriority(Delegate* delegate, int priority) {
    for (auto& registration : pendingAdds_) {
        if (registration.delegate == delegate) {
            // A pending entry is not in the sorted list yet, so its priority can change directly
            // even under a lock.
            registration.priority = priority;
            registration.requestedPriority = priority;
            return true;
        }
    }
    Registration<Delegate>* registration = findActive(delegate);
    if (!registration)
        return false;
    registration->requestedPriority = priority;
    // The running dispatch keeps its order. unlock copies the requested priority and sorts.
    if (lockDepth_ > 0) {
        reorderPending_ = true;
        return true;
    }
    registration->priority = priority;
    sort();
    return true;
}

template <typename Delegate>
bool TouchDispatcher::DelegateList<Delegate>::contains(const Delegate* delegate) const {
    // Flagged entries do not count, so a delegate can be registered again in the same dispatch
    // that removed it. Pending ones do count, which blocks duplicates.
    auto matches = [delegate](const auto& r) { return r.delegate == delegate && !r.removed; };
    return std::any_of(active_.begin(), active_.end(), matches) ||
           std::any_of(pendingAdds_.begin(), pendingAdds_.end(), matches);
}

template <typename Delegate>
void TouchDispatcher::DelegateList<Delegate>::clear() {
    pendingAdds_.clear();
    for (auto& registration : active_) {
        unclaimAll(registration.claims);
        // Under a lock the flags make the dispatch loops skip the rest; the entries themselves go
        // at unlock.
        registration.removed = true;
    }
    if (lockDepth_ == 0)
        active_.clear();
}

template <typename Delegate>
void TouchDispatcher::DelegateList<Delegate>::unlock() {
    // Dispatches can nest when a handler sends touches itself. Going from depth 2 to 1 changes
    // nothing, because the outer loop still uses the list.
    if (--lockDepth_ > 0)
        return;
    // Removed entries go first, then new priorities are copied, then pending entries join, so the
    // one sort at the end sees the final list.
    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [](const auto& r) { return r.removed; }),
        active_.end());
    if (reorderPending_) {
        for (auto& registration : active_)
            registration.priority = registration.requestedPriority;
        reorderPending_ = false;
    }
    for (auto& registration : pendingAdds_)
        active_.push_back(std::move(registration));
    pendingAdds_.clear();
    sort();
}

template <typename Delegate>
TouchDispatcher::Registration<Delegate>* TouchDispatcher::DelegateList<Delegate>::findActive(
    const Delegate* delegate) {
    for (auto& registration : active_) {
        if (registration.delegate == delegate && !registration.removed)
            return &registration;
    }
    return nullptr;
}

template <typename Delegate>
void TouchDispatcher::DelegateList<Delegate>::sort() {
    // Lower priority values come first. std::sort is not stable, so the registration order breaks
    // ties: priorities 5, 0, 5 registered as A, B, C give B, A, C.
    std::sort(active_.begin(), active_.end(), [](const auto& a, const auto& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
}

TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority,
                                          bool swallowsTouches) {
    if (!delegate) {
        logError(kLogTag, "TouchDispatcher: ignoring a null targeted delegate");
        return;
    }
    if (!targeted_.add(delegate, priority, swallowsTouches)) {
        logError(kLogTag, "TouchDispatcher: targeted delegate %p is already registered",
                 static_cast<void*>(delegate));
    }
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) {
        logError(kLogTag, "TouchDispatcher: ignoring a null standard delegate");
        return;
    }
    // Swallowing has no meaning for standard delegates; dispatchStandard does not read the flag.
    if (!standard_.add(delegate, priority, false)) {
        logError(kLogTag, "TouchDispatcher: standard delegate %p is already registered",
                 static_cast<void*>(delegate));
    }
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* delegate) {
    targeted_.remove(delegate);
}

void TouchDispatcher::removeDelegate(StandardTouchDelegate* delegate) {
    standard_.remove(delegate);
}

void TouchDispatcher::removeAllDelegates() {
    targeted_.clear();
    standard_.clear();
}

void TouchDispatcher::setPriority(int priority, TargetedTouchDelegate* delegate) {
    if (!targeted_.setPriority(delegate, priority)) {
        logError(kLogTag, "TouchDispatcher: cannot set the priority of unregistered %p",
                 static_cast<void*>(delegate));
    }
}

void TouchDispatcher::setPriority(int priority, StandardTouchDelegate* delegate) {
    if (!standard_.setPriority(delegate, priority)) {
        logError(kLogTag, "TouchDispatcher: cannot set the priority of unregistered %p",
                 static_cast<void*>(delegate));
    }
}

bool TouchDispatcher::isRegistered(const TargetedTouchDelegate* delegate) const {
    return targeted_.contains(delegate);
}

bool TouchDispatcher::isRegistered(const StandardTouchDelegate* delegate) const {
    return standard_.contains(delegate);
}

void TouchDispatcher::touchesBegan(const std::vector<Touch*>& touches) {
    dispatch(touches, TouchPhase::Began);
}

void TouchDispatcher::touchesMoved(const std::vector<Touch*>& touches) {
    dispatch(touches, TouchPhase::Moved);
}

void TouchDispatcher::touchesEnded(const std::vector<Touch*>& touches) {
    dispatch(touches, TouchPhase::Ended);
}

void TouchDispatcher::touchesCancelled(const std::vector<Touch*>& touches) {
    dispatch(touches, TouchPhase::Cancelled);
}

void TouchDispatcher::dispatch(const std::vector<Touch*>& touches, TouchPhase phase) {
    std::vector<Touch*> present;
    present.reserve(touches.size());
    for (Touch* touch : touches) {
        if (touch) {
            present.push_back(touch);
        } else {
            logError(kLogTag, "TouchDispatcher: skipping a null touch");
        }
    }
    if (present.empty())
        return;
    // Read once per batch, so a handler that changes it affects the next dispatch and not this
    // one.
    if (!dispatchEvents_) {
        // Nobody hears about these touches, but claims on finished ones must not linger.
        if (isFinishing(phase))
            releaseClaims(present);
        return;
    }

    // Declared before the locks, so it is destroyed after them and the touches outlive the
    // settling of both lists.
    ScopedTouchRetain keepAlive(present);
    ScopedLock holdTargeted(targeted_);
    ScopedLock holdStandard(standard_);
    Event event(phase);
    std::vector<Touch*> unswallowed;
    // All targeted handling of the batch finishes before any standard delegate is called. If one
    // of three touches is swallowed, the standard delegates get the other two in a single call.
    for (Touch* touch : present) {
        if (!dispatchTargeted(touch, &event))
            unswallowed.push_back(touch);
    }
    if (!unswallowed.empty())
        dispatchStandard(unswallowed, &event);
}

bool TouchDispatcher::dispatchTargeted(Touch* touch, Event* event) {
    const TouchPhase phase = event->getPhase();
    auto& registrations = targeted_.registrations();
    bool swallowed = false;
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        // The reference stays valid across the delegate's call, because additions and removals are
        // deferred while the list is locked.
        auto& registration = registrations[i];
        if (registration.removed)
            continue;
        if (phase == TouchPhase::Began) {
            // A delegate that declines is not recorded and hears nothing more of this touch.
            if (!registration.delegate->ccTouchBegan(touch, event))
                continue;
            // A delegate that unregistered while claiming still consumed the touch.
            if (!registration.removed)
                claim(registration.claims, touch);
            // Returning here means later delegates are never offered the touch and so cannot claim
            // it.
            if (registration.swallows)
                return true;
            continue;
        }
        if (!holds(registration.claims, touch))
            continue;
        switch (phase) {
            case TouchPhase::Moved:
                registration.delegate->ccTouchMoved(touch, event);
                break;
            case TouchPhase::Ended:
                registration.delegate->ccTouchEnded(touch, event);
                break;
            case TouchPhase::Cancelled:
                registration.delegate->ccTouchCancelled(touch, event);
                break;
            case TouchPhase::Began:
                break;
        }
        // Unlike on Began, the loop goes on. If A claims without swallowing and B after it claims
        // and swallows, both get the move, and only the standard delegates miss it.
        if (registration.swallows)
            swallowed = true;
        // Done after the call, so the claim still stands while the handler runs. If the handler
        // removed its delegate, the claims are already gone and this does nothing.
        if (isFinishing(phase))
            unclaim(registration.claims, touch);
    }
    return swallowed;
}

void TouchDispatcher::dispatchStandard(const std::vector<Touch*>& touches, Event* event) {
    auto& registrations = standard_.registrations();
    for (std::size_t i = 0; i < registrations.size(); ++i) {
        auto& registration = registrations[i];
        // An earlier handler in this batch may have unregistered the delegate, which could since
        // have been destroyed, so the flag is tested before each call.
        if (registration.removed)
            continue;
        switch (event->getPhase()) {
            case TouchPhase::Began:
                registration.delegate->ccTouchesBegan(touches, event);
                break;
            case TouchPhase::Moved:
                registration.delegate->ccTouchesMoved(touches, event);
                break;
            case TouchPhase::Ended:
                registration.delegate->ccTouchesEnded(touches, event);
                break;
            case TouchPhase::Cancelled:
                registration.delegate->ccTouchesCancelled(touches, event);
                break;
        }
    }
}

// Drops claims without calling the delegates. Otherwise a touch that ended while dispatching was
// off would keep its reference, and its claim would still be there when dispatching resumed.
void TouchDispatcher::releaseClaims(const std::vector<Touch*>& touches) {
    for (auto& registration : targeted_.registrations()) {
        for (Touch* touch : touches)
            unclaim(registration.claims, touch);
    }
}

}  // namespace engine
