#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Action;
class Node;

// Steps every running action once per frame. Actions are retained while they run;
// targets are not (a node stops its actions before it dies). Actions may start,
// stop or remove nodes from inside their own step.
class ActionManager : public Ref {
  public:
    ActionManager() = default;
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, Node* target) const;
    unsigned int numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

  private:
    struct TargetActions {
        // Removed actions become null; the end of the next update sweeps them out.
        std::vector<Action*> actions;
        unsigned int running = 0;
        bool paused = false;
    };

    void removeAt(TargetActions& entry, std::size_t index);
    void sweep();

    struct OrderedTarget {
        Node* target;
        TargetActions* entry;  // map entries stay where they are until erased
    };

    std::unordered_map<Node*, TargetActions> targets_;
    // Targets in the order their first action arrived, so frames are repeatable.
    std::vector<OrderedTarget> order_;
    // Whether an action was removed since the last sweep.
    bool removedSinceSweep_ = false;
};

}  // namespace engine
