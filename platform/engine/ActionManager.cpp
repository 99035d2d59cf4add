/*
 * Keeps a list of actions per node and steps them from update(), node by node in order of arrival.
 * Removal only blanks a slot and drops the manager's reference, so indexes stay valid while a step
 * adds or removes actions; sweep() closes the gaps at the end of update(). The map owns the
 * entries and order_ points into it, so both must lose a node together.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    // A node whose actions were all removed but not yet swept still has its entry, and so keeps
    // its old place in order_.
    auto [it, inserted] = targets_.try_emplace(target);
    TargetActions& entry = it->second;
    if (inserted)
        order_.push_back({target, &entry});
    // The paused argument counts only when nothing is running; a further action takes on the state
    // the node already has.
    if (entry.running == 0)
        entry.paused = paused;
    if (std::find(entry.actions.begin(), entry.actions.end(), action) != entry.actions.end()) {
        logError(kLogTag, "%s: %s", "ActionManager::addAction", "the action is already running");
        return;
    }
    action->retain();
    entry.actions.push_back(action);
    ++entry.running;
    // Started last, when the action is already listed and counted, so a lookup made from its start
    // finds it.
    action->startWithTarget(target);
}

// The slot and count are settled before release(), which may destroy the action. stop() is not
// called here; update() does that for actions that finish.
void ActionManager::removeAt(TargetActions& entry, std::size_t index) {
    Action* action = entry.actions[index];
    entry.actions[index] = nullptr;
    --entry.running;
    removedSinceSweep_ = true;
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    // stop() clears the current target, so the original one is the key. It is null for an action
    // never started, which matches no entry.
    auto it = targets_.find(action->getOriginalTarget());
    if (it == targets_.end())
        return;
    auto& actions = it->second.actions;
    auto found = std::find(actions.begin(), actions.end(), action);
    if (found != actions.end())
        removeAt(it->second, found - actions.begin());
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    auto& actions = it->second.actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] && actions[i]->getTag() == tag) {
            // Only the first action with the tag goes; others sharing it keep running.
            removeAt(it->second, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    auto& actions = it->second.actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i])
            removeAt(it->second, i);
    }
}

void ActionManager::removeAllActions() {
    // Entries are emptied but not erased, so this loop, and an update() that may be under way, can
    // carry on.
    for (auto& [target, entry] : targets_) {
        for (std::size_t i = 0; i < entry.actions.size(); ++i) {
            if (entry.actions[i])
                removeAt(entry, i);
        }
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return nullptr;
    for (Action* action : it->second.actions) {
        if (action && action->getTag() == tag)
            return action;
    }
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.running;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        it->second.paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void ActionManager::update(float dt) {
    // Targets and actions added during this frame start stepping on the next one.
    std::size_t targetCount = order_.size();
    for (std::size_t t = 0; t < targetCount; ++t) {
        // Read by index and copied, because a step that adds a node can reallocate order_.
        Node* target = order_[t].target;
        // Map entries stay put until the sweep, whatever the steps add.
        TargetActions& entry = *order_[t].entry;
        if (entry.paused || entry.running == 0)
            continue;
        std::size_t actionCount = entry.actions.size();
        target->retain();  // an action may remove its own node
        for (std::size_t i = 0; i < actionCount; ++i) {
            Action* action = entry.actions[i];
            if (!action)
                continue;
            // Keeps the action alive through its own step, even if that step removes it and the
            // manager's reference goes.
            action->retain();
            action->step(dt);
            // A blank slot means the step removed the action, so it must not be stopped or
            // released again. stop() may remove it as well, hence the second check.
            if (entry.actions[i] == action && action->isDone()) {
                action->stop();
                if (entry.actions[i] == action)
                    removeAt(entry, i);
            }
            action->release();
        }
        target->release();
    }
    sweep();
}

// Must not run while a list is being walked, as it shifts slots and erases entries. Without
// removals there is nothing to do.
void ActionManager::sweep() {
    if (!removedSinceSweep_)
        return;
    removedSinceSweep_ = false;
    std::size_t kept = 0;
    for (const OrderedTarget& ordered : order_) {
        auto& actions = ordered.entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            // This destroys the entry that actions refers to. The node pointer serves only as a
            // key, so the node itself may be gone.
            targets_.erase(ordered.target);
        } else {
            // kept never passes the read position, so compacting in place is fine: with A, B, C
            // and B empty, C moves to slot 1 and two remain.
            order_[kept++] = ordered;
        }
    }
    order_.resize(kept);
}

}  // namespace engine
