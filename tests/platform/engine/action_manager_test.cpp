/*
 * Checks that actions move their node over time, stop when asked or when the node leaves the
 * scene, and wait while the node is paused or off the stage. The fixture puts a scene on the
 * director, and runFor then steps it in frames of 1/60 s. Crawl makes elapsed time visible as an x
 * position, so a test can read how long an action really ran.
 */
#include <gtest/gtest.h>

#include "DirectorFixture.h"
#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// Moves its target right by one unit per second; optionally removes the target
// from its parent at a given time, as a remove-self step would.
class Crawl : public ActionInterval {
  public:
    static Crawl* create(float duration, float removeAt = -1) {
        auto* action = new Crawl();
        action->initWithDuration(duration);
        // A negative removeAt means the target is never removed.
        action->removeAt_ = removeAt;
        action->autorelease();
        return action;
    }
    // Copies only the settings; startX_ is taken afresh when the copy starts on its own target.
    Crawl* clone() const override { return create(getDuration(), removeAt_); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        startX_ = target->getPositionX();
    }
    void update(float t) override {
        // t is the finished share of the duration, so t * duration is the time in seconds: at t =
        // 0.1 of a 5 s crawl the node stands 0.5 to the right of its start.
        target_->setPositionX(startX_ + t * getDuration());
        // This has to stay the last step, because removing the target may free it, and the action
        // with it.
        if (removeAt_ >= 0 && getElapsed() >= removeAt_)
            target_->removeFromParent();
    }

  private:
    float startX_ = 0;
    float removeAt_ = -1;
};

class ActionManagerTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        // A frame of zero length gets the scene going without using up any action time.
        director().mainLoop(0);
    }
    Scene* scene_ = nullptr;
};

TEST_F(ActionManagerTest, ActionRunsToItsEndAndIsReleased) {
    Node* node = Node::create();
    scene_->addChild(node);
    Crawl* crawl = Crawl::create(1.0f);
    // Keeps the action alive after the manager drops it, so that its count can still be read. A
    // count of 1 then means that only this reference is left.
    crawl->retain();
    node->runAction(crawl);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    runFor(1.0f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(crawl->getReferenceCount(), 1u);
    crawl->release();
}

TEST_F(ActionManagerTest, TagsFindAndStopActions) {
    Node* node = Node::create();
    scene_->addChild(node);
    Action* first = node->runAction(Crawl::create(5));
    first->setTag(7);
    node->runAction(Crawl::create(5))->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, RemovingTheTargetStopsItsActions) {
    Node* node = Node::create();
    // Without this reference, removeChild could free the node before its position is read.
    node->retain();
    scene_->addChild(node);
    node->runAction(Crawl::create(5));
    runFor(0.5f);
    scene_->removeChild(node);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    float x = node->getPositionX();
    runFor(0.5f);
    EXPECT_EQ(node->getPositionX(), x);
    node->release();
}

TEST_F(ActionManagerTest, ActionMayRemoveAndFreeItsOwnNodeMidStep) {
    Node* node = Node::create();
    scene_->addChild(node);
    node->runAction(Crawl::create(5, 0.25f));
    Node* bystander = Node::create();
    scene_->addChild(bystander);
    // The bystander is stepped in the same frames, so it also shows that a removal in the middle
    // of a step does not make others lose time.
    bystander->runAction(Crawl::create(1));
    runFor(1.0f);  // the node is freed at 0.25 s; the sanitizer build checks nothing touches it
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(bystander->getPositionX(), 1.0f);
}

TEST_F(ActionManagerTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    Node* node = Node::create();
    node->runAction(Crawl::create(1));
    scene_->addChild(node);  // added after the run: entering resumes it
    runFor(0.5f);
    // The tolerance is far below one frame's move of 1/60, so a single lost frame would show.
    EXPECT_NEAR(node->getPositionX(), 0.5f, 1e-4);

    Node* offStage = Node::create();
    // The node has no parent to hold it, so the test does while frames run.
    offStage->retain();
    offStage->runAction(Crawl::create(1));
    runFor(0.5f);
    EXPECT_EQ(offStage->getPositionX(), 0);
    offStage->release();
}

TEST_F(ActionManagerTest, PausedNodeStandsStill) {
    Node* node = Node::create();
    scene_->addChild(node);
    node->runAction(Crawl::create(1));
    runFor(0.25f);
    node->pauseSchedulerAndActions();
    runFor(0.5f);
    EXPECT_NEAR(node->getPositionX(), 0.25f, 1e-4);
    node->resumeSchedulerAndActions();
    // 0.25 s before the pause and 0.75 s after it make up the full second; the paused half second
    // must not count.
    runFor(0.75f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f);
}

}  // namespace
