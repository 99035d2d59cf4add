#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "skeletal/Curve.h"
#include "skeletal/Timeline.h"

namespace skeletal {

// Switches a slot's attachment at each key, without blending.
class AttachmentTimeline : public Timeline {
  public:
    struct Key {
        float time = 0;
        std::string attachment;  // attachment key; empty clears the slot
    };

    AttachmentTimeline(int slotIndex, std::vector<Key> keys);

    int getSlotIndex() const { return slotIndex_; }
    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return lastKeyTime(keys_); }

  private:
    int slotIndex_;
    std::vector<Key> keys_;
};

// Sets a slot's colour; each channel follows the key's curve.
class ColorTimeline : public Timeline {
  public:
    struct Key {
        float time = 0;
        engine::Color4F color;
        Curve curve;
    };

    ColorTimeline(int slotIndex, std::vector<Key> keys);

    int getSlotIndex() const { return slotIndex_; }
    // False before the first key.
    bool sample(float time, engine::Color4F& color) const;
    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return lastKeyTime(keys_); }

  private:
    int slotIndex_;
    std::vector<Key> keys_;
};

}  // namespace skeletal
