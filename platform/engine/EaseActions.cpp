/*
 * Wraps an interval action so that its progress is bent by a curve. The wrapper takes over the
 * inner action's duration, forwards start and stop to it, and passes ease(t) instead of t to its
 * update; subclasses supply ease.
 */
#include "engine/EaseActions.h"

#include "engine/CompositeActions.h"
#include "engine/Log.h"

namespace engine {

EaseAction::~EaseAction() {
    safeRelease(inner_);
}

// On null it returns false before anything is retained.
bool EaseAction::initWithAction(ActionInterval* action) {
    if (!action) {
        logError(kLogTag, "Ease: needs an action, got null");
        return false;
    }
    initWithDuration(action->getDuration());
    assignRetained(inner_, action);
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    // Stops in the opposite order to the start: inner action first, then the wrapper.
    inner_->stop();
    ActionInterval::stop();
}

void EaseAction::update(float t) {
    // The eased value can leave [0, 1] with back and elastic curves, so inner actions must accept
    // that.
    inner_->update(ease(t));
}

ActionInterval* EaseAction::reversedInner() const {
    ActionInterval* reversed = reverseInterval(*inner_);
    if (!reversed)
        logError(kLogTag, "Ease: cannot reverse, the inner action has no reverse");
    return reversed;
}

bool PeriodicEase::initWithAction(ActionInterval* action, float period) {
    if (period <= 0) {
        logError(kLogTag, "Ease: period %g is not positive, using %g", period,
                 kDefaultElasticPeriod);
        period = kDefaultElasticPeriod;
    }
    period_ = period;
    return EaseAction::initWithAction(action);
}

EaseBezier* EaseBezier::create(ActionInterval* action, float p0, float p1, float p2, float p3) {
    return createAutoreleased<EaseBezier>(action, p0, p1, p2, p3);
}

bool EaseBezier::init(ActionInterval* action, float p0, float p1, float p2, float p3) {
    p_[0] = p0;
    p_[1] = p1;
    p_[2] = p2;
    p_[3] = p3;
    return initWithAction(action);
}

// The inner action is cloned too, since each running ease drives its own.
EaseBezier* EaseBezier::clone() const {
    return create(inner_->clone(), p_[0], p_[1], p_[2], p_[3]);
}

// Control values 0, 0, 0.5, 1 become 0, 0.5, 1, 1. Returns null when the inner action has no
// reverse.
EaseBezier* EaseBezier::reverse() const {
    ActionInterval* reversed = reversedInner();
    // 1 - B(1 - t) is the Bezier with the control values mirrored and reversed.
    return reversed ? create(reversed, 1 - p_[3], 1 - p_[2], 1 - p_[1], 1 - p_[0]) : nullptr;
}

float EaseBezier::ease(float t) const {
    return cubicBezierTiming(t, p_[0], p_[1], p_[2], p_[3]);
}

}  // namespace engine
