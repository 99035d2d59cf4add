/*
 * Draws a random wait between two limits when built and again at each start, so a repeated action
 * does not keep one fixed delay.
 */
#include "toolkit/ZyActionDelayTimeRandom.h"

#include "toolkit/ZyUtils.h"

namespace {
constexpr float kStepsPerSecond = 10000;
}  // namespace

ZyActionDelayTimeRandom* ZyActionDelayTimeRandom::create(float minSeconds, float maxSeconds) {
    return engine::createAutoreleased<ZyActionDelayTimeRandom>(minSeconds, maxSeconds);
}

bool ZyActionDelayTimeRandom::init(float minSeconds, float maxSeconds) {
    min_ = minSeconds;
    max_ = maxSeconds;
    initWithDuration(getNewDuration());
    return true;
}

ZyActionDelayTimeRandom* ZyActionDelayTimeRandom::clone() const {
    return create(min_, max_);
}

void ZyActionDelayTimeRandom::startWithTarget(engine::Node* target) {
    setDuration(getNewDuration());
    engine::ActionInterval::startWithTarget(target);
}

float ZyActionDelayTimeRandom::getNewDuration() const {
    // Limits of 1 and 3 s give 20000 steps, and a draw of 5000 waits 1.5 s. Equal or reversed
    // limits return the minimum without drawing.
    const int steps = static_cast<int>((max_ - min_) * kStepsPerSecond);
    if (steps <= 0)
        return min_;
    return min_ + static_cast<float>(ZyUtils::randomInt(steps)) / kStepsPerSecond;
}
