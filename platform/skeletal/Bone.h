#pragma once

#include "engine/Geometry.h"
#include "skeletal/BoneData.h"

namespace skeletal {

// Where the skeleton stands: the transform its root bones hang from. A negative
// scale mirrors the skeleton.
struct SkeletonPlacement {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
};

// A bone of a posed skeleton: its current local values and the world transform
// made from them. The world matrix [a b; c d] has the bone's x axis in (a, c)
// and its y axis in (b, d); y is up and angles are counter-clockwise degrees.
class Bone {
  public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent), local_(data.setup) {}

    const BoneData& getData() const { return *data_; }
    Bone* getParent() const { return parent_; }

    BoneTransform& local() { return local_; }
    const BoneTransform& local() const { return local_; }
    void setToSetupPose() { local_ = data_->setup; }

    // Inactive bones belong to a skin that is not on; their slots are not drawn.
    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    // Needs the parent's world transform to be current. The non-skewing model
    // (exports before 3.0) accumulates rotation and scale along the chain
    // instead of composing matrices.
    void updateWorldTransform(const SkeletonPlacement& placement, bool nonSkewingScale);

    float getA() const { return a_; }
    float getB() const { return b_; }
    float getC() const { return c_; }
    float getD() const { return d_; }
    float getWorldX() const { return worldX_; }
    float getWorldY() const { return worldY_; }
    engine::Point getWorldPosition() const { return {worldX_, worldY_}; }
    // Direction of the bone's x axis in degrees.
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;

    engine::Point localToWorld(const engine::Point& p) const {
        return {a_ * p.x + b_ * p.y + worldX_, c_ * p.x + d_ * p.y + worldY_};
    }

  private:
    void updateNonSkewing(const SkeletonPlacement& placement);
    // The parent's matrix as this bone's transform mode takes it over.
    void inheritedParentMatrix(const SkeletonPlacement& placement, float& pa, float& pb, float& pc,
                               float& pd) const;

    const BoneData* data_;
    Bone* parent_;
    BoneTransform local_;
    bool active_ = true;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1;
    float worldX_ = 0, worldY_ = 0;
    // The non-skewing model's rotation and scale along the chain, placement excluded.
    float chainRotation_ = 0, chainScaleX_ = 1, chainScaleY_ = 1;
};

}  // namespace skeletal
