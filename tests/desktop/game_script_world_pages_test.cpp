/*
 * Checks which page number the script world reports for a splash, a plain page and a page change
 * in progress. The fixture prepares generated content before it starts the toolkit, and simulated
 * time moves the fade along.
 */
#include <gtest/gtest.h>

#include <optional>

#include "GameSandbox.h"
#include "GameScriptWorld.h"
#include "GameTime.h"
#include "RecordingHost.h"
#include "app/Config.h"
#include "app/PlaceholderScene.h"
#include "app/SceneChange.h"
#include "app/Splash.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "toolkit/ZyUtils.h"

namespace {

class GameScriptWorldPagesTest : public ::testing::Test {
  protected:
    GameScriptWorldPagesTest() {
        sandbox.useGeneratedContent();
        ZyUtils::start(Config::kPackageIdentifier);
    }

    testsupport::GameSandbox sandbox;
    testsupport::RecordingHost host;
    testsupport::GameTime time;
    desktop::GameScriptWorld world;
};

}  // namespace

TEST_F(GameScriptWorldPagesTest, GamePagesAreReportedAndFadesAndTheSplashHaveNone) {
    engine::Director& director = engine::Director::getInstance();
    EXPECT_EQ(world.currentPage(), std::nullopt);

    engine::Scene* splash = Splash::scene();
    EXPECT_EQ(world.pageNumberOf(splash), std::nullopt);

    engine::Scene* selection = PlaceholderScene::scene(1004);
    EXPECT_EQ(world.pageNumberOf(selection), 1004);
    director.runWithScene(selection);
    time.frames(1);
    EXPECT_EQ(world.currentPage(), 1004);

    // While the fade runs, the page is the one fading in.
    replaceSceneThroughWhite(PlaceholderScene::scene(1003));
    // Two frames are enough to start the fade but not to end it. The running scene is then the
    // transition, which has no number of its own, so currentPage has to look through it to the
    // incoming page.
    time.frames(2);
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(world.pageNumberOf(director.getRunningScene()), std::nullopt);
    EXPECT_EQ(world.currentPage(), 1003);
    // Long enough for the fade to finish, after which the page itself is the running scene.
    time.seconds(1.2f);
    EXPECT_EQ(world.currentPage(), 1003);
    EXPECT_EQ(world.pageNumberOf(director.getRunningScene()), 1003);
}
