/*
 * Keeps one position in design units and turns it into touches in frame pixels for the engine's
 * input. A held direction is stored as a velocity, and the scheduled update feeds it through
 * moveBy(), the same path as a direct move, so clamping, placing the mitten and reporting a drag
 * happen in one place. The pressed flag decides whether a move is also a drag.
 */
#include "PadPointer.h"

#include <algorithm>

#include "EngineInput.h"
#include "FramePoint.h"
#include "HostOverlay.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

namespace desktop {

namespace {

// Above every panel: the pointer also answers their questions.
constexpr int kPointerZ = 20;
// How big the mitten is on the design screen, and how much smaller while pressing.
constexpr float kMittenSize = 112;
constexpr float kPressedScale = 0.82f;

engine::Point toPixel(const engine::Point& design) {
    return designToFramePixel(*engine::Director::getInstance().getView(), design);
}

}  // namespace

PadPointer::PadPointer(EngineInput& input, HostOverlay& overlay) : input_(input) {
    engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    position_ = engine::Point(origin.x + visible.width / 2, origin.y + visible.height / 2);
    mitten_ = engine::Sprite::create("desktop/mitten.png");
    // An empty sprite stands in when the picture does not load, so the other methods can use the
    // mitten without a null check.
    if (!mitten_)
        mitten_ = engine::Sprite::create();
    // This reference belongs to the pointer and is given back in the destructor, after the sprite
    // has left the overlay.
    mitten_->retain();
    // The mitten points with the top of its middle.
    mitten_->setAnchorPoint(engine::Point(0.5f, 0.95f));
    const engine::Size size = mitten_->getContentSize();
    // A sprite without width keeps its own scale, as the division would have no meaning.
    if (size.width > 0)
        mitten_->setScale(kMittenSize / size.width);
    mitten_->setVisible(false);
    overlay.root()->addChild(mitten_, kPointerZ);
    place();
    director.getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, mitten_, 0, false);
}

PadPointer::~PadPointer() {
    // The scheduled callback captures `this`, so it has to go before the object does.
    engine::Director::getInstance().getScheduler()->unscheduleUpdate(mitten_);
    mitten_->removeFromParent();
    mitten_->release();
}

void PadPointer::setVelocity(float x, float y) {
    // Each axis is clamped alone, so a full diagonal (1, 1) travels about 1.41 times as fast as
    // one axis.
    velocityX_ = std::clamp(x, -1.0f, 1.0f);
    velocityY_ = std::clamp(y, -1.0f, 1.0f);
    if (velocityX_ != 0 || velocityY_ != 0)
        show();
}

void PadPointer::moveBy(float dx, float dy) {
    show();
    const engine::Director& director = engine::Director::getInstance();
    const engine::Point origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    // One unit is left out at the right and at the bottom: from origin 0, a 960 x 640 view allows
    // x 0 to 959 and y 1 to 640.
    position_.x = std::clamp(position_.x + dx, origin.x, origin.x + visible.width - 1);
    position_.y = std::clamp(position_.y + dy, origin.y + 1, origin.y + visible.height);
    place();
    if (pressed_)
        input_.touchMoved(kTouchId, toPixel(position_));
}

void PadPointer::press() {
    show();
    if (pressed_)
        return;
    pressed_ = true;
    // release() divides by the same factor, so 0.5 becomes 0.41 and returns; the check above keeps
    // a repeated press from shrinking it twice.
    mitten_->setScale(mitten_->getScaleX() * kPressedScale);
    input_.touchBegan(kTouchId, toPixel(position_));
}

void PadPointer::release() {
    if (!pressed_)
        return;
    pressed_ = false;
    mitten_->setScale(mitten_->getScaleX() / kPressedScale);
    input_.touchEnded(kTouchId, toPixel(position_));
}

void PadPointer::hide() {
    // The touch ends while the position still stands. The velocity must be cleared too, or the
    // next update would move the pointer and show it again.
    release();
    velocityX_ = 0;
    velocityY_ = 0;
    shown_ = false;
    mitten_->setVisible(false);
}

void PadPointer::show() {
    shown_ = true;
    mitten_->setVisible(true);
}

void PadPointer::place() {
    mitten_->setPosition(position_);
}

void PadPointer::update(float dt) {
    // Scaled by the frame time: half tilt over 0.02 seconds moves 0.5 * 700 * 0.02 = 7 units.
    if (velocityX_ != 0 || velocityY_ != 0)
        moveBy(velocityX_ * kSpeed * dt, velocityY_ * kSpeed * dt);
}

}  // namespace desktop
