/*
 * Follows one finger from touch-down to release and turns it into a drag or a click. touchBegan
 * claims the finger and records the starting values; touchMoved decides whether a click is still
 * possible and lets dragNode place the node; touchEnded settles click, double click and
 * move-ended, then frees the node for the next touch. newTouchEndedEvent builds the events from
 * that shared state, and touchCancelled finishes through touchEnded.
 */
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZyUtils.h"

namespace {

// A finger that stays this close to where it went down may still click.
constexpr float kClickZone = 15;
// A drag changes direction only after moving this far the other way in one move.
constexpr float kDirectionThreshold = 20;

// Handlers may take the node off the stage, which can release its last reference;
// the node stays alive until the callback that runs them has finished.
class KeepAlive {
  public:
    explicit KeepAlive(engine::Ref* object) : object_(object) { engine::safeRetain(object_); }
    ~KeepAlive() { engine::safeRelease(object_); }
    // A copy would release the object a second time without having retained it.
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

  private:
    engine::Ref* object_;
};

float clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

bool ZyBase::showsPressedLook() const {
    const bool suffixLook = !selectedSuffix.empty();
    return (clickAble && (clickEffect || suffixLook)) || (moveAble && (moveEffect || suffixLook));
}

// Drags are measured in the parent's coordinates, the ones setPosition uses. The fallback covers a
// node without a parent, such as one a handler has just removed: newTouchEndedEvent passes
// lastPoint, so the offsets do not jump.
engine::Point ZyBase::touchInParent(engine::Touch* touch, const engine::Point& fallback) {
    engine::Node* parent = nodeInstance()->getParent();
    return parent ? parent->convertTouchToNodeSpace(touch) : fallback;
}

bool ZyBase::containsTouchLocation(engine::Touch* touch) {
    engine::Node* node = nodeInstance();
    if (customizeTouchRectEnabled) {
        const engine::Point point =
            customizeTouchRectInNode ? node->convertTouchToNodeSpace(touch) : touch->getLocation();
        return customizeTouchRect.containsPoint(point);
    }
    return getContentRectNotTransform().containsPoint(node->convertTouchToNodeSpace(touch));
}

bool ZyBase::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!(moveAble || clickAble) || !enabled)
        return false;
    engine::Node* node = nodeInstance();
    if (!invisibleTouchAble && !ZyUtils::isVisibleInParent(node))
        return false;
    // The id of this same finger passes, so more than one node can claim it.
    if (exclusiveTouch && globalMovingTouchId != -1 && globalMovingTouchId != touch->getID())
        return false;
    if (touching || secondTouchDown || !containsTouchLocation(touch))
        return false;

    KeepAlive keep(node);
    touchId = firstTouchId = globalMovingTouchId = touch->getID();
    touching = true;
    beginNodePosition = node->getPosition();
    const engine::Point location = touch->getLocation();
    beginPoint = lastPoint = touchInParent(touch, location);
    beginLocation = lastLocation = turnLocation = location;
    maxOffset = engine::Point();
    lastPinchDistance = lastPinchAngle = 0;
    beginTime = ZyUtils::millisecond();
    firstMove = true;
    if (showsPressedLook())
        setEffect(true);
    maybeClick = true;
    // Sent last, so the handler already sees a complete touch state.
    doEventTouchAble(node, touch);
    return true;
}

void ZyBase::touchMoved(engine::Touch* touch, engine::Event*) {
    engine::Node* node = nodeInstance();
    KeepAlive keep(node);
    const engine::Point location = touch->getLocation();
    const engine::Point point = touchInParent(touch, location);
    if (!multiTouching) {
        // Recomputed at every move: a finger that comes back may click again.
        maybeClick = !secondTouchDown && std::fabs(location.x - beginLocation.x) < kClickZone &&
                     std::fabs(location.y - beginLocation.y) < kClickZone;
        if (doEventBeforeMoving(node, touch)) {
            if (moveAble)
                dragNode(touch, point, location);
            // A click-only node loses its pressed look once the finger is 15 or more away on
            // either axis; a node that moves keeps it until the touch ends.
            if (clickAble && !maybeClick && !moveAble && (clickEffect || !selectedSuffix.empty()))
                setEffect(isSelected);
        }
    }
    // Updated after the drag, which still needs the previous sample, and during a pinch too, since
    // touchesMoved measures from lastLocation.
    lastPoint = point;
    lastLocation = location;
}

void ZyBase::trackDirection(const engine::Point& location) {
    const float dx = location.x - lastLocation.x;
    const float dy = location.y - lastLocation.y;
    bool directionX = lastDirectionX;
    bool directionY = lastDirectionY;
    // Heading right from x 100, a move to 75 is a step of -25: the direction flips and
    // turnLocation becomes the point at 100. A step of -20 changes nothing.
    if (dx > kDirectionThreshold)
        directionX = true;
    else if (dx < -kDirectionThreshold)
        directionX = false;
    if (dy > kDirectionThreshold)
        directionY = true;
    else if (dy < -kDirectionThreshold)
        directionY = false;
    if (!firstMove && (directionX != lastDirectionX || directionY != lastDirectionY))
        turnLocation = lastLocation;
    lastDirectionX = directionX;
    lastDirectionY = directionY;
    firstMove = false;
}

void ZyBase::dragNode(engine::Touch* touch, const engine::Point& point,
                      const engine::Point& location) {
    engine::Node* node = nodeInstance();
    // Built before trackDirection, so a turn found in this move shows in turnOffsetX and
    // turnOffsetY only from the next event.
    std::unique_ptr<ZyMoveEvent> event = newTouchEndedEvent(touch);
    trackDirection(location);
    if (!moveAbleX && !moveAbleY) {
        event->x = point.x;
        event->y = point.y;
    } else {
        engine::Point target = relativeMove ? node->getPosition() : beginNodePosition;
        const engine::Point& from = relativeMove ? lastPoint : beginPoint;
        if (moveAbleX)
            target.x += point.x - from.x;
        if (moveAbleY)
            target.y += point.y - from.y;
        const engine::Rect& bounds = customizeMoveAbleRect;
        if (bounds.size.width != 0 || bounds.size.height != 0) {
            target.x = clamp(target.x, bounds.getMinX(), bounds.getMaxX());
            target.y = clamp(target.y, bounds.getMinY(), bounds.getMaxY());
        }
        event->x = target.x;
        event->y = target.y;
        // The handler may change x and y, which are read back below without another clamp, or turn
        // moveAble off, which stops the step here with no moving event.
        if (!doEventWillMoveTo(node, event.get()) || !moveAble)
            return;
        node->setPosition(event->x, event->y);
    }
    doEventMoving(node, event.get());
}

void ZyBase::touchEnded(engine::Touch* touch, engine::Event*) {
    engine::Node* node = nodeInstance();
    KeepAlive keep(node);
    // A selected node goes back to the selected look, not to the normal one.
    if (showsPressedLook())
        setEffect(isSelected);
    if (clickAble && maybeClick && !secondTouchDown && enabled) {
        if (toggleSelect)
            setIsSelected(!isSelected);
        const std::int64_t now = ZyUtils::millisecond();
        // Without a double-click handler, quick taps stay separate clicks instead of being lost.
        if (now - lastClickTime > doubleClickInterval || !dblClickHandler) {
            doEventClick(node, touch);
        } else {
            doEventDblClick(node, touch);
        }
        lastClickTime = now;
    }
    std::unique_ptr<ZyMoveEvent> event = newTouchEndedEvent(touch);
    // A node that is both clickAble and moveAble reports a click or move-ended, not both; one that
    // is only moveAble reports move-ended even if the finger hardly moved.
    if (moveAble && (!maybeClick || !clickAble)) {
        if (toggleSelect)
            setIsSelected(true);
        doEventMoveEnded(node, event.get());
    }
    // Cleared only if it still holds this node's finger: a node with exclusiveTouch off may have
    // stored another one since.
    if (globalMovingTouchId == touchId)
        globalMovingTouchId = -1;
    // touchBegan refuses the node while touching or secondTouchDown is set, so both are cleared
    // before the last handler runs.
    touchId = -1;
    touching = false;
    secondTouchDown = false;
    doEventTouchEnded(node, event.get());
}

void ZyBase::touchCancelled(engine::Touch* touch, engine::Event* event) {
    engine::Node* node = nodeInstance();
    KeepAlive keep(node);
    engine::logDebug(engine::kLogTag, "%s: %s", "ZyBase::touchCancelled", "touch cancelled");
    doEventTouchCancelled(node, newTouchEndedEvent(touch).get());
    // A cancelled touch still ends: it may click and report move-ended.
    touchEnded(touch, event);
}

std::unique_ptr<ZyMoveEvent> ZyBase::newTouchEndedEvent(engine::Touch* touch) {
    const engine::Point point = touchInParent(touch, lastPoint);
    const engine::Point location = touch->getLocation();
    // A finger that goes 40 right and comes back to 10 gives maxOffsetX 40 and worldOffsetX 10.
    // Samples are taken only when this method runs, so positions between calls are not counted.
    maxOffset.x = std::fmax(maxOffset.x, std::fabs(location.x - beginLocation.x));
    maxOffset.y = std::fmax(maxOffset.y, std::fabs(location.y - beginLocation.y));
    auto event = std::make_unique<ZyMoveEvent>();
    event->x = point.x;
    event->y = point.y;
    event->beginOffsetX = point.x - beginPoint.x;
    event->beginOffsetY = point.y - beginPoint.y;
    event->worldOffsetX = location.x - beginLocation.x;
    event->worldOffsetY = location.y - beginLocation.y;
    event->maxOffsetX = maxOffset.x;
    event->maxOffsetY = maxOffset.y;
    event->deltaX = location.x - lastLocation.x;
    event->deltaY = location.y - lastLocation.y;
    event->turnOffsetX = location.x - turnLocation.x;
    event->turnOffsetY = location.y - turnLocation.y;
    event->elapsed = ZyUtils::millisecond() - beginTime;
    event->touch = touch;
    return event;
}
