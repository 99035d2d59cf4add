/*
 * Computes a bone's world matrix and position from its local values, its parent and the skeleton's
 * placement. One model multiplies the parent's matrix, adjusted for the transform mode, by the
 * local one; the other builds the matrix from rotation and scale gathered along the chain. Both
 * read the parent's results, so parents must be updated before their children.
 */
#include "skeletal/Bone.h"

#include <cmath>

namespace skeletal {

namespace {

float cosDegrees(float degrees) {
    return std::cos(engine::degreesToRadians(degrees));
}

float sinDegrees(float degrees) {
    return std::sin(engine::degreesToRadians(degrees));
}

}  // namespace

void Bone::updateWorldTransform(const SkeletonPlacement& placement, bool nonSkewingScale) {
    if (nonSkewingScale) {
        updateNonSkewing(placement);
        return;
    }
    const BoneTransform& l = local_;
    // Shear turns each axis on its own: x by shearX, y by shearY.
    const float la = cosDegrees(l.rotation + l.shearX) * l.scaleX;
    const float lc = sinDegrees(l.rotation + l.shearX) * l.scaleX;
    const float lb = cosDegrees(l.rotation + 90 + l.shearY) * l.scaleY;
    const float ld = sinDegrees(l.rotation + 90 + l.shearY) * l.scaleY;

    // A root starts from the placement's scale alone. OnlyTranslation keeps these values too, as
    // inheritedParentMatrix then returns without writing.
    float pa = placement.scaleX, pb = 0, pc = 0, pd = placement.scaleY;
    if (parent_) {
        // The position goes through the parent's full matrix whatever the transform mode; the mode
        // affects only the axes.
        worldX_ = parent_->a_ * l.x + parent_->b_ * l.y + parent_->worldX_;
        worldY_ = parent_->c_ * l.x + parent_->d_ * l.y + parent_->worldY_;
        inheritedParentMatrix(placement, pa, pb, pc, pd);
    } else {
        worldX_ = placement.x + placement.scaleX * l.x;
        worldY_ = placement.y + placement.scaleY * l.y;
    }
    a_ = pa * la + pb * lc;
    b_ = pa * lb + pb * ld;
    c_ = pc * la + pd * lc;
    d_ = pc * lb + pd * ld;
}

void Bone::inheritedParentMatrix(const SkeletonPlacement& placement, float& pa, float& pb,
                                 float& pc, float& pd) const {
    const TransformMode mode = data_->transformMode;
    if (mode == TransformMode::OnlyTranslation)
        return;
    pa = parent_->a_;
    pb = parent_->b_;
    pc = parent_->c_;
    pd = parent_->d_;
    // A zero placement scale cannot be divided out below, so the parent's matrix is then taken
    // whole.
    if (mode == TransformMode::Normal || placement.scaleX == 0 || placement.scaleY == 0)
        return;
    // Dropping the parent's rotation or scale happens in skeleton space, so the
    // placement's mirroring still applies afterwards.
    float qa = pa / placement.scaleX, qb = pb / placement.scaleX;
    float qc = pc / placement.scaleY, qd = pd / placement.scaleY;
    const float lengthX = std::hypot(qa, qc), lengthY = std::hypot(qb, qd);
    // Only the axis lengths survive. They are never negative, so rotation and mirroring both drop
    // out.
    if (mode == TransformMode::NoRotationOrReflection) {
        qa = lengthX;
        qc = 0;
        qb = 0;
        qd = lengthY;
    } else {
        // A negative determinant means the axes are mirrored. For axes (2, 0) and (0, -3) the unit
        // axes are (1, 0) and (0, -1); NoScale keeps them, while NoScaleOrReflection flips the
        // second to (0, 1).
        const bool reflected = qa * qd - qb * qc < 0;
        if (lengthX > 0) {
            qa /= lengthX;
            qc /= lengthX;
        }
        if (lengthY > 0) {
            qb /= lengthY;
            qd /= lengthY;
        }
        if (mode == TransformMode::NoScaleOrReflection && reflected) {
            qb = -qb;
            qd = -qd;
        }
    }
    pa = placement.scaleX * qa;
    pb = placement.scaleX * qb;
    pc = placement.scaleY * qc;
    pd = placement.scaleY * qd;
}

// The parent must have been updated by this same model, since the chain values are set only here.
// Scale stays on the bone's own axes: under a parent with scaleX 2, a child turned by 90 degrees
// gets an x axis of length 2, where composed matrices would give 1. Shear takes no part.
void Bone::updateNonSkewing(const SkeletonPlacement& placement) {
    const BoneTransform& l = local_;
    chainRotation_ = l.rotation;
    chainScaleX_ = l.scaleX;
    chainScaleY_ = l.scaleY;
    if (parent_) {
        if (data_->inheritsRotation())
            chainRotation_ += parent_->chainRotation_;
        if (data_->inheritsScale()) {
            chainScaleX_ *= parent_->chainScaleX_;
            chainScaleY_ *= parent_->chainScaleY_;
        }
        worldX_ = parent_->a_ * l.x + parent_->b_ * l.y + parent_->worldX_;
        worldY_ = parent_->c_ * l.x + parent_->d_ * l.y + parent_->worldY_;
    } else {
        worldX_ = placement.x + placement.scaleX * l.x;
        worldY_ = placement.y + placement.scaleY * l.y;
    }
    const float cosine = cosDegrees(chainRotation_), sine = sinDegrees(chainRotation_);
    a_ = placement.scaleX * cosine * chainScaleX_;
    b_ = -placement.scaleX * sine * chainScaleY_;
    c_ = placement.scaleY * sine * chainScaleX_;
    d_ = placement.scaleY * cosine * chainScaleY_;
}

float Bone::getWorldRotationX() const {
    return engine::radiansToDegrees(std::atan2(c_, a_));
}

// A length, so mirroring does not show in the sign.
float Bone::getWorldScaleX() const {
    return std::hypot(a_, c_);
}

float Bone::getWorldScaleY() const {
    return std::hypot(b_, d_);
}

}  // namespace skeletal
