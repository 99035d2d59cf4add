/*
 * Tracks where a touch started, was and is, and holds references to a batch of touches for the
 * length of a scope.
 */
#include "engine/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, float x, float y) {
    id_ = id;
    const Point location(x, y);
    if (!placed_) {
        placed_ = true;
        // Giving all three locations the same point makes the first delta zero.
        startLocation_ = location;
        previousLocation_ = location;
    } else {
        previousLocation_ = location_;
    }
    location_ = location;
}

ScopedTouchRetain::ScopedTouchRetain(const std::vector<Touch*>& touches) : touches_(touches) {
    for (Touch* touch : touches_)
        safeRetain(touch);
}

ScopedTouchRetain::~ScopedTouchRetain() {
    for (Touch* touch : touches_) {
        if (touch)
            touch->release();
    }
}

}  // namespace engine
