#pragma once

#include <vector>

#include "skeletal/Timeline.h"

namespace skeletal {

// Replaces the whole draw order at each key.
class DrawOrderTimeline : public Timeline {
  public:
    struct Key {
        float time = 0;
        std::vector<int> order;  // slot indices, back to front; empty for the setup order
    };

    explicit DrawOrderTimeline(std::vector<Key> keys);

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return lastKeyTime(keys_); }

  private:
    std::vector<Key> keys_;
};

}  // namespace skeletal
