/*
 * Base behaviour of actions: intervals turn summed time into a fraction for update(), instant ones
 * pass 1 at once.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

// originalTarget_ stays, because ActionManager::removeAction finds the action through it.
void Action::stop() {
    target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

void ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Testing isDone() first avoids dividing by a zero duration.
    float progress = isDone() ? 1.0f : elapsed_ / duration_;
    update(std::clamp(progress, 0.0f, 1.0f));
}

void ActionInstant::step(float) {
    update(1);
}

}  // namespace engine
