/*
 * Feeds touches and background changes into the input adapter and checks what arrives at a real
 * engine layer and at the app. The fixture builds a scene around a recording layer on the shared
 * director, so touches travel through the view and the engine's own dispatch before they are
 * noted. The app side is a stub that counts its notifications. The director is a singleton, so it
 * is reset both before and after a test to keep scenes and touches from leaking into the next one.
 */
#include "EngineInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "App.h"
#include "ScriptWorld.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/View.h"

namespace {

// Stands in for the game: starting does nothing, and the two counters show how often the adapter
// passed a change on.
class CountingApp : public desktop::App {
  public:
    bool start(const desktop::DesktopPaths&, const desktop::Options&) override { return true; }
    void onBackground() override { ++backgrounds; }
    void onForeground() override { ++foregrounds; }
    desktop::ScriptWorld& scriptWorld() override { return world; }

    int backgrounds = 0;
    int foregrounds = 0;
    desktop::NullScriptWorld world;
};

// Records the design points of the touches it is given.
class TouchLayer : public engine::Layer {
  public:
    bool init() override {
        if (!Layer::init())
            return false;
        setTouchEnabled(true);
        setTouchMode(engine::TouchMode::OneByOne);
        return true;
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override {
        events.push_back("began");
        points.push_back(touch->getLocation());
        // Returning true claims the touch, which is what makes its later end or cancellation come
        // to this layer too.
        return true;
    }
    void ccTouchEnded(engine::Touch* touch, engine::Event*) override {
        events.push_back("ended");
        points.push_back(touch->getLocation());
    }
    // Only the event name is kept here, so points holds entries for began and ended alone and can
    // be shorter than events.
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {
        events.push_back("cancelled");
    }

    std::vector<std::string> events;
    std::vector<engine::Point> points;
};

class EngineInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        director().reset();
        director().getView()->setFrameSize(1363, 768);
        // Frame and design size are equal, so the scale is 1 and a test sees only the change of
        // the y axis.
        director().getView()->setDesignResolutionSize(1363, 768,
                                                      engine::ResolutionPolicy::NoBorder);
        layer = engine::createAutoreleased<TouchLayer>();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        director().runWithScene(scene);
        director().mainLoop(1.0f / 60);
    }
    void TearDown() override { director().reset(); }
    static engine::Director& director() { return engine::Director::getInstance(); }

    CountingApp app;
    // Belongs to the scene's tree, not to the fixture; it must not be used after the director is
    // reset.
    TouchLayer* layer = nullptr;
};

}  // namespace

TEST_F(EngineInputTest, FramePixelsReachTheGameAsDesignPoints) {
    desktop::EngineInput input(app);
    // Frame y counts down from the top and design y up from the bottom: 768 - 700 = 68, and 768 -
    // 668 = 100 for the end of the touch.
    input.touchBegan(0, engine::Point(100, 700));
    input.touchEnded(0, engine::Point(120, 668));
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began", "ended"}));
    ASSERT_EQ(layer->points.size(), 2u);
    EXPECT_EQ(layer->points[0], engine::Point(100, 68));
    EXPECT_EQ(layer->points[1], engine::Point(120, 100));
}

TEST_F(EngineInputTest, BackgroundCancelsTouchesAndEachChangeIsToldOnce) {
    desktop::EngineInput input(app);
    input.touchBegan(0, engine::Point(100, 700));
    input.enterBackground();
    // The repeated call must change nothing: one cancellation in the layer and one count in the
    // app.
    input.enterBackground();
    EXPECT_TRUE(input.isInBackground());
    EXPECT_EQ(layer->events, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(director().getView()->getActiveTouchCount(), 0);
    input.enterForeground();
    input.enterForeground();
    EXPECT_FALSE(input.isInBackground());
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
}

TEST_F(EngineInputTest, ForegroundWithoutBackgroundIsIgnored) {
    desktop::EngineInput input(app);
    input.enterForeground();
    EXPECT_EQ(app.foregrounds, 0);
}
