/*
 * Checks both ways of showing a scene: directly for a fade of zero seconds, otherwise through a
 * white fade that is itself the running scene until its time is up. A frame is stepped after each
 * call before the running scene is read.
 */
#include <gtest/gtest.h>

#include "GameSandbox.h"
#include "GameTime.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/TransitionFade.h"
#include "toolkit/ZyUtils.h"

namespace {

class SceneChangeTest : public ::testing::Test {
  protected:
    testsupport::GameSandbox sandbox_;
    testsupport::GameTime time_;
};

TEST_F(SceneChangeTest, AFadeOfZeroSecondsReplacesTheSceneAtOnce) {
    engine::Scene* next = engine::Scene::create();
    ZyUtils::showScene(next, 0);
    time_.frames(1);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), next);
}

TEST_F(SceneChangeTest, OtherwiseTheSceneFadesInThroughWhite) {
    engine::Director::getInstance().runWithScene(engine::Scene::create());
    time_.frames(1);
    engine::Scene* next = engine::Scene::create();
    ZyUtils::showScene(next, 1.0f);
    time_.frames(1);
    auto* fade =
        dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::white());
    EXPECT_EQ(fade->getInScene(), next);
    // Running 0.1 seconds past the fade's length leaves the target scene running in place of the
    // transition.
    time_.seconds(1.1f);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), next);
}

}  // namespace
