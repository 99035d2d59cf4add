/*
 * Builds actions that run other actions in order, side by side, repeatedly or at another speed.
 * Sequence, Spawn and Repeat have a duration and receive a fraction t in update, which they
 * translate into fractions for their children; RepeatForever and Speed have none and pass time on
 * through step. Longer lists are folded into nested pairs, so the pair classes handle just two
 * children. A composite holds references to its children and drops them in its destructor.
 * Starting, stopping and restarting a child is the composite's job, and a child is started before
 * it is updated.
 */
#include "engine/CompositeActions.h"

#include <algorithm>

#include "engine/IntervalActions.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Keeps the order of the remaining actions. An empty result is logged here, so chain can return
// null without a message of its own.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions,
                                            const char* composite) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            kept.push_back(action);
        } else {
            logError(kLogTag, "%s: skipping a null action", composite);
        }
    }
    if (kept.empty())
        logError(kLogTag, "%s: created without actions", composite);
    return kept;
}

// Folds the actions into a left-leaning chain of pairs; a single action is paired
// with an empty delay.
template <typename Composite>
Composite* chain(const std::vector<FiniteTimeAction*>& actions, const char* composite) {
    std::vector<FiniteTimeAction*> kept = withoutNulls(actions, composite);
    if (kept.empty())
        return nullptr;
    // The pair classes refuse a null child, so a lone action gets a partner that takes no time.
    if (kept.size() == 1)
        return Composite::createWithTwoActions(kept[0], DelayTime::create(0));
    Composite* result = Composite::createWithTwoActions(kept[0], kept[1]);
    // A, B, C becomes ((A, B), C). The loop also ends if a pair could not be made, and the null is
    // passed on.
    for (std::size_t i = 2; i < kept.size() && result; ++i) {
        result = Composite::createWithTwoActions(result, kept[i]);
    }
    return result;
}

bool checkPair(FiniteTimeAction* first, FiniteTimeAction* second, const char* composite) {
    if (first && second)
        return true;
    logError(kLogTag, "%s: needs two actions, got a null one", composite);
    return false;
}

}  // namespace

// The cast of a null reverse is null as well, so the caller makes one check for both cases; just
// the wrong type is logged here.
ActionInterval* reverseInterval(const ActionInterval& action) {
    FiniteTimeAction* reversed = action.reverse();
    auto* interval = dynamic_cast<ActionInterval*>(reversed);
    if (reversed && !interval) {
        logError(kLogTag, "reverse: an interval action reversed into an instant one");
    }
    return interval;
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createAutoreleased<Sequence>(first, second);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return chain<Sequence>(actions, "Sequence");
}

bool Sequence::init(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!checkPair(first, second, "Sequence"))
        return false;
    float duration = first->getDuration() + second->getDuration();
    initWithDuration(duration);
    // Durations 1 and 3 give a split of 1 / 4 = 0.25. When both take no time the split is 0, which
    // sends an update at t = 0 straight to the second action and avoids dividing by zero.
    split_ = duration > 0 ? first->getDuration() / duration : 0;
    assignRetained(actions_[0], first);
    assignRetained(actions_[1], second);
    return true;
}

Sequence::~Sequence() {
    safeRelease(actions_[0]);
    safeRelease(actions_[1]);
}

// No child is started here; update starts each one when its turn comes.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    last_ = -1;
}

// Stops just the child that ran last. If that is the second, update has already stopped the first.
void Sequence::stop() {
    if (last_ >= 0)
        actions_[last_]->stop();
    last_ = -1;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    if (!target_)
        return;
    // Picks the child and rescales t to its own 0..1. With a split of 0.25, t = 0.125 is 0.5 of
    // the first action, and t = 0.625 is (0.625 - 0.25) / 0.75 = 0.5 of the second.
    int found = t < split_ ? 0 : 1;
    float local;
    if (found == 0) {
        local = split_ > 0 ? t / split_ : 1;
    } else {
        // A split of 1 means that the second action takes no time, so it goes directly to its end.
        local = split_ < 1 ? (t - split_) / (1 - split_) : 1;
    }

    if (found == 1) {
        if (last_ == -1) {
            // The first action was jumped over; it still has to happen.
            actions_[0]->startWithTarget(target_);
            actions_[0]->update(1);
            actions_[0]->stop();
        } else if (last_ == 0) {
            // The last frame of the first action rarely lands exactly on the split, so it is
            // brought to its end here before the second begins.
            actions_[0]->update(1);
            actions_[0]->stop();
        }
    } else if (last_ == 1) {
        // An easing curve took time back before the split.
        actions_[1]->update(0);
        actions_[1]->stop();
    }

    // A child that is still current and reports itself done gets no further updates; otherwise an
    // instant action would fire again on later frames.
    if (found == last_ && actions_[found]->isDone())
        return;
    bool starting = found != last_;
    last_ = found;
    if (starting)
        actions_[found]->startWithTarget(target_);
    actions_[found]->update(local);
}

Sequence* Sequence::clone() const {
    return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone());
}

// The children swap places as well as being reversed, so the run ends with the reverse of what
// came first.
Sequence* Sequence::reverse() const {
    FiniteTimeAction* second = actions_[1]->reverse();
    FiniteTimeAction* first = actions_[0]->reverse();
    if (!first || !second) {
        logError(kLogTag, "Sequence: cannot reverse, an action inside has no reverse");
        return nullptr;
    }
    return createWithTwoActions(second, first);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return createAutoreleased<Spawn>(first, second);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return chain<Spawn>(actions, "Spawn");
}

// Both children must last equally long because update hands them the same t. With durations 1 and
// 3, the first becomes a sequence of itself and a delay of 2, so it still finishes after 1.
bool Spawn::init(FiniteTimeAction* first, FiniteTimeAction* second) {
    if (!checkPair(first, second, "Spawn"))
        return false;
    float d1 = first->getDuration();
    float d2 = second->getDuration();
    initWithDuration(std::max(d1, d2));
    if (d1 > d2)
        second = Sequence::createWithTwoActions(second, DelayTime::create(d1 - d2));
    if (d2 > d1)
        first = Sequence::createWithTwoActions(first, DelayTime::create(d2 - d1));
    assignRetained(one_, first);
    assignRetained(two_, second);
    return true;
}

Spawn::~Spawn() {
    safeRelease(one_);
    safeRelease(two_);
}

// Unlike in a sequence, both children start at once and stay started until stop.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    one_->startWithTarget(target);
    two_->startWithTarget(target);
}

void Spawn::stop() {
    one_->stop();
    two_->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!target_)
        return;
    one_->update(t);
    two_->update(t);
}

Spawn* Spawn::clone() const {
    return createWithTwoActions(one_->clone(), two_->clone());
}

Spawn* Spawn::reverse() const {
    FiniteTimeAction* first = one_->reverse();
    FiniteTimeAction* second = two_->reverse();
    if (!first || !second) {
        logError(kLogTag, "Spawn: cannot reverse, an action inside has no reverse");
        return nullptr;
    }
    return createWithTwoActions(first, second);
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        logError(kLogTag, "Repeat: needs an action, got null");
        return false;
    }
    // Zero times gives a duration of 0; startWithTarget then leaves the action unstarted and
    // update does nothing.
    initWithDuration(action->getDuration() * times);
    times_ = times;
    assignRetained(inner_, action);
    return true;
}

Repeat::~Repeat() {
    safeRelease(inner_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = times_ > 0;
    if (innerRunning_)
        inner_->startWithTarget(target);
}

// After the last run update has already stopped the inner action, so it is stopped here just when
// a run is under way.
void Repeat::stop() {
    if (innerRunning_)
        inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    if (!target_ || !innerRunning_)
        return;
    // Counting whole runs from t, not from frames, keeps the count exact however
    // many runs one frame covers.
    float runs = t * times_;
    // Finishes the runs that t has passed. With 3 times and t = 0.5, runs is 1.5: the first run is
    // ended and the second started, then updated to 0.5 below.
    while (runs >= completed_ + 1.0f) {
        inner_->update(1);
        inner_->stop();
        // The last run is not followed by a restart, and clearing the flag makes later updates do
        // nothing.
        if (++completed_ == times_) {
            innerRunning_ = false;
            return;
        }
        inner_->startWithTarget(target_);
    }
    inner_->update(runs - completed_);
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        logError(kLogTag, "RepeatForever: needs an action, got null");
        return false;
    }
    assignRetained(inner_, action);
    return true;
}

RepeatForever::~RepeatForever() {
    safeRelease(inner_);
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// Steps the inner action, then begins new runs for as long as the time left over completes them,
// so one long frame can cover several.
void RepeatForever::step(float dt) {
    if (!target_)
        return;
    inner_->step(dt);
    while (inner_->isDone()) {
        // Measured before the restart, while the figures still describe the run that ended: 1.25
        // elapsed in a run of 1 leaves 0.25 for the next.
        float overshoot = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A run that takes no time happens once per frame, not endlessly.
        if (inner_->getDuration() <= 0)
            return;
        inner_->step(overshoot);
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

// The new loop needs an interval action, so the reverse goes through reverseInterval rather than
// being used directly.
RepeatForever* RepeatForever::reverse() const {
    ActionInterval* reversed = reverseInterval(*inner_);
    return reversed ? create(reversed) : nullptr;
}

Speed* Speed::create(ActionInterval* action, float speed) {
    return createAutoreleased<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
    if (!action) {
        logError(kLogTag, "Speed: needs an action, got null");
        return false;
    }
    assignRetained(inner_, action);
    // Goes through the setter so that a negative starting speed is held at 0 too.
    setSpeed(speed);
    return true;
}

Speed::~Speed() {
    safeRelease(inner_);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// The inner action decides, since the real time taken depends on a speed that may change along the
// way.
bool Speed::isDone() const {
    return inner_->isDone();
}

// Scales the time, not the action: at speed 2 a frame of 0.1 advances the inner action by 0.2. The
// speed is read on each step, so a change takes effect from the next frame.
void Speed::step(float dt) {
    if (target_)
        inner_->step(dt * speed_);
}

Speed* Speed::clone() const {
    return create(inner_->clone(), speed_);
}

Speed* Speed::reverse() const {
    ActionInterval* reversed = reverseInterval(*inner_);
    return reversed ? create(reversed, speed_) : nullptr;
}

void Speed::setSpeed(float speed) {
    if (speed < 0) {
        logError(kLogTag, "Speed: negative speed %g, holding the action still", speed);
        speed = 0;
    }
    speed_ = speed;
}

}  // namespace engine
