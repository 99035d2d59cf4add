/*
 * Shows a small yes-or-no panel with a shrinking time bar and runs a callback only if the player
 * chooses to leave. Touches, the back key and the clock are three ways to the same end: finish
 * traces the outcome and marks the question done. The overlay steps it through update and takes it
 * down once isDone is true.
 */
#include "LeaveQuestion.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"

namespace desktop {

namespace {

constexpr float kPanelWidth = 420;
constexpr float kPanelHeight = 230;
constexpr float kButtonSize = 160;
constexpr float kBarHeight = 14;

engine::LayerColor* box(const engine::Color4B& colour, float width, float height, float x,
                        float y) {
    engine::LayerColor* layer = engine::LayerColor::create(colour, width, height);
    layer->setAnchorPoint(engine::Point(0, 0));
    layer->setPosition(x, y);
    return layer;
}

engine::Sprite* picture(const char* file, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // An empty sprite stands in for a picture that fails to load, so the callers can position and
    // register the result without a null check.
    if (!sprite)
        sprite = engine::Sprite::create();
    sprite->setPosition(x, y);
    return sprite;
}

}  // namespace

LeaveQuestion::LeaveQuestion(std::function<void()> leave) : leave_(std::move(leave)) {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    // Top centre, small: the game stays in sight around it.
    const float left = origin.x + (visible.width - kPanelWidth) / 2;
    const float bottom = origin.y + visible.height - kPanelHeight - 24;
    node_ = engine::Node::create();
    // Held until the destructor, as the overlay detaches the node before it destroys the question.
    node_->retain();
    node_->addChild(
        box({43, 33, 64, 255}, kPanelWidth + 8, kPanelHeight + 8, left - 4, bottom - 4));
    node_->addChild(box({236, 246, 255, 255}, kPanelWidth, kPanelHeight, left, bottom));
    engine::Sprite* door =
        picture("desktop/leave.png", left + kPanelWidth * 0.27f, bottom + kPanelHeight / 2 + 8);
    engine::Sprite* stay =
        picture("desktop/stay.png", left + kPanelWidth * 0.73f, bottom + kPanelHeight / 2 + 8);
    for (engine::Sprite* button : {door, stay}) {
        const engine::Size size = button->getContentSize();
        if (size.width > 0)
            button->setScale(kButtonSize / size.width);
        node_->addChild(button);
    }
    buttons_.add("leave-yes", door);
    buttons_.add("leave-no", stay);
    timeBar_ = box({67, 196, 90, 255}, kPanelWidth - 40, kBarHeight, left + 20, bottom + 12);
    node_->addChild(timeBar_);
    engine::Trace::emit("leave", {{"outcome", "asked"}});
}

LeaveQuestion::~LeaveQuestion() {
    node_->release();
}

void LeaveQuestion::touchBegan(const engine::Point& point) {
    buttons_.touchBegan(point);
}

void LeaveQuestion::touchEnded(const engine::Point& point) {
    const std::optional<std::string> pressed = buttons_.touchEnded(point);
    if (!pressed || done_)
        return;
    if (*pressed == "leave-yes") {
        // The question is marked done and traced before the callback runs, so a later touch or
        // timeout cannot add a second outcome.
        finish("leave");
        if (leave_)
            leave_();
    } else {
        // Whatever was pressed other than the door counts as staying.
        finish("stay");
    }
}

void LeaveQuestion::back() {
    if (!done_)
        finish("stay");
}

void LeaveQuestion::update(float dt) {
    if (done_)
        return;
    shown_ += dt;
    // The bar shows the share of time left: after 1.5 of the 6 seconds it is at 1 - 0.25 = 0.75 of
    // its width. The last step can overshoot, and the limit at 0 keeps the scale from turning
    // negative.
    timeBar_->setScaleX(std::max(0.0f, 1 - shown_ / kSecondsShown));
    if (shown_ >= kSecondsShown)
        finish("timeout");
}

std::optional<engine::Point> LeaveQuestion::findButton(const std::string& key) const {
    return buttons_.centreOf(key);
}

void LeaveQuestion::finish(const char* outcome) {
    done_ = true;
    engine::Trace::emit("leave", {{"outcome", outcome}});
}

}  // namespace desktop
