#pragma once

#include "engine/Ref.h"
#include "engine/Timing.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

// Something that changes a node over time. The action manager steps it once per
// frame until it is done, then stops it.
class Action : public Ref {
  public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies progress t in [0, 1].
    virtual void update(float t);
    // A fresh, unstarted action with the same parameters.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

  private:
    int tag_ = kActionTagInvalid;
};

// An action with a known duration, which sequences and spawns can combine.
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    // The action that undoes this one; null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

  protected:
    float duration_ = 0;
};

// Runs over its duration; update() receives the elapsed fraction.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return elapsed_ >= duration_ - kTimeTolerance; }
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;

  protected:
    void initWithDuration(float duration);

  private:
    float elapsed_ = 0;
};

// Happens at once: its first step applies it and it is done.
class ActionInstant : public FiniteTimeAction {
  public:
    bool isDone() const override { return true; }
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
};

}  // namespace engine
