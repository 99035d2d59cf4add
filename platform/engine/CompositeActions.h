#pragma once

#include <vector>

#include "engine/Action.h"

namespace engine {

// The reverse of an interval action, which is itself an interval action; null when
// there is none.
ActionInterval* reverseInterval(const ActionInterval& action);

// Runs two actions one after the other. The first is always finished, updated to
// its end and stopped, before the second starts, even when a long frame jumps over
// it, so instant actions inside happen exactly once per run.
class Sequence : public ActionInterval {
  public:
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // Chains the actions; null entries are skipped. Null when none is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; null when one of them has no reverse.
    Sequence* reverse() const override;

  private:
    FiniteTimeAction* actions_[2] = {nullptr, nullptr};
    // The fraction of the duration taken by the first action.
    float split_ = 0;
    // The action that ran last: -1 before the first update.
    int last_ = -1;
};

// Runs two actions side by side; the shorter one is padded with a delay, so the
// spawn lasts as long as the longer.
class Spawn : public ActionInterval {
  public:
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    // Null entries are skipped. Null when none is left.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    bool init(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    // Null when one of the actions has no reverse.
    Spawn* reverse() const override;

  private:
    FiniteTimeAction* one_ = nullptr;
    FiniteTimeAction* two_ = nullptr;
};

// Runs an action a number of times, restarting it from scratch for each run.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    // Null when the inner action has no reverse.
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_; }
    unsigned int getTimes() const { return times_; }

  private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 1;
    unsigned int completed_ = 0;
    bool innerRunning_ = false;
};

// Runs an action again and again until stopped. Time left over when a run ends
// goes to the next run, so the loops keep their rhythm at any frame rate.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    RepeatForever* clone() const override;
    // Null when the inner action has no reverse.
    RepeatForever* reverse() const;

    ActionInterval* getInnerAction() const { return inner_; }

  private:
    ActionInterval* inner_ = nullptr;
};

// Runs an action faster or slower: 2 is twice as fast, 0 holds it still.
class Speed : public Action {
  public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);
    ~Speed() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void step(float dt) override;
    Speed* clone() const override;
    // Null when the inner action has no reverse.
    Speed* reverse() const;

    float getSpeed() const { return speed_; }
    // A negative speed is treated as 0.
    void setSpeed(float speed);
    ActionInterval* getInnerAction() const { return inner_; }

  private:
    ActionInterval* inner_ = nullptr;
    float speed_ = 1;
};

}  // namespace engine
