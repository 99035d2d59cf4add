/*
 * Steps the director one frame at a time and checks scene changes, fades, pausing, stopping,
 * ending and the visible part of the design area. Test scenes write their lifecycle events,
 * prefixed by their names, into a journal that the tests clear between phases, so each comparison
 * sees just the events of one change. Requests to run, replace or end take effect at the start of
 * a later frame, which is why a call to mainLoop or runFor stands between a request and the check
 * of its result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "engine/TransitionFade.h"

namespace {

using namespace engine;

class JournalScene : public Scene {
  public:
    // The journal is set before init and must stay valid until the destructor has written the last
    // entry.
    static JournalScene* create(std::vector<std::string>* journal, std::string name) {
        auto* scene = new JournalScene();
        scene->journal_ = journal;
        scene->name_ = std::move(name);
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~JournalScene() override { journal_->push_back(name_ + ":destroyed"); }
    void onEnter() override {
        // The handlers write their entry before calling the base class, so the journal shows the
        // order in which the director reaches the scenes.
        journal_->push_back(name_ + ":enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_->push_back(name_ + ":enterFinished");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        journal_->push_back(name_ + ":exitStarted");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        journal_->push_back(name_ + ":exit");
        Scene::onExit();
    }

  private:
    std::vector<std::string>* journal_ = nullptr;
    std::string name_;
};

// The journal outlives the scenes: the fixture's tear-down ends them first.
class DirectorSceneTest : public DirectorTest {
  protected:
    std::vector<std::string> journal;
};

TEST_F(DirectorSceneTest, ReplaceSceneTakesEffectAtTheNextFrame) {
    director().runWithScene(JournalScene::create(&journal, "a"));
    EXPECT_EQ(director().getRunningScene(), nullptr);
    director().mainLoop(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:enter", "a:enterFinished"}));

    journal.clear();
    Scene* b = JournalScene::create(&journal, "b");
    director().replaceScene(b);
    EXPECT_TRUE(journal.empty());
    director().mainLoop(kFrame);
    EXPECT_EQ(director().getRunningScene(), b);
    // In a plain replacement the old scene leaves and is destroyed before the new one enters, so
    // the two are never on stage together.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:exitStarted", "a:exit", "a:destroyed",
                                                 "b:enter", "b:enterFinished"}));
}

TEST_F(DirectorSceneTest, FadeTransitionTiming) {
    director().runWithScene(JournalScene::create(&journal, "old"));
    director().mainLoop(kFrame);
    journal.clear();

    Scene* next = JournalScene::create(&journal, "new");
    TransitionFade* fade = TransitionFade::create(1.0f, next, Color3B::white());
    director().replaceScene(fade);
    // This frame puts the transition on stage. The old scene has only begun to leave, and its exit
    // comes when the fade is over.
    director().mainLoop(kFrame);
    // Both scenes are on stage while the colour covers the change; no touches get through.
    EXPECT_EQ(journal, (std::vector<std::string>{"old:exitStarted", "new:enter"}));
    EXPECT_FALSE(director().getTouchDispatcher()->isDispatchEvents());

    // The frame already run is taken off so that the checks fall at quarters of the one-second
    // fade. The colour covers the stage in the first half second, so at 0.25 its opacity is about
    // half of 255.
    runFor(0.25f - kFrame);
    EXPECT_NEAR(fade->getFadeOpacity(), 128, 6);
    EXPECT_NE(fade->getVisibleScene(), next);
    runFor(0.25f);
    // The scenes are swapped at the midpoint, when the colour is opaque and hides the change.
    EXPECT_EQ(fade->getVisibleScene(), next);
    EXPECT_NEAR(fade->getFadeOpacity(), 255, 6);
    runFor(0.25f);
    EXPECT_NEAR(fade->getFadeOpacity(), 128, 6);
    EXPECT_EQ(director().getRunningScene(), fade);

    journal.clear();
    runFor(0.25f);
    director().mainLoop(kFrame);  // the transition hands over at the next frame start
    EXPECT_EQ(director().getRunningScene(), next);
    // The old scene is destroyed last, after the new one has finished entering, because the
    // transition holds it until then.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"old:exit", "new:enterFinished", "old:destroyed"}));
    EXPECT_TRUE(director().getTouchDispatcher()->isDispatchEvents());
}

TEST_F(DirectorSceneTest, AFadeOvertakenAsItEndsTakesItsSceneOffTheStage) {
    director().runWithScene(JournalScene::create(&journal, "old"));
    director().mainLoop(kFrame);
    TransitionFade* first =
        TransitionFade::create(0.5f, JournalScene::create(&journal, "first"), Color3B::white());
    director().replaceScene(first);
    director().mainLoop(kFrame);
    while (first->getFadeOpacity() > 0)
        director().mainLoop(kFrame);
    // The fade is still the running scene although its colour is gone, and this gap of one frame
    // is what the test needs.
    ASSERT_EQ(director().getRunningScene(), first);
    // The fade has ended and asked for its scene; before that scene takes the stage at
    // the next frame, another change overtakes it.
    director().replaceScene(
        TransitionFade::create(0.5f, JournalScene::create(&journal, "second"), Color3B::white()));
    journal.clear();
    runFor(0.5f);
    director().mainLoop(kFrame);

    // Counting single entries leaves the order open, since the point is how often each event
    // happens.
    const auto count = [&](const std::string& entry) {
        return std::count(journal.begin(), journal.end(), entry);
    };
    EXPECT_EQ(count("first:exit"), 1);
    // The first page never had the stage to itself, so its entrance is not reported as finished,
    // yet it must still exit exactly once.
    EXPECT_EQ(count("first:enterFinished"), 0);
    EXPECT_EQ(count("first:destroyed"), 1);
    EXPECT_EQ(count("second:enterFinished"), 1);
}

// A back key pressed while a page fades in asks for the next fade at once.
TEST_F(DirectorSceneTest, AFadeAskedForDuringAnotherStartsFromItsSceneOnceItHasTheStage) {
    director().runWithScene(JournalScene::create(&journal, "old"));
    director().mainLoop(kFrame);
    Scene* first = JournalScene::create(&journal, "first");
    director().replaceScene(TransitionFade::create(1.0f, first, Color3B::white()));
    runFor(0.2f);
    Scene* second = JournalScene::create(&journal, "second");
    auto* fade = TransitionFade::create(1.0f, second, Color3B::white());
    // While a transition is running, a new fade takes the scene that is coming in as the one to
    // leave, not the transition itself.
    EXPECT_EQ(fade->getOutScene(), first);
    director().replaceScene(fade);
    journal.clear();
    // Three seconds cover the remaining 0.8 of the first fade and the full second of the next,
    // with time to spare. The journal shows that the first fade hands over completely before the
    // second one begins.
    runFor(3.0f);

    EXPECT_EQ(director().getRunningScene(), second);
    EXPECT_EQ(journal, (std::vector<std::string>{"old:exit", "first:enterFinished", "old:destroyed",
                                                 "first:exitStarted", "second:enter", "first:exit",
                                                 "second:enterFinished", "first:destroyed"}));
    EXPECT_TRUE(director().getTouchDispatcher()->isDispatchEvents());
}

TEST_F(DirectorSceneTest, PauseStopsTimersAndActionsButNotFrames) {
    Scene* scene = Scene::create();
    director().runWithScene(scene);
    director().mainLoop(kFrame);
    int ticks = 0;
    scene->schedule([&ticks](float) { ++ticks; }, "tick");
    director().pause();
    unsigned int frames = director().getTotalFrames();
    runFor(1.0f);
    EXPECT_EQ(ticks, 0);
    // Frames keep counting during the pause, 60 for one second, while the timer stands still.
    EXPECT_EQ(director().getTotalFrames(), frames + 60);
    director().resume();
    director().mainLoop(kFrame);
    // A single tick, not 61, shows that time spent paused is not made up after resuming.
    EXPECT_EQ(ticks, 1);
}

TEST_F(DirectorSceneTest, StoppedAnimationRunsNoFrames) {
    director().runWithScene(Scene::create());
    director().mainLoop(kFrame);
    unsigned int frames = director().getTotalFrames();
    director().stopAnimation();
    // The loop is still called here, but while the animation is stopped the calls count no frames.
    runFor(1.0f);
    EXPECT_EQ(director().getTotalFrames(), frames);
    director().startAnimation();
    director().mainLoop(kFrame);
    EXPECT_EQ(director().getTotalFrames(), frames + 1);
}

TEST_F(DirectorSceneTest, EndExitsTheSceneAndPurgesCaches) {
    // Purgers stay registered for the whole process, like the caches that add them.
    static int purges = 0;
    purges = 0;
    director().addCachePurger([] { ++purges; });
    director().runWithScene(JournalScene::create(&journal, "a"));
    director().mainLoop(kFrame);
    journal.clear();
    director().end();
    // Ending waits for the next frame, like a scene change, so the code that asks for it can
    // finish first.
    EXPECT_FALSE(director().isEnded());
    director().mainLoop(kFrame);
    EXPECT_TRUE(director().isEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:exitStarted", "a:exit", "a:destroyed"}));
    EXPECT_EQ(purges, 1);
}

TEST_F(DirectorSceneTest, VisibleSizeFollowsTheNoBorderPolicy) {
    struct Case {
        float frameWidth, frameHeight;
        float visibleWidth, visibleHeight;
    } cases[] = {
        {1363, 768, 1363, 768},
        {2726, 1536, 1363, 768},
        {1920, 1080, 1363, 1363 * 1080.0f / 1920},  // wider: less height
        {1024, 768, 1024, 768},                     // narrower: less width
    };
    for (const Case& c : cases) {
        director().getView()->setFrameSize(c.frameWidth, c.frameHeight);
        director().getView()->setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
        // The view is scaled by the larger of the two ratios, so one side fits and the other is
        // cropped. For 1920 by 1080 the width ratio, about 1.409, beats 1.406 for the height: the
        // full 1363 stays visible, but only about 766.7 of the 768.
        Size visible = director().getVisibleSize();
        EXPECT_NEAR(visible.width, c.visibleWidth, 0.01f) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_NEAR(visible.height, c.visibleHeight, 0.01f) << c.frameWidth << "x" << c.frameHeight;
        Point origin = director().getVisibleOrigin();
        // The crop is split evenly between both sides: with 1024 of 1363 visible, the origin is at
        // x = 169.5. The design size itself does not change.
        EXPECT_NEAR(origin.x, (1363 - visible.width) / 2, 0.01f);
        EXPECT_NEAR(origin.y, (768 - visible.height) / 2, 0.01f);
        EXPECT_EQ(director().getWinSize(), Size(1363, 768));
    }
}

}  // namespace
