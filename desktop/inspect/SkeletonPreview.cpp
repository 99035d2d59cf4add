#include "SkeletonPreview.h"

#include <algorithm>

#include "PreviewShot.h"
#include "ViewFit.h"
#include "skeletal/SkeletonNode.h"

namespace inspect {

namespace {

// Share of the frame the pose may fill, so that its edges stay in view.
constexpr float kFill = 0.9f;
// A mid grey, so that dark outlines and light parts both stand out.
constexpr engine::Color4F kBackground{0.5f, 0.5f, 0.5f, 1};

bool applyPose(skeletal::SkeletonNode& node, const SkeletonPose& pose) {
    if (!pose.skin.empty() && !node.setSkin(pose.skin))
        return false;
    if (!pose.animation.empty()) {
        if (!node.setAnimation(0, pose.animation, true))
            return false;
        node.getState().update(pose.time);
    }
    node.updatePose();
    return true;
}

// Scales the pose's bounds to the frame and puts their centre at its centre.
void fitToFrame(skeletal::SkeletonNode& node) {
    const engine::Rect bounds = node.getBoundingBox();
    float scale = 1;
    if (bounds.size.width > 0 && bounds.size.height > 0)
        scale = std::min(desktop::kDesignWidth * kFill / bounds.size.width,
                         desktop::kDesignHeight * kFill / bounds.size.height);
    node.setScale(scale);
    node.setPosition(desktop::kDesignWidth / 2 - bounds.getMidX() * scale,
                     desktop::kDesignHeight / 2 - bounds.getMidY() * scale);
}

}  // namespace

bool previewSkeleton(skeletal::SkeletonData* data, const SkeletonPose& pose,
                     const std::string& shotPath) {
    skeletal::SkeletonNode* node = skeletal::SkeletonNode::createWithData(data);
    if (!node || !applyPose(*node, pose))
        return false;
    fitToFrame(*node);

    return shootPreview(node, PreviewShot{kBackground, 0}, shotPath);
}

}  // namespace inspect
