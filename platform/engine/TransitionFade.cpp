/*
 * Runs as a scene of its own between two others and holds a reference to both. onEnter() starts
 * the incoming scene, update() counts time until finish() asks the director for the hand-over, and
 * onExit() completes or undoes the incoming scene's entry. elapsed_ drives the picture: visit()
 * derives from it both the scene to draw and the strength of the colour over it.
 */
#include "engine/TransitionFade.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init())
        return false;
    duration_ = std::max(duration, 0.0f);
    fadeColor_ = color;
    assignRetained(inScene_, scene);
    Scene* running = Director::getInstance().getRunningScene();
    // Asked for during another fade: it starts from the scene that fade brings in.
    if (auto* fade = dynamic_cast<TransitionFade*>(running); fade && !fade->isFinished())
        running = fade->getInScene();
    assignRetained(outScene_, running);
    if (!outScene_) {
        // Nothing to fade from: fade in from an empty scene.
        outScene_ = Scene::create();
        outScene_->retain();
    }
    // Fading a scene into itself is refused, since it would get the calls for entering and leaving
    // at once.
    return inScene_ != outScene_;
}

TransitionFade::~TransitionFade() {
    safeRelease(inScene_);
    safeRelease(outScene_);
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    // No touches reach either scene while they change places.
    Director::getInstance().getTouchDispatcher()->setDispatchEvents(false);
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    scheduleUpdateWithPriority(Scheduler::kPrioritySystem + 1);
}

void TransitionFade::update(float dt) {
    if (finished_)
        return;
    elapsed_ += dt;
    // The tolerance lets a sum of float steps that lands just short of the duration count as
    // complete.
    if (elapsed_ >= duration_ - kTimeTolerance)
        finish();
}

void TransitionFade::finish() {
    // Set before replaceScene(), because onExit() reads it to tell a completed fade from one that
    // was replaced early.
    finished_ = true;
    // Any frame still drawn by the fade now shows the new scene with no colour over it.
    elapsed_ = duration_;
    unscheduleUpdate();
    Director::getInstance().getTouchDispatcher()->setDispatchEvents(true);
    Director::getInstance().replaceScene(inScene_);
}

void TransitionFade::onExit() {
    Scene::onExit();
    // onEnter() told the old scene just that its exit was starting; the exit itself comes here,
    // when the fade leaves.
    outScene_->onExit();
    // Ended and handing over; a change that overtook the hand-over replaced it too.
    if (finished_ && Director::getInstance().getRunningScene() == inScene_) {
        inScene_->onEnterTransitionDidFinish();
    } else {
        // Replaced before its scene took the stage: that scene never does.
        Director::getInstance().getTouchDispatcher()->setDispatchEvents(true);
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
        inScene_->cleanup();
    }
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    // The incoming scene is left out because it lives on after a completed fade.
    outScene_->cleanup();
}

void TransitionFade::visit(Renderer& renderer) {
    getVisibleScene()->visit(renderer);
    std::uint8_t opacity = getFadeOpacity();
    if (opacity == 0)
        return;
    Size size = Director::getInstance().getWinSize();
    // Premultiplied blending needs the colour scaled by its own opacity: a component of 200 at
    // opacity 128 becomes 200 * 128 / 255 = 100.
    auto veiled = [opacity](std::uint8_t c) {
        return static_cast<std::uint8_t>(c * opacity / 255);
    };
    Color4B color(veiled(fadeColor_.r), veiled(fadeColor_.g), veiled(fadeColor_.b), opacity);
    Quad veil;
    veil.bottomLeft = {Point(0, 0), color};
    veil.bottomRight = {Point(size.width, 0), color};
    veil.topLeft = {Point(0, size.height), color};
    veil.topRight = {Point(size.width, size.height), color};
    renderer.drawQuads(nullptr, &veil, 1, BlendFunc::premultiplied());
}

std::uint8_t TransitionFade::getFadeOpacity() const {
    if (duration_ <= 0)
        return 0;
    // Cover rises to 1 at the midpoint and falls again. With a duration of 2, elapsed times of 0.5
    // and 1.5 both give 0.5, which rounds to 128. The check above keeps a zero duration out of the
    // division.
    float half = duration_ / 2;
    float cover = elapsed_ < half ? elapsed_ / half : (duration_ - elapsed_) / half;
    return static_cast<std::uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255 + 0.5f);
}

Scene* TransitionFade::getVisibleScene() const {
    // Switches at the same midpoint where getFadeOpacity() peaks, so the swap is hidden by the
    // full colour.
    return elapsed_ < duration_ / 2 ? outScene_ : inScene_;
}

}  // namespace engine
