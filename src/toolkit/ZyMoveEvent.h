#pragma once

#include <cstdint>

namespace engine {
class Touch;
}

// What a drag looks like at one moment, handed to the will-move-to, moving,
// move-ended, touch-ended and touch-cancelled handlers. It lives only for the
// handler call; handlers must not keep it.
struct ZyMoveEvent {
    // The touch in the parent's coordinates; the node's new position in the
    // will-move-to and moving events of a movable node. Will-move-to handlers may
    // rewrite it.
    float x = 0;
    float y = 0;
    // From the touch's start, in the parent's coordinates.
    float beginOffsetX = 0;
    float beginOffsetY = 0;
    // From the touch's start, in world coordinates.
    float worldOffsetX = 0;
    float worldOffsetY = 0;
    // The largest distance from the start reached so far, per axis.
    float maxOffsetX = 0;
    float maxOffsetY = 0;
    // Since the previous move.
    float deltaX = 0;
    float deltaY = 0;
    // Since the drag last changed direction.
    float turnOffsetX = 0;
    float turnOffsetY = 0;
    // Milliseconds since the touch began.
    std::int64_t elapsed = 0;
    engine::Touch* touch = nullptr;
};
