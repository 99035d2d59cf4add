/*
 * Moves a node over time in a straight line, in hops or along a cubic curve, either by an offset
 * or to a fixed point. Starting an action records where the node is and derives the end from it;
 * each update then turns the progress t into a position and passes it to a shared placing step.
 * That step adds whatever others have moved the node meanwhile, so several moves can run on one
 * node together. The variants with a fixed target work out their offset at the start.
 */
#include "engine/IntervalActions.h"

#include <cmath>

#include "engine/Easing.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {

// Treats x and y separately. The 0 is the start of the curve, so the result is an offset from
// where the target began.
Point bezierAt(const BezierConfig& curve, float t) {
    return {
        cubicBezierTiming(t, 0, curve.controlPoint1.x, curve.controlPoint2.x, curve.endPosition.x),
        cubicBezierTiming(t, 0, curve.controlPoint1.y, curve.controlPoint2.y, curve.endPosition.y)};
}

}  // namespace

// Derived classes call this before anything else, because their ends are computed from start_.
// Clearing the drift lets an action be started again from a new place.
void AdditiveMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target ? target->getPosition() : Point();
    previous_ = start_;
    drift_ = Point();
}

void AdditiveMove::placeTarget(const Point& position) {
    if (!target_)
        return;
    // Whatever moved the target since the last call is added to the drift. If it was left at x =
    // 10 and is now at 13, a request for 20 puts it at 23, and a following request for 30 at 33.
    drift_ += target_->getPosition() - previous_;
    previous_ = position + drift_;
    target_->setPosition(previous_);
}

MoveBy* MoveBy::create(float duration, const Point& delta) {
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Point& delta) {
    initWithDuration(duration);
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    AdditiveMove::startWithTarget(target);
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    // At 1 the stored end is used, so rounding in the formula cannot leave the target slightly
    // short.
    placeTarget(t == 1 ? end_ : start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
    return create(duration_, -delta_);
}

MoveTo* MoveTo::create(float duration, const Point& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position) {
    // The offset is unknown until the start, when the target's position can be read.
    MoveBy::init(duration, Point());
    position_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Replaces what the base class derived from the old delta_. From (30, 40) to (100, 40) the
    // offset is (70, 0), so at t = 0.5 the target is at (65, 40).
    delta_ = position_ - start_;
    end_ = position_;
}

MoveTo* MoveTo::clone() const {
    return create(duration_, position_);
}

JumpBy* JumpBy::create(float duration, const Point& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Point& delta, float height, int jumps) {
    if (jumps < 0) {
        logError(kLogTag, "JumpBy: %d jumps requested, moving without hops", jumps);
        // Zero is a valid count: the hop below stays at 0 and the move is a straight line.
        jumps = 0;
    }
    initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    AdditiveMove::startWithTarget(target);
    end_ = start_ + delta_;
}

void JumpBy::update(float t) {
    if (t == 1) {
        placeTarget(end_);
        return;
    }
    // Progress within the current hop, from 0 up to but not including 1. With 2 jumps, t = 0.25
    // gives 0.5 and a rise of the full height_, while t = 0.5 gives 0, back on the ground.
    float hop = std::fmod(t * jumps_, 1.0f);
    float rise = height_ * 4 * hop * (1 - hop);
    placeTarget(start_ + delta_ * t + Point(0, rise));
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const {
    // Only the travel is negated; the height keeps its sign, so the hops still rise the same way.
    return create(duration_, -delta_, height_, jumps_);
}

JumpTo* JumpTo::create(float duration, const Point& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Point& position, float height, int jumps) {
    JumpBy::init(duration, Point(), height, jumps);
    position_ = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets start_ and an end_ built from the old offset.
    delta_ = position_ - start_;
    end_ = position_;
}

JumpTo* JumpTo::clone() const {
    return create(duration_, position_, height_, jumps_);
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    initWithDuration(duration);
    curve_ = config;
    return true;
}

void BezierBy::startWithTarget(Node* target) {
    AdditiveMove::startWithTarget(target);
    end_ = start_ + curve_.endPosition;
}

void BezierBy::update(float t) {
    placeTarget(t == 1 ? end_ : start_ + bezierAt(curve_, t));
}

BezierBy* BezierBy::clone() const {
    return create(duration_, curve_);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end back to its start.
    const Point& end = curve_.endPosition;
    // Points are measured from the old end, and the control points change places. Controls (10,
    // 20) and (30, 20) with end (40, 0) become (-10, 20) and (-30, 20) with end (-40, 0).
    return create(duration_, {curve_.controlPoint2 - end, curve_.controlPoint1 - end, -end});
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    BezierBy::init(duration, config);
    // Keeps the points as given, because curve_ is overwritten with offsets at each start.
    config_ = config;
    return true;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Always computed from config_, so a second start does not subtract the start twice. Starting
    // at (100, 0), an end of (300, 0) becomes the offset (200, 0).
    curve_ = {config_.controlPoint1 - start_, config_.controlPoint2 - start_,
              config_.endPosition - start_};
    end_ = config_.endPosition;
}

BezierTo* BezierTo::clone() const {
    // Copies config_ rather than curve_, so a clone made after the start still heads for the same
    // point.
    return create(duration_, config_);
}

}  // namespace engine
