/*
 * Draws small scenes through the real renderer and checks the result by reading pixels back,
 * either from a whole frame or from a render texture. The fixture starts an empty scene, each test
 * adds nodes to it or draws into a target of its own, and chosen points are compared with colours
 * worked out by hand. The last tests look at the renderer's counters instead, to see how quads are
 * batched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HeadlessGL.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/RenderStats.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/TransitionFade.h"

namespace {

using namespace engine;
using testsupport::probe;

// A square texture: opaque white, or an opaque white disc on transparency.
Texture2D* makeTexture(int size, bool disc = false) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 255);
    if (disc) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
                // Distances are measured from pixel centres. For size 32 the radius is 16: the
                // corner pixel lies 15.5 off on both axes, 480.5 against 256, and is cleared.
                if (dx * dx + dy * dy > (size / 2.0f) * (size / 2.0f)) {
                    // Colour is cleared along with alpha, so these pixels add nothing even under a
                    // blend that takes the source colour unscaled.
                    std::fill_n(&pixels[(static_cast<std::size_t>(y) * size + x) * 4], 4, 0);
                }
            }
        }
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), size, size, true);
    // The caller gets no reference of its own; a texture that no sprite holds must be retained to
    // last beyond the next drain of the pool.
    texture->autorelease();
    return texture;
}

// The tolerance absorbs rounding in blending. Alpha is not compared, so tests that care about it
// check it themselves.
void expectColor(const Color4B& actual, int r, int g, int b, int tolerance = 3) {
    EXPECT_NEAR(actual.r, r, tolerance) << "red";
    EXPECT_NEAR(actual.g, g, tolerance) << "green";
    EXPECT_NEAR(actual.b, b, tolerance) << "blue";
}

class RenderTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so without this check the
        // scene would be started with no GL set up.
        if (IsSkipped())
            return;
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_);
    }
    // Borrowed: the fixture neither retains nor releases it.
    Scene* scene_ = nullptr;
};

TEST_F(RenderTest, SpriteTintAndOpacity) {
    Sprite* sprite = Sprite::createWithTexture(makeTexture(64));
    sprite->setPosition(300, 300);
    sprite->setColor(Color3B{255, 0, 0});
    sprite->setOpacity(128);
    scene_->addChild(sprite);
    Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    // White tinted red at opacity 128 over black gives 255 * 128 / 255 = 128.
    expectColor(probe(frame, 300, 300), 128, 0, 0);
    expectColor(probe(frame, 340, 300), 0, 0, 0);
}

TEST_F(RenderTest, RotatedChildInsideScaledParentLandsWhereTheTransformSays) {
    Node* parent = Node::create();
    parent->setPosition(600, 400);
    parent->setScale(2);
    parent->setRotation(30);
    Sprite* child = Sprite::createWithTexture(makeTexture(10));
    child->setPosition(50, 20);
    child->setRotation(90);
    child->setColor(Color3B{0, 255, 0});
    parent->addChild(child);
    scene_->addChild(parent);

    // (5, 5) is the middle of the 10 x 10 sprite in its own coordinates. Without the parent's
    // rotation it would land at 600 + 2 * 50, 400 + 2 * 20, which is the (700, 440) probed last.
    Point centre = child->convertToWorldSpace(Point(5, 5));
    Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    expectColor(probe(frame, centre), 0, 255, 0);
    // Where the child would be without its parent's rotation: nothing.
    expectColor(probe(frame, 700, 440), 0, 0, 0);
}

TEST_F(RenderTest, ClippedLayerDrawsNothingOutsideItsClip) {
    Layer* clip = Layer::create();
    clip->setPosition(200, 200);
    clip->setClippingRect(Rect(0, 0, 100, 100));
    clip->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 300, 300));
    scene_->addChild(clip);
    Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    expectColor(probe(frame, 250, 250), 0, 255, 0);
    // The green layer reaches from 200 to 500 on both axes and the clip ends at 300, so this point
    // is black only because of the clipping.
    expectColor(probe(frame, 350, 350), 0, 0, 0);
    expectColor(probe(frame, 190, 250), 0, 0, 0);
}

TEST_F(RenderTest, GradientRunsFromTopToBottom) {
    LayerGradient* gradient =
        LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255));
    scene_->addChild(gradient);
    Image* frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    // Here y grows upwards, so 766 is just below the top edge. The probes lie slightly inside the
    // gradient, hence the wider tolerance.
    expectColor(probe(frame, 680, 766), 255, 0, 0, 6);
    expectColor(probe(frame, 680, 1), 0, 0, 255, 6);
    expectColor(probe(frame, 680, 384), 128, 0, 128, 6);
}

TEST_F(RenderTest, RenderTextureReadsBackTopDownRows) {
    RenderTexture* target = RenderTexture::create(64, 64);
    ASSERT_NE(target, nullptr);
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 64, 16);
    // The layer is never added to a parent that would keep it alive, so the test holds a reference
    // until the drawing is done.
    red->retain();
    target->beginWithClear(0, 0, 1, 1);
    target->drawNode(red);  // the bottom quarter
    target->end();
    red->release();

    // Drawing counts y from the bottom but image rows run from the top, so the band at y 0 to 15
    // must appear in rows 48 to 63.
    Image* image = target->newImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 64);
    ASSERT_EQ(image->getHeight(), 64);
    expectColor(image->getPixel(10, 2), 0, 0, 255);   // top row: the clear colour
    expectColor(image->getPixel(10, 60), 255, 0, 0);  // bottom rows: the red band
}

TEST_F(RenderTest, TranslucentColourLayerKeepsItsAlphaInARenderTexture) {
    RenderTexture* target = RenderTexture::create(16, 16);
    ASSERT_NE(target, nullptr);
    LayerColor* veil = LayerColor::create(Color4B(255, 0, 0, 128), 16, 16);
    veil->retain();
    // Starting from full transparency, the pixel read back is the layer's contribution alone.
    target->beginWithClear(0, 0, 0, 0);
    target->drawNode(veil);
    target->end();
    veil->release();
    Color4B pixel = target->newImage()->getPixel(8, 8);
    // If alpha were scaled by itself like the colour, it would come out as 128 * 128 / 255, about
    // 64.
    EXPECT_NEAR(pixel.a, 128, 2);
    EXPECT_NEAR(pixel.r, 128, 2);  // premultiplied
}

TEST_F(RenderTest, RenderTextureTakesBackItsOwnPixelsByteForByte) {
    RenderTexture* target = RenderTexture::create(48, 32);
    ASSERT_NE(target, nullptr);
    LayerColor* band = LayerColor::create(Color4B(200, 40, 10, 160), 48, 8);
    band->retain();
    target->beginWithClear(0, 0.5f, 1, 0.75f);
    target->drawNode(band);
    target->end();
    Image* before = target->newImage();
    ASSERT_NE(before, nullptr);
    before->retain();

    // Wiping the target to white makes sure that the match below can come only from restoreImage.
    target->beginWithClear(1, 1, 1, 1);
    target->end();
    ASSERT_TRUE(target->restoreImage(*before));
    Image* after = target->newImage();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(std::equal(before->getData(), before->getData() + before->getDataLen(),
                           after->getData(), after->getData() + after->getDataLen()));

    Image* other = Image::create();
    // 32 x 48 has as many bytes as 48 x 32, so a check of the data length alone would wrongly
    // accept it.
    ASSERT_TRUE(other->initWithSize(32, 48));
    EXPECT_FALSE(target->restoreImage(*other));
    // A refused image must leave the target's pixels as they were.
    EXPECT_EQ(target->newImage()->getPixel(3, 3), before->getPixel(3, 3));
    before->release();
    band->release();
}

TEST_F(RenderTest, RenderTexturesNest) {
    RenderTexture* outer = RenderTexture::create(32, 32);
    RenderTexture* inner = RenderTexture::create(16, 16);
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    outer->beginWithClear(0, 1, 0, 1);
    // The inner target opens and closes while the outer one is still open, so its red clear must
    // not reach the outer's green.
    inner->beginWithClear(1, 0, 0, 1);
    inner->end();
    outer->end();
    expectColor(outer->newImage()->getPixel(5, 5), 0, 255, 0);
    expectColor(inner->newImage()->getPixel(5, 5), 255, 0, 0);
}

TEST_F(RenderTest, EraserBlendClearsWhereTheBrushIsOpaque) {
    RenderTexture* canvas = RenderTexture::create(64, 64);
    ASSERT_NE(canvas, nullptr);
    Sprite* brush = Sprite::createWithTexture(makeTexture(32, true));
    brush->setPosition(32, 32);
    // The brush adds no colour and multiplies what is there by one minus its alpha: opaque parts
    // leave 0, transparent parts leave the canvas unchanged.
    brush->setBlendFunc({BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    brush->retain();
    canvas->beginWithClear(0, 1, 0, 1);
    canvas->drawNode(brush);
    canvas->end();
    brush->release();

    Image* image = canvas->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getPixel(32, 32).a, 0);
    EXPECT_EQ(image->getPixel(2, 2), Color4B(0, 255, 0, 255));
}

TEST_F(RenderTest, FadeTransitionVeilsTheScreenHalfway) {
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    Director::getInstance().replaceScene(TransitionFade::create(1.0f, next, Color3B::white()));
    Image* frame = nullptr;
    for (int i = 0; i < 30; ++i)
        frame = renderFrame();
    ASSERT_NE(frame, nullptr);
    Color4B middle = probe(frame, 680, 384);
    // High red and green together can only be the white veil, as the old scene is black and the
    // new one pure blue.
    EXPECT_GT(middle.r, 240);
    EXPECT_GT(middle.g, 240);
    for (int i = 0; i < 32; ++i)
        frame = renderFrame();
    expectColor(probe(frame, 680, 384), 0, 0, 255);
}

TEST_F(RenderTest, QuadsBatchUntilTheTextureOrBlendChanges) {
    Texture2D* a = makeTexture(8);
    Texture2D* b = makeTexture(8);
    b->retain();  // unused until the second frame
    for (int i = 0; i < 50; ++i)
        scene_->addChild(Sprite::createWithTexture(a));
    renderFrame();
    EXPECT_EQ(gl().renderer().getLastFrameStats().drawCalls, 1u);
    EXPECT_EQ(gl().renderer().getLastFrameStats().quads, 50u);

    for (int i = 0; i < 10; ++i)
        scene_->addChild(Sprite::createWithTexture(i % 2 ? a : b));
    renderFrame();
    // The fifty sprites still make one batch. The ten new ones start with b and then alternate, so
    // each breaks the batch before it: 1 + 10.
    EXPECT_EQ(gl().renderer().getLastFrameStats().drawCalls, 11u);

    Sprite* additive = Sprite::createWithTexture(b);
    additive->setBlendFunc(BlendFunc::additive());
    scene_->addChild(additive);
    renderFrame();
    EXPECT_EQ(gl().renderer().getLastFrameStats().drawCalls, 12u);
    b->release();
}

TEST_F(RenderTest, RenderStatsGiveTheLastFrameAndTheCachedTexturesAfterUpload) {
    TextureCache& cache = TextureCache::getInstance();
    // The cache outlives single tests, and textures left in it would spoil the exact counts below.
    cache.removeAllTextures();
    Image* picture = Image::create();
    ASSERT_TRUE(picture->initWithSize(16, 8));
    Texture2D* cached = cache.addImage(picture, "stats-picture");
    ASSERT_NE(cached, nullptr);
    for (int i = 0; i < 3; ++i)
        scene_->addChild(Sprite::createWithTexture(cached));
    scene_->addChild(Sprite::createWithTexture(makeTexture(4)));

    renderFrame();
    RenderStats stats = collectRenderStats(&gl().renderer());
    EXPECT_TRUE(cached->isUploaded());
    // The three sprites with the cached texture share a draw call and the fourth needs its own,
    // which makes 2 calls for 4 quads.
    EXPECT_EQ(stats.drawCalls, 2u);
    EXPECT_EQ(stats.quads, 4u);
    // The 4 x 4 texture was drawn but never put in the cache, so it is not counted here.
    EXPECT_EQ(stats.textureCount, 1u);
    EXPECT_EQ(stats.textureBytes, 16u * 8 * 4);

    RenderStats withoutRenderer = collectRenderStats(nullptr);
    // Drawing figures come from the renderer and fall to zero without one, while texture figures
    // come from the cache and remain.
    EXPECT_EQ(withoutRenderer.drawCalls, 0u);
    EXPECT_EQ(withoutRenderer.textureCount, 1u);
    scene_->removeAllChildren();
    cache.removeAllTextures();
}

}  // namespace
