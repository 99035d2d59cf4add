/*
 * Draws a plain pale scene off screen and checks that the statistics panel appears over it and
 * goes away without a trace. The recorder gathers figures while the director runs frames and hands
 * them to the overlay as text. toggle() puts the overlay into the director or takes it out, and
 * rendered pixels confirm each state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FrameStep.h"
#include "HeadlessGL.h"
#include "ScriptWorld.h"
#include "StatsOverlay.h"
#include "StatsRecorder.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace {

const engine::Color4B kSceneColour(200, 220, 255, 255);

std::vector<std::uint8_t> pixelsOf(const engine::Image* frame) {
    return std::vector<std::uint8_t>(frame->getData(), frame->getData() + frame->getDataLen());
}

class StatsOverlayTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // the director is used.
        if (IsSkipped())
            return;
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kSceneColour, 1363, 768));
        engine::Director::getInstance().runWithScene(scene);
    }

    // The top left corner of the design, where the panel sits.
    static engine::Color4B corner(const engine::Image* frame) {
        return testsupport::probe(frame, 3, 765);
    }
};

TEST_F(StatsOverlayTest, F3ShowsTheFiguresOverTheSceneAndHidingLeavesTheFrameAsBefore) {
    engine::Image* before = renderFrame();
    ASSERT_NE(before, nullptr);
    const std::vector<std::uint8_t> plain = pixelsOf(before);

    desktop::NullScriptWorld world;
    desktop::StatsOverlay overlay;
    // Declared last, the recorder is destroyed before the world and the overlay it was given.
    desktop::StatsRecorder recorder(world);
    recorder.setOverlay(&overlay);
    // One game second of frames is enough for the text to be filled, even though the overlay has
    // not been shown yet.
    for (int frame = 0; frame < desktop::kFramesPerSecond; ++frame)
        engine::Director::getInstance().mainLoop(desktop::kFrameStep);
    EXPECT_NE(overlay.text().find("draw calls"), std::string::npos) << overlay.text();
    EXPECT_NE(overlay.text().find("textures"), std::string::npos) << overlay.text();
    EXPECT_NE(overlay.text().find("RSS"), std::string::npos) << overlay.text();

    overlay.toggle();
    ASSERT_TRUE(overlay.isShown());
    EXPECT_NE(engine::Director::getInstance().getOverlay(), nullptr);
    engine::Image* shown = renderFrame();
    ASSERT_NE(shown, nullptr);
    // The dark panel over the pale scene.
    EXPECT_LT(corner(shown).b, kSceneColour.b / 2);
    // This point lies far from the corner, so the panel must leave the scene's colour unchanged
    // there.
    EXPECT_EQ(testsupport::probe(shown, 1000, 100).b, kSceneColour.b);

    overlay.toggle();
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(engine::Director::getInstance().getOverlay(), nullptr);
    engine::Image* hidden = renderFrame();
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(pixelsOf(hidden) == plain);
}

TEST_F(StatsOverlayTest, TheDirectorLetsTheOverlayGoWhenItEnds) {
    desktop::StatsOverlay overlay;
    overlay.toggle();
    ASSERT_NE(engine::Director::getInstance().getOverlay(), nullptr);
    engine::Director::getInstance().end();
    // The overlay is checked after one further loop, not straight after end().
    engine::Director::getInstance().mainLoop(desktop::kFrameStep);
    EXPECT_EQ(engine::Director::getInstance().getOverlay(), nullptr);
}

}  // namespace
