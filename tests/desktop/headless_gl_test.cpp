/*
 * Draws small scenes without a window and checks the colours of single pixels in the picture that
 * renderFrame returns. Two ways of naming a pixel are played against each other: probe takes a
 * point of the design, with y running up, while getPixel takes a column and a row of the picture,
 * counted from the top. The scene has to be given to the director before renderFrame is called.
 */
#include <gtest/gtest.h>

#include "HeadlessGL.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/View.h"

using engine::Color4B;

namespace {

// A red square at the lower left of the design, on the director's black clear colour.
engine::Scene* sceneWithSquare() {
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* square = engine::LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    square->setPosition(10, 20);
    scene->addChild(square);
    return scene;
}

bool sameColor(const Color4B& a, const Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

class HeadlessFrameTest : public testsupport::HeadlessGLTest {};

// The square covers x 10 to 110 and y 20 to 70. The probes at (15, 25) and (105, 65) lie 5 inside
// two opposite corners, and those at (115, 25) and (15, 75) lie 5 beyond its right and top edges,
// so a shift or a wrong scale of more than 5 fails here.
TEST_F(HeadlessFrameTest, FrameHasTheFrameSizeAndDesignPointsProbeWhereNodesAre) {
    engine::Director::getInstance().runWithScene(sceneWithSquare());
    engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 1363);
    EXPECT_EQ(frame->getHeight(), 768);
    EXPECT_TRUE(sameColor(testsupport::probe(frame, 15, 25), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(sameColor(testsupport::probe(frame, 105, 65), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(sameColor(testsupport::probe(frame, 115, 25), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(sameColor(testsupport::probe(frame, 15, 75), Color4B(0, 0, 0, 255)));
    // The lower left of the design is the lower left of the picture, whose rows run down.
    EXPECT_TRUE(sameColor(frame->getPixel(15, 767 - 25), Color4B(255, 0, 0, 255)));
}

TEST_F(HeadlessFrameTest, ProbesFollowTheNoBorderFitOfAnotherFrameSize) {
    // Twice as tall as wide relative to the design: the sides are cut.
    ASSERT_TRUE(gl().attach(768, 768));
    engine::Director::getInstance().runWithScene(sceneWithSquare());
    engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 768);
    EXPECT_EQ(frame->getHeight(), 768);
    // Read before the reset below and used again after it to place the second square.
    const engine::Point origin = engine::Director::getInstance().getVisibleOrigin();
    // The red square ends at x 110, which is cut off on the left, so the visible corner shows the
    // clear colour.
    EXPECT_TRUE(sameColor(testsupport::probe(frame, origin.x + 5, 25), Color4B(0, 0, 0, 255)));
    engine::Director::getInstance().reset();
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* square = engine::LayerColor::create(Color4B(0, 255, 0, 255), 40, 40);
    square->setPosition(origin.x, 0);
    scene->addChild(square);
    engine::Director::getInstance().runWithScene(scene);
    frame = renderFrame();
    EXPECT_TRUE(sameColor(testsupport::probe(frame, origin.x + 20, 20), Color4B(0, 255, 0, 255)));
    // Row 767 is the lowest, so row 757 is 10 up from the bottom and 10 in from the left, inside
    // the 40x40 square.
    EXPECT_TRUE(sameColor(frame->getPixel(10, 757), Color4B(0, 255, 0, 255)));
    // A point outside the picture gives zero in all four channels, alpha too, which tells it apart
    // from the opaque black of the clear colour.
    EXPECT_TRUE(sameColor(testsupport::probe(frame, -1000, 20), Color4B(0, 0, 0, 0)));
}
