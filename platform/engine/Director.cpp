/*
 * Drives the game one frame at a time. mainLoop switches scenes first, then advances timers and
 * actions, draws, drains the autorelease pool and calls the frame listener. Scene requests only
 * park a retained pointer in nextScene_ or pendingScene_, and setNextScene acts on it at the next
 * frame start, so a scene can ask for its own replacement from a timer without being torn down
 * during the call. Ending works the same way: a flag is set, and the next mainLoop tears
 * everything down.
 */
#include "engine/Director.h"

#include <chrono>
#include <utility>

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionFade.h"
#include "engine/View.h"

namespace engine {

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Director& Director::getInstance() {
    // Never destroyed: nodes released at process exit still reach the scheduler.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(new ActionManager()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()),
      keypadDispatcher_(std::make_unique<KeypadDispatcher>()),
      view_(std::make_unique<View>()) {
    // mainLoop never calls the action manager itself. Actions advance through this scheduler entry
    // alone, so pausing the scheduler's update also stops them.
    scheduler_->scheduleUpdate([this](float dt) { actionManager_->update(dt); }, actionManager_,
                               Scheduler::kPrioritySystem, false);
    view_->setTouchDispatcher(touchDispatcher_.get());
}

Director::~Director() {
    // The scheduled callback uses actionManager_, so it has to go before the manager is released.
    scheduler_->unscheduleAll();
    actionManager_->release();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

// Null and a scene that is already next are ignored. Example: while a fade from A to B runs, a
// fade from B to C waits in pendingScene_, because B is not on stage yet; a plain request for D
// goes into nextScene_ and drops the waiting fade.
void Director::replaceScene(Scene* scene) {
    if (!scene || scene == nextScene_)
        return;
    auto* running = dynamic_cast<TransitionFade*>(runningScene_);
    const bool fading = running && !running->isFinished();
    auto* arriving = dynamic_cast<TransitionFade*>(scene);
    if (fading && arriving && arriving->getOutScene() == running->getInScene()) {
        assignRetained(pendingScene_, scene);
        return;
    }
    // The running fade handing over keeps what waits for it; any other change overtakes it.
    if (!(running && scene == running->getInScene()))
        safeRelease(pendingScene_);
    assignRetained(nextScene_, scene);
}

// Needs a non-null nextScene_, which mainLoop checks. Example: when a fade from A to B arrives, A
// is released but not exited here; when B later replaces the fade, the fade is exited and B gets
// no second onEnter.
void Director::setNextScene() {
    Scene* leaving = runningScene_;
    auto* leavingTransition = dynamic_cast<TransitionFade*>(leaving);
    auto* arrivingTransition = dynamic_cast<TransitionFade*>(nextScene_);
    bool arrivingIsTransition = arrivingTransition != nullptr;
    // A transition has already entered the scene it hands the stage to, and an
    // arriving transition takes the old scene off the stage itself.
    bool alreadyEntered = leavingTransition && leavingTransition->getInScene() == nextScene_;
    bool exitsItself = arrivingTransition && arrivingTransition->getOutScene() == leaving;

    // The reference moves along with the pointer, so nothing is retained here. The slot is emptied
    // before any callback runs, which lets a replaceScene made from onExit or onEnter wait for the
    // next frame.
    runningScene_ = nextScene_;
    nextScene_ = nullptr;
    if (leaving) {
        if (!exitsItself) {
            leaving->onExitTransitionDidStart();
            leaving->onExit();
            leaving->cleanup();
        }
        leaving->release();
    }
    if (!alreadyEntered) {
        runningScene_->onEnter();
        if (!arrivingIsTransition)
            runningScene_->onEnterTransitionDidFinish();
    }
    if (sceneEnteredListener_)
        sceneEnteredListener_(runningScene_);
    // The waiting fade can start once a real scene is on stage. If a callback above has already
    // asked for another scene, that request wins and the waiting fade is released.
    if (pendingScene_ && !dynamic_cast<TransitionFade*>(runningScene_)) {
        if (!nextScene_)
            std::swap(nextScene_, pendingScene_);
        safeRelease(pendingScene_);
    }
}

void Director::mainLoop(float dt) {
    // Checked before animating_, so a stopped director can still be ended.
    if (endRequested_) {
        purgeDirector();
        return;
    }
    if (!animating_)
        return;
    if (nextScene_)
        setNextScene();
    if (nextDeltaTimeZero_) {
        dt = 0;
        nextDeltaTimeZero_ = false;
    }
    // Cleared every frame, so visit and submit read zero when nothing is drawn.
    lastPhases_ = FramePhases();
    const auto updateStart = std::chrono::steady_clock::now();
    if (!paused_)
        scheduler_->update(dt);
    lastPhases_.update = secondsSince(updateStart);
    if (renderer_ && drawsFrames_)
        drawScene();
    // Drained after drawing, so objects autoreleased during the update last through the frame's
    // visit. Whatever must live longer has to be retained.
    AutoreleasePool::getInstance().clear();
    ++totalFrames_;
    if (frameEndedListener_)
        frameEndedListener_();
}

// Needs an attached renderer, which mainLoop checks before calling.
void Director::drawScene() {
    const auto drawStart = std::chrono::steady_clock::now();
    const Size frame = view_->getFrameSize();
    renderer_->beginFrame(getWinSize(), view_->getViewportRect(), static_cast<int>(frame.height));
    renderer_->clear(clearColor_);
    if (runningScene_)
        runningScene_->visit(*renderer_);
    if (overlay_)
        overlay_->visit(*renderer_);
    renderer_->endFrame();
    // Batches go to GL whenever the texture or blend changes during the visit, too.
    lastPhases_.submit = renderer_->getLastFrameStats().submitSeconds;
    // Submission happens inside the measured span, so it is taken out: 5 ms of drawing with 2 ms
    // of submission leaves 3 ms of visit.
    lastPhases_.visit = secondsSince(drawStart) - lastPhases_.submit;
}

void Director::setOverlay(Node* overlay) {
    assignRetained(overlay_, overlay);
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    // Without this return, a resume that follows no pause would cost the next frame its time step.
    if (!paused_)
        return;
    paused_ = false;
    // The time spent paused is not game time.
    nextDeltaTimeZero_ = true;
}

Size Director::getWinSize() const {
    return view_->getDesignResolutionSize();
}

Size Director::getVisibleSize() const {
    return view_->getVisibleSize();
}

Point Director::getVisibleOrigin() const {
    return view_->getVisibleOrigin();
}

void Director::addCachePurger(std::function<void()> purge) {
    cachePurgers_.push_back(std::move(purge));
}

void Director::purgeCachedData() {
    for (auto& purge : cachePurgers_)
        purge();
}

// The running scene exits before its reference is dropped, and the caches are emptied once the
// scenes have been let go.
void Director::purgeDirector() {
    endRequested_ = false;
    touchDispatcher_->removeAllDelegates();
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    safeRelease(runningScene_);
    safeRelease(nextScene_);
    safeRelease(overlay_);
    safeRelease(pendingScene_);
    scheduler_->unscheduleAll();
    // unscheduleAll also removed the entry made in the constructor. Without it, actions would
    // stand still in a run started after this one.
    scheduler_->scheduleUpdate([this](float delta) { actionManager_->update(delta); },
                               actionManager_, Scheduler::kPrioritySystem, false);
    purgeCachedData();
    AutoreleasePool::getInstance().clear();
    ended_ = true;
}

// The renderer, frame-ended listener, cache purgers and clear color are kept.
void Director::reset() {
    purgeDirector();
    actionManager_->removeAllActions();
    touchDispatcher_->setDispatchEvents(true);
    sceneEnteredListener_ = nullptr;
    paused_ = false;
    animating_ = true;
    nextDeltaTimeZero_ = false;
    // Has to follow purgeDirector, which sets it to true.
    ended_ = false;
    totalFrames_ = 0;
    drawsFrames_ = true;
}

}  // namespace engine
