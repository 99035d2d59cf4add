#pragma once

#include <vector>

#include "skeletal/Curve.h"
#include "skeletal/Timeline.h"

namespace skeletal {

enum class BoneProperty { Rotate, Translate, Scale, Shear };

// Rotation and translation add to the setup pose, scale multiplies it, shear adds.
class BoneTimeline : public Timeline {
  public:
    // A rotate key keeps its angle in x.
    struct Key {
        float time = 0;
        float x = 0;
        float y = 0;
        Curve curve;
    };

    BoneTimeline(BoneProperty property, int boneIndex, std::vector<Key> keys);

    BoneProperty getProperty() const { return property_; }
    int getBoneIndex() const { return boneIndex_; }
    const std::vector<Key>& getKeys() const { return keys_; }

    // The keyed value at `time`; false before the first key. Rotation turns the
    // short way between keys.
    bool sample(float time, float& x, float& y) const;

    void apply(Skeleton& skeleton, float time) const override;
    float getDuration() const override { return lastKeyTime(keys_); }

  private:
    BoneProperty property_;
    int boneIndex_;
    std::vector<Key> keys_;
};

}  // namespace skeletal
