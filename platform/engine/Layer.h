#pragma once

#include "engine/KeypadDelegate.h"
#include "engine/Node.h"
#include "engine/TouchDelegate.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

// A window-sized node that can take touches and the back and menu keys. It
// registers with the dispatchers while it is on stage and its switches are on.
class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate {
  public:
    static Layer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // Registers this layer as the touch mode asks; subclasses may register differently.
    virtual void registerWithTouchDispatcher();
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // AllAtOnce (the default) receives touch sets; OneByOne claims single touches.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Whether a touch claimed in OneByOne mode is hidden from lower handlers.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Clips this layer and its children to a rectangle in the layer's own space.
    void setClippingRect(const Rect& rect);
    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    const Rect& getClippingRect() const { return clippingRect_; }
    void visit(Renderer& renderer) override;

  private:
    void unregisterTouches();
    void reregisterTouches();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    bool clippingEnabled_ = false;
    Rect clippingRect_;
};

}  // namespace engine
