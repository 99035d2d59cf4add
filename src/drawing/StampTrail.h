#pragma once

#include "engine/Geometry.h"

// Where a pen's stamps fall along consecutive segments: exactly one step apart along
// the path, the remainder of a segment carried into the next, however the touch events
// fall.
class StampTrail {
  public:
    // A new trail: its next segment starts afresh at that segment's own start.
    void restart();

    // Puts stamp(position, from, to) for every stamp of the segment to b, in order; a
    // stamp turns from `from` towards `to`. False when the segment was too short to
    // stamp and its length is carried on.
    template <typename Stamp>
    bool segment(const engine::Point& a, const engine::Point& b, Stamp&& stamp);

    void setStep(int step) { step_ = step < 1 ? 1 : step; }
    int getStep() const { return step_; }
    // A rotating stamp's first position is put only once its direction is known.
    void setAutoRotate(bool autoRotate) { autoRotate_ = autoRotate; }
    void setFirstStampOwed(bool owed) { firstStampOwed_ = owed; }
    bool isFirstStampOwed() const { return firstStampOwed_; }

    const engine::Point& getLastStamp() const { return lastStamp_; }
    bool isAtFirstPoint() const { return firstPoint_; }

  private:
    static constexpr float kNowhere = -99999.0f;

    engine::Point lastStamp_{kNowhere, kNowhere};
    bool firstPoint_ = false;
    int step_ = 1;
    bool autoRotate_ = false;
    bool firstStampOwed_ = false;
};

template <typename Stamp>
bool StampTrail::segment(const engine::Point& a, const engine::Point& b, Stamp&& stamp) {
    engine::Point start = lastStamp_;
    if (firstPoint_) {
        start = a;
        lastStamp_ = a;
    }
    const float length = start.distance(b);
    const float step = static_cast<float>(step_);
    if (length < step) {
        if (!firstPoint_)
            return false;
        if (!autoRotate_)
            stamp(b, lastStamp_, b);
        lastStamp_ = b;
    } else {
        const engine::Point delta = b - start;
        for (int k = (firstPoint_ && !autoRotate_) ? 0 : 1; k * step <= length; ++k) {
            const engine::Point position = start + delta * (k * step / length);
            if (firstStampOwed_) {
                stamp(start, start, position);
                firstStampOwed_ = false;
            }
            stamp(position, lastStamp_, position);
            lastStamp_ = position;
        }
    }
    firstPoint_ = false;
    return true;
}
