#pragma once

#include <memory>
#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"
#include "skeletal/SlotData.h"

namespace skeletal {

class SkeletonData;

// Draws an animated skeleton. The skeleton's origin is the node's origin and
// its units are node units. Once running, every frame advances the animation
// state and poses the skeleton; setup changes (skin, attachments) show from
// the next pose.
//
// Colours: each region is tinted by skeleton × slot × attachment colour and the
// node's colour and opacity, then premultiplied. Page textures always hold
// premultiplied pixels (straight-alpha pages are premultiplied when loaded, pma
// pages are loaded as they are), so every blend mode uses its premultiplied
// form.
class SkeletonNode : public engine::Node {
  public:
    // Null with a log line when either file is missing or malformed.
    static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile);
    // Shares already parsed data; several nodes may use the same.
    static SkeletonNode* createWithData(SkeletonData* data);

    SkeletonNode() = default;
    ~SkeletonNode() override;
    using engine::Node::init;
    bool init(const std::string& jsonFile, const std::string& atlasFile);
    bool initWithData(SkeletonData* data);

    Skeleton& getSkeleton() { return *skeleton_; }
    const Skeleton& getSkeleton() const { return *skeleton_; }
    AnimationState& getState() { return *state_; }
    SkeletonData* getData() const { return skeleton_->getData(); }

    bool setAnimation(int trackIndex, const std::string& name, bool loop) {
        return state_->setAnimation(trackIndex, name, loop);
    }
    bool addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0) {
        return state_->addAnimation(trackIndex, name, loop, delay);
    }
    bool setSkin(const std::string& name) { return skeleton_->setSkin(name); }
    // An empty attachment key clears the slot.
    bool setAttachment(const std::string& slotName, const std::string& key) {
        return skeleton_->setAttachment(slotName, key);
    }
    void setTimeScale(float scale) { state_->setTimeScale(scale); }
    float getTimeScale() const { return state_->getTimeScale(); }

    // Poses the skeleton from the animation state without advancing time.
    void updatePose();
    // The posed region attachments in node space; empty when none is shown.
    engine::Rect getBoundingBox() const { return skeleton_->getBoundingBox(); }

    static engine::BlendFunc blendFuncFor(BlendMode mode);

    void onEnter() override;
    void update(float dt) override;
    void draw(engine::Renderer& renderer) override;

  private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace skeletal
