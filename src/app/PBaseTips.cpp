/*
 * Shows one numbered tip picture in a window that grows open, stays for five seconds and shrinks
 * away. A tap and the timer end in the same handler, onClickTipsWindow, and onTipsWindowClosed
 * removes the window after the closing animation. tipsWindow is null when no tip is open;
 * tipsShade is a child of the window, so the two pointers are cleared together.
 */
#include <string>

#include "app/PBase.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

namespace {

constexpr float kTipsWindowSize = 9999;
constexpr float kTipsShadeSize = 99999;
constexpr int kTipsWindowZOrder = 10000;
constexpr int kTipsWindowPriority = -100001;
constexpr float kClosedScale = 0.2f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kShownSeconds = 5.0f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kShadeInSeconds = 0.6f;
constexpr std::uint8_t kShadeOpacity = 80;

}  // namespace

void PBase::showGameTipsWindow(int n) {
    // A new tip replaces an open one at once, without the closing animation.
    if (tipsWindow) {
        tipsWindow->removeFromParent();
        tipsWindow = nullptr;
        tipsShade = nullptr;
    }
    ZyLayer* window = ZyLayer::create();
    if (!window)
        return;
    window->setContentSize(engine::Size(kTipsWindowSize, kTipsWindowSize));
    window->ignoreAnchorPointForPosition(false);
    window->setAnchorPoint(engine::Point(0.5f, 0.5f));
    window->setPosition(winSize.width / 2, winSize.height / 2);
    window->clickAble = true;
    window->swallowTouches = true;
    window->touchPriority = kTipsWindowPriority;
    window->noClickMoveEffect();
    window->setOnClick(this, &PBase::onClickTipsWindow);
    addChild(window, kTipsWindowZOrder);
    tipsWindow = window;

    tipsShade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kTipsShadeSize, kTipsShadeSize);
    if (tipsShade) {
        window->addChild(tipsShade);
        tipsShade->runAction(engine::FadeTo::create(kShadeInSeconds, kShadeOpacity));
    }
    const std::string file = "game/MainScene/tips1/tip-" + std::to_string(n) + ".png";
    if (engine::Sprite* tip = engine::Sprite::create(file)) {
        // The window is centred on the screen by its anchor, so the middle of its own area is the
        // middle of the screen.
        tip->setPosition(kTipsWindowSize / 2, kTipsWindowSize / 2);
        window->addChild(tip);
    }

    window->setScale(kClosedScale);
    // Opening takes 0.3 seconds and the wait 5, so the window starts to close by itself after 5.3
    // seconds. The timer calls the handler directly, so it still works after a tap during opening
    // has removed the click handler.
    window->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(kOpenSeconds, 1.0f)),
        engine::DelayTime::create(kShownSeconds),
        engine::CallFuncND::create(this, &PBase::onClickTipsWindow, nullptr)));
}

void PBase::onClickTipsWindow(engine::Node*, void*) {
    if (!tipsWindow)
        return;
    // The window closes once it has fully opened; the handler goes in any case, so
    // only the first tap or the automatic close counts.
    if (tipsWindow->getScale() == 1.0f) {
        // This cancels the waiting automatic close, which could otherwise start a second closing
        // after a tap.
        tipsWindow->stopAllActions();
        tipsWindow->runAction(engine::Sequence::create(
            engine::EaseBackIn::create(engine::ScaleTo::create(kCloseSeconds, kClosedScale)),
            engine::CallFuncN::create(this, &PBase::onTipsWindowClosed)));
        if (tipsShade)
            tipsShade->runAction(engine::FadeTo::create(kCloseSeconds, 0));
    }
    tipsWindow->setOnClick(nullptr, nullptr);
}

void PBase::onTipsWindowClosed(engine::Node* window) {
    // The pointers are cleared only if they still belong to the window that closed, so a newer tip
    // keeps its own.
    if (window == tipsWindow) {
        tipsWindow = nullptr;
        tipsShade = nullptr;
    }
    if (window)
        window->removeFromParent();
}
