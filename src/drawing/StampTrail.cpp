/*
 * Resets a trail so that its next segment begins at its own start.
 */
#include "drawing/StampTrail.h"

void StampTrail::restart() {
    lastStamp_ = engine::Point(kNowhere, kNowhere);
    firstPoint_ = true;
}
