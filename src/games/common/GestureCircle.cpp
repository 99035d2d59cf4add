/*
 * Recognises a circle drawn clockwise with one finger through a ring of checkpoints. A touch must
 * begin on a checkpoint, moves mark checkpoints in ring order, and lifting the finger with all of
 * them marked runs the completion. The marks live in the ring and are cleared when a touch begins
 * or is cancelled. Callbacks run under a KeepAlive because they may drop the recogniser.
 */
#include "games/common/GestureCircle.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "toolkit/ZyUtils.h"

namespace {

// Holds a reference for the length of a callback, so an owner that removes the
// recogniser from inside it does not destroy it under our feet.
class KeepAlive {
  public:
    // The object must not be null.
    explicit KeepAlive(engine::Ref* object) : object_(object) { object_->retain(); }
    ~KeepAlive() { object_->release(); }
    // A copy would release a reference it never took.
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

  private:
    engine::Ref* object_;
};

void logFailure(const char* operation, const char* message) {
    engine::logError(engine::kLogTag, "%s: %s", operation, message);
}

}  // namespace

bool GestureCircle::initRing(const engine::Point& centre) {
    // Checked here because ccTouchEnded calls the completion without testing it.
    if (!completion_) {
        logFailure("GestureCircle::initWithPoint", "no target or completion");
        return false;
    }
    if (!Layer::init())
        return false;
    // Clockwise from 0 degrees, each checkpoint 45 degrees on from the one before.
    for (int i = 0; i < kPointCount; ++i) {
        // Angles fall as i grows: 360 is right of the centre, 315 comes next and 270 lies straight
        // below it with y pointing up.
        const float radians = ZyUtils::degreeToRadian(360.0f - 45.0f * static_cast<float>(i));
        CirclePoint& point = ring_[i];
        point.position = engine::Point(centre.x + kRadius * std::cos(radians),
                                       centre.y + kRadius * std::sin(radians));
        // Adding kPointCount keeps the index from going negative, so the point before 0 is the
        // last one. The links point into ring_ itself and hold only while this object stays where
        // it is.
        point.previous = &ring_[(i + kPointCount - 1) % kPointCount];
        point.next = &ring_[(i + 1) % kPointCount];
    }
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void GestureCircle::reportUnbound(const char* which) const {
    engine::logError(engine::kLogTag,
                     "GestureCircle: the %s callback is not a member of the target's class; "
                     "it stays unset",
                     which);
}

void GestureCircle::registerWithTouchDispatcher() {
    engine::Director::getInstance().getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority,
                                                                              true);
}

bool GestureCircle::hits(const CirclePoint& point, const engine::Point& at) {
    // The area is a square centred on the checkpoint, with sides of kHitSize.
    const engine::Rect area(point.position.x - kHitSize / 2, point.position.y - kHitSize / 2,
                            kHitSize, kHitSize);
    return area.containsPoint(at);
}

bool GestureCircle::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    resetCircle();
    if (!touch) {
        logFailure("GestureCircle::ccTouchBegan", "no touch");
        return false;
    }
    const engine::Point at = convertTouchToNodeSpace(touch);
    // Only decides whether to take the touch; nothing is marked until the first move.
    for (const CirclePoint& point : ring_) {
        if (hits(point, at))
            return true;
    }
    return false;
}

void GestureCircle::markAt(const engine::Point& at) {
    // In ring order, so one move over two overlapping areas can mark both.
    for (CirclePoint& point : ring_) {
        if (!hits(point, at))
            continue;
        // The first checkpoint hit becomes the start, wherever it lies. Others count only after
        // their predecessor: starting at 2, the finger must reach 3 next, while 1 is ignored until
        // the round has passed 0. A skipped checkpoint therefore blocks those after it until the
        // finger goes back.
        if (!hasStartPoint()) {
            point.start = true;
            point.visited = true;
        } else if (point.previous->visited) {
            point.visited = true;
        }
    }
}

void GestureCircle::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) {
        logFailure("GestureCircle::ccTouchMoved", "no touch");
        return;
    }
    markAt(convertTouchToNodeSpace(touch));
    // Runs on every move, whether or not it marked anything.
    if (moving_) {
        KeepAlive alive(this);
        moving_(this);
    }
}

void GestureCircle::ccTouchEnded(engine::Touch*, engine::Event*) {
    // Covers both callbacks, since circleDone still reads the ring after the first one returns.
    KeepAlive alive(this);
    if (touchEnded_)
        touchEnded_(this);
    if (circleDone())
        completion_();
    // Nothing more: the completion may have ended the owner's use of us.
}

void GestureCircle::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // Clears the marks before the callback, so it sees an empty ring; a cancelled touch does not
    // run the completion.
    resetCircle();
    if (touchEnded_) {
        KeepAlive alive(this);
        touchEnded_(this);
    }
}

void GestureCircle::resetCircle() {
    for (CirclePoint& point : ring_) {
        point.start = false;
        point.visited = false;
    }
}

bool GestureCircle::hasStartPoint() const {
    for (const CirclePoint& point : ring_) {
        if (point.start)
            return true;
    }
    return false;
}

// The start is marked visited too, so the finger need not return to it to close the circle.
bool GestureCircle::circleDone() const {
    for (const CirclePoint& point : ring_) {
        if (!point.visited)
            return false;
    }
    return true;
}
