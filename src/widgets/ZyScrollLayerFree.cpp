/*
 * Moves the strip freely with the finger and decides where it comes to rest. A touch stops the
 * running movement and notes the finger's place, and each move past an end is damped from the step
 * since the last one. On release a short, long enough travel throws the strip on, while a strip
 * left past an end is brought back. The place of rest is worked out before any movement starts, as
 * lazy loading and the scroll buttons need it at once.
 */
#include <algorithm>
#include <cmath>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/Touch.h"
#include "widgets/ZyScrollLayer.h"

namespace {

// Beyond an end the strip follows the finger at half speed this far out, ever slower beyond.
constexpr float kRubberBand = 50;
// A flick is a release at most this long after the touch began ...
constexpr std::int64_t kFlickMaxMs = 299;
// ... that travelled further than this.
constexpr float kFlickMinTravel = 30;
// The flick throws the strip on by its travel once per this many milliseconds of it.
constexpr std::int64_t kFlickSpanMs = 200;
// How far past an end a flick overshoots before it comes back.
constexpr float kOvershoot = 50;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kReturnSeconds = 0.2f;

float along(bool horizontal, const engine::Point& point) {
    return horizontal ? point.x : point.y;
}

}  // namespace

void ZyScrollLayer::doEventTouchAble(engine::Node* node, void* touch) {
    stopAllActions();
    itemDragging = false;
    auto* engineTouch = static_cast<engine::Touch*>(touch);
    if (engineTouch) {
        engine::Node* parent = getParent();
        // Measured in the parent's space because the strip itself moves under the finger; its own
        // space would shift along with it.
        lastTouchPoint =
            parent ? parent->convertTouchToNodeSpace(engineTouch) : engineTouch->getLocation();
    }
    ZyLayer::doEventTouchAble(node, touch);
}

bool ZyScrollLayer::doEventWillMoveTo(engine::Node* node, void* moveEvent) {
    auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    if (event && event->touch && !limitScroll) {
        const bool horizontal = isHScrollbox();
        engine::Node* parent = getParent();
        const engine::Point finger =
            parent ? parent->convertTouchToNodeSpace(event->touch) : event->touch->getLocation();
        const float travel = along(horizontal, finger) - along(horizontal, lastTouchPoint);
        // Updated inside the range too, so that damping begins with the latest step and not with
        // the whole travel so far.
        lastTouchPoint = finger;
        const float position = getScrollPosition();
        const float low = getMinPosition();
        const float high = getMaxPosition();
        // Within the range the event keeps the position it came with; only past an end is it
        // replaced.
        if (position < low || position > high) {
            const float edge = position < low ? low : high;
            const float damped =
                position + travel * kRubberBand / (std::fabs(position - edge) + kRubberBand);
            (horizontal ? event->x : event->y) = damped;
        }
    }
    return ZyLayer::doEventWillMoveTo(node, moveEvent);
}

void ZyScrollLayer::doEventMoveEnded(engine::Node* node, void* moveEvent) {
    auto* event = static_cast<ZyMoveEvent*>(moveEvent);
    // A finger that dragged an item out must not throw the strip as well, so this test has to come
    // before the flag is cleared.
    if (event && isEnabled() && !itemDragging && !scrollPaused)
        updateScrollPosition(isHScrollbox() ? event->worldOffsetX : event->worldOffsetY,
                             event->elapsed);
    itemDragging = false;
    ZyLayer::doEventMoveEnded(node, moveEvent);
}

void ZyScrollLayer::updateFreeScrollPosition(float travel, std::int64_t durationMs) {
    const bool horizontal = isHScrollbox();
    const float position = getScrollPosition();
    const float low = getMinPosition();
    const float high = getMaxPosition();
    const engine::Size display = engine::Director::getInstance().getWinSize();
    const float window = horizontal ? display.width : display.height;

    float rest = position;
    engine::FiniteTimeAction* movement = nullptr;
    if (durationMs <= kFlickMaxMs && std::fabs(travel) > kFlickMinTravel) {
        // Whole division: a travel of 60 in 100 ms gives 2 and throws the strip 120 further, while
        // 150 ms gives 1. The lower bound of 1 ms prevents a division by zero.
        const std::int64_t times = kFlickSpanMs / std::max<std::int64_t>(durationMs, 1);
        const float target =
            std::clamp(position + static_cast<float>(times) * travel, low - window, high + window);
        if (target < low || target > high) {
            rest = target < low ? low : high;
            const float beyond = target < low ? low - kOvershoot : high + kOvershoot;
            // With limitScroll an empty delay takes the place of the overshoot, so the strip
            // settles straight on the end.
            engine::FiniteTimeAction* out =
                limitScroll ? static_cast<engine::FiniteTimeAction*>(engine::DelayTime::create(0))
                            : engine::EaseSineIn::create(moveAlongAxis(kOvershootSeconds, beyond));
            movement = engine::Sequence::create(
                out, engine::EaseSineOut::create(moveAlongAxis(kSettleSeconds, rest)));
        } else {
            rest = target;
            movement = engine::EaseSineOut::create(moveAlongAxis(kSettleSeconds, rest));
        }
    } else if (position < low || position > high) {
        rest = position < low ? low : high;
        movement = moveAlongAxis(kReturnSeconds, rest);
    }

    if (lazyLoad)
        lazyLoadPage(getPageFromPosition(rest), true);
    // Without a movement there is no end callback to wait for, so the stop is reported here.
    if (movement)
        runScrollMove(movement);
    else
        doEventScrollStoped(this);
    scrollButtonVisible(rest);
}
