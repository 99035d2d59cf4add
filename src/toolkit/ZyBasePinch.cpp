/*
 * Scales and turns a node by comparing each two-finger sample with the one before. touchesBegan
 * opens the gesture; touchesMoved measures the line from the first finger, whose place touchMoved
 * keeps in lastLocation, to the second, and hands it to pinchScale and twistRotate; touchesEnded
 * drops the samples. touchBegan must have claimed the first finger, or the gesture does not start.
 */
#include <cmath>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "toolkit/ZyBase.h"

namespace {

constexpr double kDegreesPerRadian = 57.29578;

// The first touch of the set that is not the finger being tracked.
engine::Touch* secondFinger(const std::vector<engine::Touch*>& touches, int firstTouchId) {
    for (engine::Touch* touch : touches) {
        if (touch && touch->getID() != firstTouchId)
            return touch;
    }
    return nullptr;
}

// |scale| times factor, held within [low, high], keeping the sign.
float pinchedScale(float scale, double factor, float low, float high) {
    // With limits 0.5 and 2, -1.8 times 1.2 gives -2.16, its size is cut to 2 and the result is
    // -2.
    const double scaled = scale * factor;
    const double magnitude = std::fmin(std::fmax(std::fabs(scaled), low), high);
    return static_cast<float>(scaled < 0 ? -magnitude : magnitude);
}

}  // namespace

void ZyBase::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!touching || !(scaleAble || rotateAble) || !secondFinger(touches, firstTouchId))
        return;
    multiTouching = true;
    secondTouchDown = true;
    maybeClick = false;
}

void ZyBase::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!touching || !multiTouching)
        return;
    engine::Touch* second = secondFinger(touches, firstTouchId);
    if (!second)
        return;
    const engine::Point secondLocation = second->getLocation();
    // lastLocation is the first finger: its targeted moves keep it current.
    const double distance = secondLocation.distance(lastLocation);
    if (lastPinchDistance == 0) {
        lastPinchDistance = distance;
        return;
    }
    if (scaleAble)
        pinchScale(distance);
    if (rotateAble)
        twistRotate(secondLocation);
    lastPinchDistance = distance;
}

void ZyBase::pinchScale(double distance) {
    engine::Node* node = nodeInstance();
    const double windowWidth = engine::Director::getInstance().getWinSize().width;
    if (windowWidth <= 0)
        return;
    // A change of half the window's width adds or takes away 1: on a window 1000 wide, fingers
    // going from 200 to 250 apart give a factor of 1.1.
    const double factor = 1 + 2 * (distance - lastPinchDistance) / windowWidth;
    const float scaleX = pinchedScale(node->getScaleX(), factor, minScale, maxScale);
    if (node->getScaleX() == node->getScaleY()) {
        node->setScale(scaleX);
        return;
    }
    const float scaleY = pinchedScale(node->getScaleY(), factor, minScale, maxScale);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
}

void ZyBase::twistRotate(const engine::Point& secondLocation) {
    const double dx = static_cast<double>(secondLocation.x) - lastLocation.x;
    const double dy = static_cast<double>(secondLocation.y) - lastLocation.y;
    // Two fingers on one spot have no line to turn.
    if (dx == 0 && dy == 0)
        return;
    // The absolute values give an angle from 0 to 90, and the signs then place it in its quadrant:
    // dx -10 and dy 10 give 45, then 135.
    const double a = std::atan(std::fabs(dy) / std::fabs(dx)) * kDegreesPerRadian;
    double angle = a;
    if (dy > 0 && dx < 0)
        angle = 180 - a;
    else if (dy < 0 && dx < 0)
        angle = 180 + a;
    else if (dy < 0 && dx > 0)
        angle = 360 - a;
    if (lastPinchAngle != 0) {
        engine::Node* node = nodeInstance();
        // One wrap is enough for a rotation already between 0 and 360, and it also absorbs the
        // angle's jump at 360: going from 359 to 1 with the node at 10 gives 368, then 8.
        double rotation = node->getRotation() - (angle - lastPinchAngle);
        if (rotation > 360)
            rotation -= 360;
        else if (rotation < 0)
            rotation += 360;
        node->setRotation(static_cast<float>(rotation));
    }
    lastPinchAngle = angle;
}

void ZyBase::touchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {
    multiTouching = false;
    // A second pinch during the same first touch would otherwise be compared with the end of the
    // last one, and the node would jump.
    lastPinchDistance = 0;
    lastPinchAngle = 0;
}

void ZyBase::touchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {
    engine::logDebug(engine::kLogTag, "%s: %s", "ZyBase::touchesCancelled", "touches cancelled");
    resetVariable();
}
