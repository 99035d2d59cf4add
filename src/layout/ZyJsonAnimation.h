#pragma once

#include <vector>

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace mq {
struct Json;
}

// One keyframe animation of a layout: an action per animated node.
class ZyJsonAnimation {
  public:
    ZyJsonAnimation() = default;
    ~ZyJsonAnimation();
    ZyJsonAnimation(const ZyJsonAnimation&) = delete;
    ZyJsonAnimation& operator=(const ZyJsonAnimation&) = delete;

    // Builds the node's action from an "actionframelist" entry; null when there are no
    // frames. endTime receives the end of the last frame.
    static engine::Action* createNodeAction(engine::Node* node, mq::Json* actionNode,
                                            float unitTime, bool loop, float* endTime);

    // Retains the action.
    void addNodeAction(engine::Node* node, engine::Action* action);
    void playAnimation(bool stopOthers);
    void stopAnimation();
    bool isAnimationPlaying() const;

    float duration = 0;
    bool loop = false;

  private:
    std::vector<engine::Node*> nodes;
    std::vector<engine::Action*> actions;
};
