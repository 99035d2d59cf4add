#pragma once

#include <functional>
#include <type_traits>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Handler.h"

namespace engine {

// An instant action that applies its effect once per run, however often the
// composites around it call update().
class OneShotAction : public ActionInstant {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) final;

  protected:
    virtual void apply(Node* target) = 0;

  private:
    bool applied_ = false;
};

class Place : public OneShotAction {
  public:
    static Place* create(const Point& position);
    bool init(const Point& position);
    Place* clone() const override;

  protected:
    void apply(Node* target) override;

  private:
    Point position_;
};

class Show : public OneShotAction {
  public:
    static Show* create();
    bool init() { return true; }
    Show* clone() const override;
    FiniteTimeAction* reverse() const override;

  protected:
    void apply(Node* target) override;
};

class Hide : public OneShotAction {
  public:
    static Hide* create();
    bool init() { return true; }
    Hide* clone() const override;
    FiniteTimeAction* reverse() const override;

  protected:
    void apply(Node* target) override;
};

class ToggleVisibility : public OneShotAction {
  public:
    static ToggleVisibility* create();
    bool init() { return true; }
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override { return clone(); }

  protected:
    void apply(Node* target) override;
};

// Acts on targets that are Flippable and leaves other nodes alone.
class FlipX : public OneShotAction {
  public:
    static FlipX* create(bool flip);
    bool init(bool flip);
    FlipX* clone() const override;
    FlipX* reverse() const override;

  protected:
    void apply(Node* target) override;

  private:
    bool flip_ = false;
};

class FlipY : public OneShotAction {
  public:
    static FlipY* create(bool flip);
    bool init(bool flip);
    FlipY* clone() const override;
    FlipY* reverse() const override;

  protected:
    void apply(Node* target) override;

  private:
    bool flip_ = false;
};

// Takes the target out of its parent, which may destroy it.
class RemoveSelf : public OneShotAction {
  public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;

  protected:
    void apply(Node* target) override;

  private:
    bool cleanup_ = true;
};

// Base of the actions that call back into game code. When the callback is a member
// function of a Ref, that object is retained for as long as the action exists, so
// it cannot be destroyed before the call.
class CallbackAction : public OneShotAction {
  public:
    ~CallbackAction() override;

  protected:
    // Retains the object a member-function callback is called on, when it is a Ref.
    template <typename Callback, typename T>
    static Callback* withOwner(Callback* action, T* object) {
        if constexpr (std::is_base_of_v<Ref, T>) {
            if (action)
                action->setOwner(object);
        }
        return action;
    }
    void setOwner(Ref* owner);
    Ref* owner_ = nullptr;
};

class CallFunc : public CallbackAction {
  public:
    using Function = std::function<void()>;

    template <typename T, typename U>
    static CallFunc* create(T* object, void (U::*method)()) {
        return withOwner(create(Handler<void()>(object, method)), object);
    }
    static CallFunc* create(const Handler<void()>& handler);
    static CallFunc* create(Function function);
    bool init(Function function, Ref* owner);
    CallFunc* clone() const override;
    // Calls are kept when a sequence around them is reversed.
    CallFunc* reverse() const override { return clone(); }

  protected:
    void apply(Node* target) override;

  private:
    Function function_;
};

// Its callback receives the target.
class CallFuncN : public CallbackAction {
  public:
    using Function = std::function<void(Node*)>;

    template <typename T, typename U>
    static CallFuncN* create(T* object, void (U::*method)(Node*)) {
        return withOwner(create(Handler<void(Node*)>(object, method)), object);
    }
    static CallFuncN* create(const Handler<void(Node*)>& handler);
    static CallFuncN* create(Function function);
    bool init(Function function, Ref* owner);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

  protected:
    void apply(Node* target) override;

  private:
    Function function_;
};

// Its callback receives the target and the data given at creation.
class CallFuncND : public CallbackAction {
  public:
    using Function = std::function<void(Node*, void*)>;

    template <typename T, typename U>
    static CallFuncND* create(T* object, void (U::*method)(Node*, void*), void* data) {
        return withOwner(create(Handler<void(Node*, void*)>(object, method), data), object);
    }
    static CallFuncND* create(const Handler<void(Node*, void*)>& handler, void* data);
    static CallFuncND* create(Function function, void* data);
    bool init(Function function, void* data, Ref* owner);
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override { return clone(); }

  protected:
    void apply(Node* target) override;

  private:
    Function function_;
    void* data_ = nullptr;
};

}  // namespace engine
