/*
 * Changes a node's scale, rotation, opacity, colour or visibility over time, or just waits.
 * Creation stores the requested goal, startWithTarget reads the state the node is in at that
 * moment, and update(t) sets a value worked out from those stored numbers and t, not from the
 * previous frame. So startWithTarget has to run before update, and rounding does not build up from
 * frame to frame. Clones and reversals are built from the goal alone and read their own start
 * state when they are started.
 */
#include "engine/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {

// Lands exactly on `to` at the end, which a + (b - a) * 1 need not.
float lerp(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Rounds to the nearest step instead of cutting off: 0 to 255 at t = 0.5 gives 127.5, which
// becomes 128. The clamp matters when t leaves 0..1, where a result such as 260 would otherwise
// wrap round to 4 in a byte.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    long value = std::lround(lerp(from, to, t));
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    initWithDuration(duration);
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // The end is kept apart from the requested scale so that ScaleBy can replace it and still
    // share update().
    endX_ = scaleX_;
    endY_ = scaleY_;
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    target_->setScaleX(lerp(startX_, endX_, t));
    target_->setScaleY(lerp(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, scaleX_, scaleY_);
}

ScaleBy* ScaleBy::create(float duration, float factor) {
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

// The base call must come first because it reads the start scales multiplied here. A target at
// scale 2 with a factor of 1.5 ends at 3, while scaleX_ and scaleY_ keep the bare factors for
// clone(), reverse() and another run.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * scaleX_;
    endY_ = startY_ * scaleY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, scaleX_, scaleY_);
}

// Undoes the scaling with the reciprocal factors, so a factor of 4 becomes 0.25. Callers have to
// handle the null result for a zero factor.
ScaleBy* ScaleBy::reverse() const {
    if (scaleX_ == 0 || scaleY_ == 0) {
        logError(kLogTag, "ScaleBy: a scale by zero cannot be reversed");
        return nullptr;
    }
    return create(duration_, 1 / scaleX_, 1 / scaleY_);
}

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    initWithDuration(duration);
    degrees_ = degrees;
    return true;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target)
        return;
    start_ = std::fmod(target->getRotation(), 360.0f);
    // fmod keeps the sign, so the difference lies between -360 and 360 and one correction by a
    // full turn is enough. From 350 to 10 the difference is -340, which becomes 20, and the target
    // ends at 370, the same direction as 10. A difference of exactly 180 either way is left as it
    // is.
    delta_ = std::fmod(degrees_ - start_, 360.0f);
    if (delta_ > 180)
        delta_ -= 360;
    if (delta_ < -180)
        delta_ += 360;
}

void RotateTo::update(float t) {
    if (target_)
        target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::clone() const {
    return create(duration_, degrees_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    initWithDuration(duration);
    degrees_ = degrees;
    return true;
}

// The angle is not reduced to one turn here, so 720 degrees makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_)
        target_->setRotation(start_ + degrees_ * t);
}

RotateBy* RotateBy::clone() const {
    return create(duration_, degrees_);
}

RotateBy* RotateBy::reverse() const {
    return create(duration_, -degrees_);
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    initWithDuration(duration);
    opacity_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_)
        target_->setOpacity(lerpByte(start_, opacity_, t));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, opacity_);
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

// Fades to 0, not back to the opacity the target had before the fade in.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return createAutoreleased<TintTo>(duration, Color3B{r, g, b});
}

bool TintTo::init(float duration, const Color3B& color) {
    initWithDuration(duration);
    color_ = color;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        start_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_)
        return;
    target_->setColor({lerpByte(start_.r, color_.r, t), lerpByte(start_.g, color_.g, t),
                       lerpByte(start_.b, color_.b, t)});
}

TintTo* TintTo::clone() const {
    return create(duration_, color_.r, color_.g, color_.b);
}

Blink* Blink::create(float duration, unsigned int times) {
    return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned int times) {
    initWithDuration(duration);
    times_ = times;
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target)
        originalVisible_ = target->isVisible();
}

// Without this, a blink stopped during a hidden half would leave the target invisible. The
// visibility is restored while target_ is still at hand, before the base class handles the stop.
void Blink::stop() {
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    // With zero times the slice below would be infinite and the comparison false, hiding the
    // target until the end.
    if (!target_ || times_ == 0)
        return;
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each slice is hidden in its first half and visible in its second. With 2 times a slice is
    // 0.5, so the target is hidden up to t = 0.25, visible until just before 0.5, then hidden
    // again.
    float slice = 1.0f / times_;
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

Blink* Blink::clone() const {
    return create(duration_, times_);
}

// Has only a duration and no update() of its own, so the target is left untouched.
DelayTime* DelayTime::create(float duration) {
    return createAutoreleased<DelayTime>(duration);
}

bool DelayTime::init(float duration) {
    initWithDuration(duration);
    return true;
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

}  // namespace engine
