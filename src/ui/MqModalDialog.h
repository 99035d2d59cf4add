#pragma once

#include <cstdint>

#include "toolkit/ZyLayer.h"

namespace engine {
class Event;
class LayerColor;
class Touch;
}  // namespace engine

// How the content of a modal dialog comes in and goes away.
enum MqModalDialogAnimationType : int {
    kModalDialogAnimationNone = 0,
    // Overshoots, undershoots and settles.
    kModalDialogAnimationPop = 1,
    // Grows with a back-out ease; closing fades and shrinks.
    kModalDialogAnimationEase = 2,
};

// Shows an interactive node as a modal dialog over a dark mask: touches on the
// content reach the content, every other touch is caught and can be reported
// as a click outside.
class MqModalDialog : public ZyLayer {
  public:
    static constexpr int kTouchPriority = -99999;
    static constexpr int kContentTouchPriority = -127;
    static constexpr std::uint8_t kMaskOpacity = 150;
    // Opacity units per second of the mask fades.
    static constexpr float kMaskFadeSpeed = 300;
    static constexpr float kMaskFadeInterval = 0.01f;
    static constexpr float kHideAfterCloseSeconds = 0.6f;
    static constexpr float kRemoveAfterCloseSeconds = 0.7f;

    // Null without content.
    static MqModalDialog* create(ZyBase* content);

    // Declared in this order on purpose: the operations keep their places in
    // the class's table of virtual operations.
    virtual void doShowAnimation(int type);
    virtual void doCloseAnimation(int type);
    using ZyLayer::init;
    virtual bool init(ZyBase* content);

    // Nothing while the dialog is visible.
    virtual void show(MqModalDialogAnimationType type);
    virtual void show(int type);
    // Nothing unless showing; with remove the dialog leaves its parent afterwards.
    virtual void close(bool remove);
    bool isShowing();

    // The handler receives taps outside the content.
    template <typename Target, typename Method>
    void setOnClickOutside(Target target, Method handler) {
        setOnClick(target, handler);
    }

    void stopFadeTimer();
    void fadeInMaskLayerTimer(float dt);
    void fadeOutMaskLayerTimer(float dt);

    // Claims every touch outside the content while shown.
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    ZyBase* getContent() const { return content; }
    engine::LayerColor* getMask() const { return mask; }
    int getAnimationType() const { return animationType; }

  protected:
    // A child of the dialog.
    ZyBase* content = nullptr;
    engine::LayerColor* mask = nullptr;
    int animationType = kModalDialogAnimationNone;

  private:
    void coverWindowWithMask();
    // Moves the mask opacity by delta, stopping the timer at the limit.
    void stepMask(float delta, float limit, void (MqModalDialog::*timer)(float));
};
