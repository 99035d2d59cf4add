/*
 * Plays keyed values onto one bone. The constructor sorts the keys, sample finds the value for a
 * time, and apply combines it with the setup pose and writes it to the bone's local transform,
 * leaving the world transform to be updated afterwards.
 */
#include "skeletal/BoneTimeline.h"

#include "skeletal/Angles.h"
#include "skeletal/Skeleton.h"

namespace skeletal {

BoneTimeline::BoneTimeline(BoneProperty property, int boneIndex, std::vector<Key> keys)
    : property_(property), boneIndex_(boneIndex), keys_(std::move(keys)) {
    sortKeys(keys_);
}

bool BoneTimeline::sample(float time, float& x, float& y) const {
    const KeyPosition position = locateKey(keys_, time);
    if (position.key < 0)
        return false;
    const Key& from = keys_[static_cast<std::size_t>(position.key)];
    x = from.x;
    y = from.y;
    // A nonzero ease means the time lies between two keys, so a next key exists. Rotating from 170
    // to -170 is a turn of 20, not -340, and half way gives 180.
    if (position.ease != 0) {
        const Key& to = keys_[static_cast<std::size_t>(position.key) + 1];
        const float dx =
            property_ == BoneProperty::Rotate ? shortestTurn(to.x - from.x) : to.x - from.x;
        x += dx * position.ease;
        y += (to.y - from.y) * position.ease;
    }
    return true;
}

void BoneTimeline::apply(Skeleton& skeleton, float time) const {
    std::vector<Bone>& bones = skeleton.getBones();
    if (boneIndex_ < 0 || static_cast<std::size_t>(boneIndex_) >= bones.size())
        return;
    float x = 0, y = 0;
    if (!sample(time, x, y))
        return;
    Bone& bone = bones[static_cast<std::size_t>(boneIndex_)];
    const BoneTransform& setup = bone.getData().setup;
    BoneTransform& local = bone.local();
    // Values are built from the setup pose rather than the current one, so applying the same time
    // twice changes nothing further.
    switch (property_) {
        case BoneProperty::Rotate:
            local.rotation = setup.rotation + x;
            break;
        case BoneProperty::Translate:
            local.x = setup.x + x;
            local.y = setup.y + y;
            break;
        case BoneProperty::Scale:
            local.scaleX = setup.scaleX * x;
            local.scaleY = setup.scaleY * y;
            break;
        case BoneProperty::Shear:
            local.shearX = setup.shearX + x;
            local.shearY = setup.shearY + y;
            break;
    }
}

}  // namespace skeletal
