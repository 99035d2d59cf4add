/*
 * Lets a finger that rests on an item drag it out instead of scrolling. A touch starts a tagged
 * timer on the item, and travel along the strip or the end of the touch cancels it. If it runs
 * out, the drag begins and the strip stops moving on either axis, so later moves go to the
 * listener until the touch ends.
 */
#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "widgets/ZyScrollLayer.h"

namespace {

// How long a finger must rest on an item before the item may be dragged out.
constexpr float kDragWaitSeconds = 0.3f;
// A move along the strip further than this first scrolls instead.
constexpr float kScrollInsteadTravel = 10;

}  // namespace

void ZyScrollLayer::onItemTouchAble(engine::Node* node, void* touch) {
    if (!node)
        return;
    // A second touch restarts the wait instead of leaving two timers on the item.
    node->stopActionByTag(kDragWaitTag);
    dragWaitTouch = static_cast<engine::Touch*>(touch);
    engine::Action* wait = engine::Sequence::create(
        engine::DelayTime::create(kDragWaitSeconds),
        engine::CallFuncN::create(this, &ZyScrollLayer::onItemWaitingDragEnded));
    wait->setTag(kDragWaitTag);
    node->runAction(wait);
}

void ZyScrollLayer::onItemMoving(engine::Node* node, void* moveEvent) {
    auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (!node || !event)
        return;
    if (!itemDragging) {
        const float travel = isHScrollbox() ? event->worldOffsetX : event->worldOffsetY;
        if (std::fabs(travel) > kScrollInsteadTravel)
            node->stopActionByTag(kDragWaitTag);
        return;
    }
    if (listener && onDragMoving)
        onDragMoving(node, moveEvent);
}

void ZyScrollLayer::onItemWaitingDragEnded(engine::Node* node) {
    doItemDragBegan(node, dragWaitTouch);
}

void ZyScrollLayer::doItemDragBegan(engine::Node* node, void* touch) {
    // A listener that returns false refuses the drag, and the strip stays movable.
    if (listener && onDragBegan && !onDragBegan(node, touch))
        return;
    itemDragging = true;
    moveAbleX = false;
    moveAbleY = false;
}

void ZyScrollLayer::onItemTouchEnded(engine::Node* node, void* moveEvent) {
    if (!node)
        return;
    node->stopActionByTag(kDragWaitTag);
    dragWaitTouch = nullptr;
    if (itemDragging)
        doItemDragEnd(node, moveEvent);
}

void ZyScrollLayer::doItemDragEnd(engine::Node* node, void* moveEvent) {
    // itemDragging stays set here, because doEventMoveEnded reads it to skip the scroll and then
    // clears it.
    setOwnAxisMovable();
    if (listener && onDragEnded)
        onDragEnded(node, moveEvent);
}
