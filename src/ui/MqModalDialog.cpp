/*
 * Runs a modal dialog whose mask and content node are both children of the dialog. The content's
 * enabled flag tells whether the dialog is showing. show() and close() each start a timer that
 * fades the mask and a scale animation on the content; close() also runs a sequence on the dialog
 * itself that hides it, and removes it if asked, once those effects are over. init() has to
 * succeed before other calls, as they use content and mask unchecked.
 */
#include "ui/MqModalDialog.h"

#include <cmath>
#include <vector>

#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "toolkit/ZyInstantActions.h"
#include "toolkit/ZyUtils.h"

namespace {

constexpr float kStartScale = 0.5f;
constexpr float kEaseSeconds = 0.5f;
constexpr float kEaseCloseScale = 0.5f;

}  // namespace

MqModalDialog* MqModalDialog::create(ZyBase* content) {
    return engine::createAutoreleased<MqModalDialog>(content);
}

bool MqModalDialog::init(ZyBase* dialogContent) {
    if (!dialogContent || !dialogContent->nodeInstance()) {
        engine::logDebug(engine::kLogTag, "%s: %s", "MqModalDialog::init", "no content");
        return false;
    }
    if (!ZyLayer::init())
        return false;
    setVisible(false);
    clickAble = true;
    swallowTouches = true;
    touchPriority = kTouchPriority;
    noClickMoveEffect();

    mask = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    if (!mask)
        return false;
    addChild(mask);

    content = dialogContent;
    // The scale saved here is the resting size the animations work from, so the content needs its
    // final scale before it is handed over.
    content->saveCurrentScale();
    content->clickAble = true;
    content->swallowTouches = true;
    content->touchPriority = kContentTouchPriority;
    content->noClickMoveEffect();
    // isShowing() and close() read this flag, so a new dialog counts as closed.
    content->setEnabled(false, true);
    addChild(content->nodeInstance());
    return true;
}

bool MqModalDialog::isShowing() {
    return content->isEnabled();
}

void MqModalDialog::show(MqModalDialogAnimationType type) {
    show(static_cast<int>(type));
}

void MqModalDialog::show(int type) {
    // The dialog stays visible for 0.6 seconds after close(), so a show() within that time does
    // nothing either.
    if (isVisible())
        return;
    animationType = type;
    // Hidden until the starting scale is set, so the content does not flash up at full size; the
    // Pop and Ease sequences begin by showing it.
    content->nodeInstance()->setVisible(false);
    content->setEnabled(true, true);
    setVisible(true);
    coverWindowWithMask();
    stopFadeTimer();
    schedule(&MqModalDialog::fadeInMaskLayerTimer, kMaskFadeInterval);
    doShowAnimation(type);
}

void MqModalDialog::close(bool remove) {
    if (!content->isEnabled())
        return;
    content->setEnabled(false, true);
    stopAllActions();
    // Hiding waits for the close effects: the mask needs at most 150 / 300 = 0.5 seconds, Pop 0.4
    // and Ease 0.5. Removal follows 0.7 - 0.6 = 0.1 seconds after hiding.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(kHideAfterCloseSeconds), engine::Hide::create()};
    if (remove) {
        steps.push_back(
            engine::DelayTime::create(kRemoveAfterCloseSeconds - kHideAfterCloseSeconds));
        steps.push_back(ZyActionRemove::create());
    }
    runAction(engine::Sequence::create(steps));
    // A close during the opening fade must stop that timer, or the two would pull the opacity in
    // opposite directions. The new fade goes on from the present opacity.
    stopFadeTimer();
    schedule(&MqModalDialog::fadeOutMaskLayerTimer, kMaskFadeInterval);
    doCloseAnimation(animationType);
}

void MqModalDialog::coverWindowWithMask() {
    const engine::Size window = engine::Director::getInstance().getWinSize();
    // Converting the window rectangle into the dialog's own coordinates makes the mask fill the
    // window even if the dialog is moved or scaled.
    const engine::Rect covered =
        worldToNodeTransform().apply(engine::Rect(0, 0, window.width, window.height));
    mask->setPosition(covered.origin);
    mask->setContentSize(covered.size);
}

void MqModalDialog::stopFadeTimer() {
    unschedule(&MqModalDialog::fadeInMaskLayerTimer);
    unschedule(&MqModalDialog::fadeOutMaskLayerTimer);
}

void MqModalDialog::fadeInMaskLayerTimer(float dt) {
    stepMask(kMaskFadeSpeed * dt, kMaskOpacity, &MqModalDialog::fadeInMaskLayerTimer);
}

void MqModalDialog::fadeOutMaskLayerTimer(float dt) {
    stepMask(-kMaskFadeSpeed * dt, 0, &MqModalDialog::fadeOutMaskLayerTimer);
}

void MqModalDialog::stepMask(float delta, float limit, void (MqModalDialog::*timer)(float)) {
    float opacity = mask->getOpacity() + delta;
    const bool reached = delta >= 0 ? opacity >= limit : opacity <= limit;
    if (reached) {
        // Without this clamp a fade-out step of -3 from opacity 2 would give -1, which does not
        // fit the 8-bit value set below.
        opacity = limit;
        unschedule(timer);
    }
    mask->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
}

void MqModalDialog::doShowAnimation(int type) {
    engine::Node* node = content->nodeInstance();
    const float scale = content->getSavedScale();
    node->stopAllActions();
    node->setScale(kStartScale * scale);
    if (type == kModalDialogAnimationEase) {
        node->runAction(engine::Sequence::create(
            engine::Show::create(),
            engine::EaseBackOut::create(engine::ScaleTo::create(kEaseSeconds, scale))));
    } else if (type == kModalDialogAnimationPop) {
        // With a saved scale of 2 the content goes from 1 to 2.4, then 1.6, and settles at 2 after
        // 0.4 seconds.
        node->runAction(engine::Sequence::create(
            engine::Show::create(), engine::ScaleTo::create(0.2f, 1.2f * scale),
            engine::ScaleTo::create(0.1f, 0.8f * scale), engine::ScaleTo::create(0.1f, scale)));
    }
}

void MqModalDialog::doCloseAnimation(int type) {
    engine::Node* node = content->nodeInstance();
    const float scale = content->getSavedScale();
    // Drops an opening animation that is still running, which would otherwise go on changing the
    // scale.
    node->stopAllActions();
    if (type == kModalDialogAnimationEase) {
        node->runAction(engine::Sequence::create(
            engine::Spawn::create(
                engine::FadeOut::create(kEaseSeconds),
                engine::EaseBackIn::create(engine::ScaleTo::create(kEaseSeconds, kEaseCloseScale))),
            engine::Hide::create()));
    } else if (type == kModalDialogAnimationPop) {
        node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.3f * scale),
                                                 engine::ScaleTo::create(0.2f, 0.1f * scale),
                                                 engine::Hide::create()));
    }
}

bool MqModalDialog::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isEnabled() || !ZyUtils::isVisibleInParent(this))
        return false;
    // Refusing touches on the content leaves them to it; those elsewhere are claimed and may
    // become a click outside.
    if (content->containsTouchLocation(touch))
        return false;
    // The click zone is measured from where this touch went down.
    beginLocation = lastLocation = touch->getLocation();
    beginTime = ZyUtils::millisecond();
    maybeClick = true;
    return true;
}
