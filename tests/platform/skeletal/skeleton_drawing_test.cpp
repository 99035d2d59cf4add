/*
 * Draws a small skeleton through the engine without a window and checks the pixels of the finished
 * frame. The page holds one picture of four coloured quadrants twice, upright and turned, so that
 * a wrong corner mapping shows up as a wrong colour. The fixture builds the page texture,
 * registers it, reads atlas and skeleton, and puts the node in a running scene. Each test then
 * adjusts the node if needed, renders a frame and probes single points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessGL.h"
#include "SkeletonSamples.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Texture2D.h"
#include "skeletal/Atlas.h"
#include "skeletal/AtlasTextureRegistry.h"
#include "skeletal/SkeletonNode.h"

namespace {

using namespace skeletal;
using engine::Color4B;
using testsupport::probe;

constexpr int kPageWidth = 64, kPageHeight = 32;
const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255),
    kWhite(255, 255, 255, 255);

// The picture both regions hold: red, green / blue, white quadrants.
Color4B quadrant(float s, float t) {
    if (t < 0.5f)
        return s < 0.5f ? kRed : kGreen;
    return s < 0.5f ? kBlue : kWhite;
}

// A 20 x 10 picture stored upright at (0, 0) and turned a quarter
// counter-clockwise at (32, 0), where it covers 10 x 20 pixels.
engine::Texture2D* makePage() {
    // Starts fully transparent, so anything sampled outside the two pictures adds no colour.
    std::vector<std::uint8_t> pixels(kPageWidth * kPageHeight * 4, 0);
    auto put = [&](int x, int y, Color4B c) {
        std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kPageWidth + x) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
    };
    for (int y = 0; y < 10; ++y) {
        // Adding a half samples at pixel centres: column 9 gives 0.475 and is still red, column 10
        // gives 0.525 and is green.
        for (int x = 0; x < 20; ++x)
            put(x, y, quadrant((x + 0.5f) / 20, (y + 0.5f) / 10));
    }
    // Walks the page pixels and asks which picture point each one holds. The page's top row is the
    // picture's right edge (s = 0.975), so its top left corner ends up at the bottom left of the
    // turned block.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x)
            put(32 + x, y, quadrant(1 - (y + 0.5f) / 20, (x + 0.5f) / 10));
    }
    auto* texture = new engine::Texture2D();
    texture->initWithData(pixels.data(), kPageWidth, kPageHeight, true);
    // Nearest sampling keeps neighbouring quadrants from blending at their borders.
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

// The turned region gives its upright size of 20 x 10, although it covers 10 x 20 pixels on the
// page.
const char* kPageAtlas = R"(
drawing-test.png
size: 64, 32
filter: Nearest, Nearest
upright
  rotate: false
  xy: 0, 0
  size: 20, 10
turned
  rotate: true
  xy: 32, 0
  size: 20, 10
)";

// Five pictures placed so that only two overlap. The glow is centred 10 units right of the base,
// so its left half covers the base's right half, and it comes later in the slot list to be drawn
// on top.
const char* kBoard = R"({
  "bones": [ { "name": "root" }, { "name": "left", "parent": "root", "x": -50 },
             { "name": "right", "parent": "root", "x": 50 } ],
  "slots": [
    { "name": "plain", "bone": "left", "attachment": "upright" },
    { "name": "turned", "bone": "right", "attachment": "turned" },
    { "name": "faded", "bone": "left", "attachment": "low", "color": "ffffff80" },
    { "name": "base", "bone": "right", "attachment": "high" },
    { "name": "glow", "bone": "right", "attachment": "glow", "blend": "additive" }
  ],
  "skins": { "default": {
    "plain": { "upright": { "width": 20, "height": 10 } },
    "turned": { "turned": { "width": 20, "height": 10 } },
    "faded": { "low": { "path": "upright", "y": -40, "width": 20, "height": 10 } },
    "base": { "high": { "path": "upright", "y": 40, "width": 20, "height": 10 } },
    "glow": { "glow": { "path": "upright", "x": 10, "y": 40, "width": 20, "height": 10 } }
  } }
})";

// Allows 3 steps of 255 for rounding in blending. Alpha is not compared.
void expectColor(const Color4B& actual, int r, int g, int b) {
    EXPECT_NEAR(actual.r, r, 3) << "red";
    EXPECT_NEAR(actual.g, g, 3) << "green";
    EXPECT_NEAR(actual.b, b, 3) << "blue";
}

void expectColor(const Color4B& actual, const Color4B& expected) {
    expectColor(actual, expected.r, expected.g, expected.b);
}

class SkeletonDrawingTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // The base setup may have skipped or failed the test. Returning at once keeps the engine
        // objects below from being created then.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Must come before the atlas is read, because that is when its page looks for a registered
        // texture.
        AtlasTextureRegistry::getInstance().registerTexture("drawing-test.png", makePage());
        Atlas* atlas = Atlas::createFromText(kPageAtlas, "");
        ASSERT_NE(atlas, nullptr);
        SkeletonData* data = samples::read(kBoard, atlas);
        ASSERT_NE(data, nullptr);
        node_ = SkeletonNode::createWithData(data);
        ASSERT_NE(node_, nullptr);
        // Each skeleton unit covers three design units.
        node_->setPosition(600, 400);
        node_->setScale(3);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(node_);
        engine::Director::getInstance().runWithScene(scene);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skipped SetUp, so the name may never have been
        // registered.
        AtlasTextureRegistry::getInstance().unregisterTexture("drawing-test.png");
        HeadlessGLTest::TearDown();
        // Emptied last, so that objects still waiting in the pool don't carry over into the next
        // test.
        engine::AutoreleasePool::getInstance().clear();
    }

    // Probes the quadrant centres of a 20 x 10 picture centred at (x, y) in skeleton units.
    static void expectQuadrants(const engine::Image* frame, float x, float y) {
        // Quadrant centres lie 5 and 2.5 units from the middle, which the scale of 3 turns into 15
        // and 7.5. For (-50, 0) the centre is (450, 400) and red is probed at (435, 407.5).
        const float cx = 600 + 3 * x, cy = 400 + 3 * y;
        expectColor(probe(frame, cx - 15, cy + 7.5f), kRed);
        expectColor(probe(frame, cx + 15, cy + 7.5f), kGreen);
        expectColor(probe(frame, cx - 15, cy - 7.5f), kBlue);
        expectColor(probe(frame, cx + 15, cy - 7.5f), kWhite);
    }

    SkeletonNode* node_ = nullptr;
};

TEST_F(SkeletonDrawingTest, UprightAndTurnedRegionsShowTheSamePicture) {
    engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    {
        SCOPED_TRACE("upright");
        expectQuadrants(frame, -50, 0);
    }
    {
        SCOPED_TRACE("turned");
        expectQuadrants(frame, 50, 0);
    }
    // The middle between the two pictures shows the bare background.
    expectColor(probe(frame, 600, 400), 0, 0, 0);
}

TEST_F(SkeletonDrawingTest, SlotColourAndBlendMode) {
    engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    // Half-transparent slot over black.
    expectColor(probe(frame, 600 - 150 - 15, 400 - 120 + 7.5f), 128, 0, 0);
    // The additive glow's red lands on the base's green.
    expectColor(probe(frame, 600 + 150 + 15, 400 + 120 + 7.5f), 255, 255, 0);
    // Left of the glow the base keeps its own colour.
    expectColor(probe(frame, 600 + 150 - 15, 400 + 120 + 7.5f), kRed);
    // Right of the base the glow lies on black, so adding it leaves its plain green.
    expectColor(probe(frame, 600 + 150 + 45, 400 + 120 + 7.5f), kGreen);
}

TEST_F(SkeletonDrawingTest, ClearedSlotsAndNodeTint) {
    // An empty name takes the attachment out of the slot.
    ASSERT_TRUE(node_->setAttachment("plain", ""));
    node_->setColor(engine::Color3B{255, 0, 255});
    node_->setOpacity(128);
    engine::Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    // This point would show the white quadrant of the plain picture, so black proves that the slot
    // is empty.
    expectColor(probe(frame, 600 - 150 + 15, 400 - 7.5f), 0, 0, 0);
    // White tinted magenta at half opacity, premultiplied.
    expectColor(probe(frame, 600 + 150 + 15, 400 - 7.5f), 128, 0, 128);
}

}  // namespace
