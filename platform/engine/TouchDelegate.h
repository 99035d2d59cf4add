#pragma once

#include <vector>

#include "engine/Touch.h"

namespace engine {

// Receives touches one at a time and claims the ones it wants by returning true
// from ccTouchBegan; only claimed touches come back as moved, ended or cancelled.
class TargetedTouchDelegate {
  public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool ccTouchBegan(Touch*, Event*) { return false; }
    virtual void ccTouchMoved(Touch*, Event*) {}
    virtual void ccTouchEnded(Touch*, Event*) {}
    virtual void ccTouchCancelled(Touch*, Event*) {}
};

// Receives every touch that no targeted delegate swallowed, as a set.
class StandardTouchDelegate {
  public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const std::vector<Touch*>&, Event*) {}
    virtual void ccTouchesMoved(const std::vector<Touch*>&, Event*) {}
    virtual void ccTouchesEnded(const std::vector<Touch*>&, Event*) {}
    virtual void ccTouchesCancelled(const std::vector<Touch*>&, Event*) {}
};

}  // namespace engine
