/*
 * Drives layers through the Director's dispatchers: taps enter through the View as frame pixels
 * and keys through the keypad dispatcher, and TouchLayer counts what arrives. The fixture puts an
 * empty scene on stage first, since a layer is registered for touches only while it is part of the
 * running scene. Node timers follow the same rule and are checked with simulated time from runFor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DirectorFixture.h"
#include "engine/KeypadDispatcher.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

namespace {

using namespace engine;

class TouchLayer : public Layer {
  public:
    static TouchLayer* create() { return createAutoreleased<TouchLayer>(); }

    bool ccTouchBegan(Touch* touch, Event*) override {
        began.push_back(touch->getLocation());
        return claims;
    }
    void ccTouchEnded(Touch*, Event*) override { ++ended; }
    void ccTouchesBegan(const std::vector<Touch*>& touches, Event*) override {
        // Adds up touches, not calls, so one call with two touches counts 2.
        setsBegan += static_cast<int>(touches.size());
    }
    void keyBackClicked() override { ++backKeys; }
    void keyMenuClicked() override { ++menuKeys; }

    bool claims = true;
    std::vector<Point> began;
    int ended = 0;
    int setsBegan = 0;
    int backKeys = 0;
    int menuKeys = 0;
};

class LayerTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        director().mainLoop(0);
    }
    // A tap at a frame pixel (top-left origin), as the host sends it.
    static void tap(float x, float y, int id = 1) {
        View* view = director().getView();
        view->handleTouchesBegin(1, &id, &x, &y);
        view->handleTouchesEnd(1, &id, &x, &y);
    }
    Scene* scene_ = nullptr;
};

TEST_F(LayerTest, TouchRegistrationFollowsTheStage) {
    TouchLayer* layer = TouchLayer::create();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    TouchDispatcher* dispatcher = director().getTouchDispatcher();
    EXPECT_FALSE(dispatcher->isRegistered(static_cast<TargetedTouchDelegate*>(layer)));

    // removeChild below gives up the scene's reference, and the layer's counters are read after
    // that, so the test holds one of its own until release.
    layer->retain();
    scene_->addChild(layer);
    EXPECT_TRUE(dispatcher->isRegistered(static_cast<TargetedTouchDelegate*>(layer)));
    tap(100, 700);  // 68 units above the bottom edge of the design
    ASSERT_EQ(layer->began.size(), 1u);
    EXPECT_EQ(layer->began[0], Point(100, 68));
    EXPECT_EQ(layer->ended, 1);

    scene_->removeChild(layer);
    EXPECT_FALSE(dispatcher->isRegistered(static_cast<TargetedTouchDelegate*>(layer)));
    tap(100, 700);
    EXPECT_EQ(layer->began.size(), 1u);
    layer->release();
}

TEST_F(LayerTest, DefaultModeReceivesTouchSets) {
    TouchLayer* layer = TouchLayer::create();
    layer->setTouchEnabled(true);
    scene_->addChild(layer);
    tap(10, 10);
    EXPECT_EQ(layer->setsBegan, 1);
    EXPECT_TRUE(layer->began.empty());
}

TEST_F(LayerTest, SwallowingLayerWithHigherPriorityHidesTheTouch) {
    TouchLayer* top = TouchLayer::create();
    TouchLayer* below = TouchLayer::create();
    for (TouchLayer* layer : {top, below}) {
        layer->setTouchMode(TouchMode::OneByOne);
        layer->setTouchEnabled(true);
        scene_->addChild(layer);
    }
    // The lower number is asked first. It is changed while both layers are already registered, so
    // the dispatcher has to reorder them.
    top->setTouchPriority(-10);
    tap(10, 10);
    EXPECT_EQ(top->began.size(), 1u);
    EXPECT_TRUE(below->began.empty());

    // The layer still claims the touch but no longer withholds it, so both counters rise: to 2 for
    // top and to 1 for below.
    top->setSwallowsTouches(false);
    tap(10, 10);
    EXPECT_EQ(top->began.size(), 2u);
    EXPECT_EQ(below->began.size(), 1u);
}

TEST_F(LayerTest, KeysGoToKeypadLayersOnStage) {
    TouchLayer* layer = TouchLayer::create();
    layer->setKeypadEnabled(true);
    scene_->addChild(layer);
    KeypadDispatcher* keypad = director().getKeypadDispatcher();
    keypad->dispatchKeypad(KeypadKey::Back);
    keypad->dispatchKeypad(KeypadKey::Menu);
    EXPECT_EQ(layer->backKeys, 1);
    EXPECT_EQ(layer->menuKeys, 1);
    layer->setKeypadEnabled(false);
    keypad->dispatchKeypad(KeypadKey::Back);
    EXPECT_EQ(layer->backKeys, 1);
}

// Member-function timers on a node: paused off stage, running on it.
class Ticker : public Node {
  public:
    static Ticker* create() { return createAutoreleased<Ticker>(); }
    void tick(float) { ++ticks; }
    void tickOnceAndStop(float) {
        ++ticks;
        // Unscheduling from inside its own callback means the timer is removed while it is being
        // run.
        unschedule(&Ticker::tickOnceAndStop);
    }
    int ticks = 0;
};

TEST_F(LayerTest, NodeTimersRunOnlyWhileOnStage) {
    Ticker* ticker = Ticker::create();
    // No parent owns the ticker during the first runFor, so this reference keeps the autoreleased
    // node alive.
    ticker->retain();
    ticker->schedule(&Ticker::tick, 0.5f);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    runFor(1.0f);
    EXPECT_EQ(ticker->ticks, 0);
    scene_->addChild(ticker);
    runFor(1.0f);
    // Two ticks of 0.5 fit into one second on stage. The second spent off stage is not made up
    // for, or there would be four.
    EXPECT_EQ(ticker->ticks, 2);
    ticker->unschedule(&Ticker::tick);
    ticker->schedule(&Ticker::tickOnceAndStop);
    runFor(1.0f);
    EXPECT_EQ(ticker->ticks, 3);
    // Two seconds would hold eight ticks of 0.25, but a one-shot timer adds just one.
    ticker->scheduleOnce(&Ticker::tick, 0.25f);
    runFor(2.0f);
    EXPECT_EQ(ticker->ticks, 4);
    ticker->release();
}

}  // namespace
