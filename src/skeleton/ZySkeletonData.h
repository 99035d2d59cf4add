#pragma once

#include "engine/Ref.h"

namespace skeletal {
class Atlas;
class SkeletonData;
}  // namespace skeletal

// One parsed skeleton and the atlas it draws from, shared by every node made
// from it; both go when the last holder lets go.
class ZySkeletonData : public engine::Ref {
  public:
    // Autoreleased. Either part may be null (a skeleton that failed to parse).
    static ZySkeletonData* create(skeletal::SkeletonData* skeletonData, skeletal::Atlas* atlas);

    ZySkeletonData() = default;
    ~ZySkeletonData() override;
    bool init(skeletal::SkeletonData* skeletonData, skeletal::Atlas* atlas);

    skeletal::SkeletonData* getSkeletonData() const { return skeletonData; }
    skeletal::Atlas* getAtlas() const { return atlas; }

  private:
    skeletal::SkeletonData* skeletonData = nullptr;
    skeletal::Atlas* atlas = nullptr;
};
