/*
 * Checks ZyLayer as a container: its bounds and hit area come from the children added with
 * addChild2, and enabling, colour, opacity, texture suffixes, loading and fades travel from it
 * down to them. Most tests build the same small tree with makeGroup, act on the outer layer alone
 * and then inspect the sprites, including one inside a nested layer. Children added with plain
 * addChild serve as the contrast, since some operations skip them and others include them. The
 * clipping tests at the end draw real frames through a headless GL context and probe pixels, so
 * they need a fixture of their own.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "HeadlessGL.h"
#include "ToolkitTest.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "toolkit/ZyLayer.h"
#include "toolkit/ZySprite.h"
#include "toolkit/ZyUtils.h"

using engine::Color3B;
using engine::Color4B;
using engine::Point;
using engine::Rect;
using testsupport::tap;

namespace {

const Color3B kRed{255, 0, 0};

class ZyLayerTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The plain pictures are 10 x 10, which the bounds tests rely on; the ones with the _s
        // suffix differ in size as well as in name.
        pictures->write("img/a.png", 10, 10);
        pictures->write("img/a_s.png", 12, 12);
        pictures->write("img/b.png", 10, 10);
        pictures->write("img/b_s.png", 14, 14);
    }

    // A 10 x 10 interactive sprite with its lower-left corner at the point.
    ZySprite* cornerSprite(const std::string& file, const Point& lowerLeft) {
        ZySprite* sprite = ZySprite::create(file);
        EXPECT_NE(sprite, nullptr);
        // With the anchor at (0, 0) the position is the lower-left corner, so expected rectangles
        // can be read straight from the coordinates.
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(lowerLeft);
        return sprite;
    }

    // A layer on stage holding a and b, and a nested layer holding c.
    struct Group {
        ZyLayer* layer;
        ZySprite* a;
        ZySprite* b;
        ZyLayer* inner;
        ZySprite* c;
    };
    // The picture for c has to be written before its sprite is created. b gets z-order 3 and tag
    // 77 so that the clone test can find it again, and c sits one level deeper to show whether an
    // operation recurses.
    Group makeGroup() {
        pictures->write("img/c.png", 10, 10);
        Group g{ZyLayer::create(), cornerSprite("img/a.png", Point(0, 0)),
                cornerSprite("img/b.png", Point(20, 20)), ZyLayer::create(),
                cornerSprite("img/c.png", Point(40, 40))};
        g.layer->addChild2(g.a);
        g.layer->addChild2(g.b, 3, 77);
        g.inner->addChild2(g.c);
        g.layer->addChild2(g.inner);
        stage(g.layer);
        return g;
    }
};

// --- bounds ---

TEST_F(ZyLayerTest, BoundsAreTheUnionOfTheInteractiveChildren) {
    // The children cover (0, 0)-(10, 10) and (20, 20)-(30, 30), so their union is 30 x 30 although
    // neither sprite fills the middle.
    ZyLayer* layer = ZyLayer::create();
    layer->addChild2(cornerSprite("img/a.png", Point(0, 0)));
    layer->addChild2(cornerSprite("img/b.png", Point(20, 20)));
    // Plain children do not count.
    layer->addChild(engine::Sprite::create("img/a.png"));
    stage(layer);

    EXPECT_EQ(layer->getContentRectInWorld(), Rect(0, 0, 30, 30));
    EXPECT_EQ(layer->getContentRectNotTransform(), Rect(0, 0, 30, 30));
    EXPECT_EQ(layer->getContentScaleSize(), engine::Size(30, 30));

    // Moving the layer shifts the world rectangle by (100, 50), while the untransformed one stays
    // in the layer's own space.
    layer->setPosition(Point(100, 50));
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(100, 50, 30, 30));
    EXPECT_EQ(layer->getContentRectNotTransform(), Rect(0, 0, 30, 30));
}

// With no interactive children to unite, the bounds fall back to the layer's content size placed
// at its position.
TEST_F(ZyLayerTest, AnEmptyLayerIsBoundedByItsOwnContent) {
    ZyLayer* layer = ZyLayer::create();
    layer->setContentSize(engine::Size(200, 100));
    layer->setPosition(Point(10, 20));
    stage(layer);

    EXPECT_EQ(layer->getContentRectInWorld(), Rect(10, 20, 200, 100));
}

TEST_F(ZyLayerTest, AClickableLayerIsHitWithinItsChildren) {
    EventLog log;
    // The hit area is the union (100, 100)-(210, 210). Of the three taps, (150, 150) touches
    // neither sprite but still counts, (50, 50) is outside, and (205, 205) lands on b, which makes
    // 2 clicks.
    ZyLayer* layer = ZyLayer::create();
    layer->addChild2(cornerSprite("img/a.png", Point(100, 100)));
    layer->addChild2(cornerSprite("img/b.png", Point(200, 200)));
    layer->setOnClick(&log, &EventLog::onClick);
    stage(layer);

    tap(Point(150, 150));  // between the children, inside their union
    tap(Point(50, 50));
    tap(Point(205, 205));

    EXPECT_EQ(log.count("click"), 2);
    EXPECT_EQ(ZyBase::nodeZyInstanceType(layer), ZyBase::kTypeLayer);
}

// --- the layer as a group ---

TEST_F(ZyLayerTest, EnablingPassesDownTheWholeTreeAndRestoresFromTheSavedState) {
    Group g = makeGroup();
    // b is switched off before the state is saved, so a restore that simply enabled everything
    // would be caught by the check on b below. The order matters: save first, then disable the
    // whole tree, then restore.
    g.b->setEnabled(false, false);
    g.layer->saveCurrentEnabled(true);

    g.layer->setEnabled(false, true);
    for (ZyBase* node : std::vector<ZyBase*>{g.layer, g.a, g.b, g.inner, g.c})
        EXPECT_FALSE(node->isEnabled());

    g.layer->restoreSavedEnabled(true);
    EXPECT_TRUE(g.layer->isEnabled());
    EXPECT_TRUE(g.a->isEnabled());
    EXPECT_FALSE(g.b->isEnabled());
    EXPECT_TRUE(g.c->isEnabled());

    // Without recursion only the layer changes.
    g.layer->setEnabled(false, false);
    EXPECT_TRUE(g.a->isEnabled());
}

TEST_F(ZyLayerTest, LooksPassToTheChildrenAndTheLayerKeepsNone) {
    Group g = makeGroup();
    EXPECT_EQ(g.layer->getColor2(), Color3B::white());

    // Colour and opacity set on the layer land on the sprites, c in the nested layer included. The
    // layer's own opacity remains 255 even though 90 was passed.
    g.layer->setColor2(kRed);
    g.layer->setOpacity2(90);

    for (ZySprite* sprite : {g.a, g.b, g.c}) {
        EXPECT_EQ(sprite->getColor(), kRed);
        EXPECT_EQ(sprite->getOpacity(), 90);
    }
    EXPECT_EQ(g.layer->getColor2(), kRed);
    EXPECT_EQ(g.layer->getOpacity(), 255);
    // A layer without children, on which no colour was set, reports white.
    EXPECT_EQ(ZyLayer::create()->getColor2(), Color3B::white());
}

TEST_F(ZyLayerTest, SuffixesPassToTheChildren) {
    Group g = makeGroup();
    // SetUp supplies suffixed pictures for a and b only, so the one for c has to exist before the
    // suffix is applied to the tree.
    pictures->write("img/c_s.png", 16, 16);

    g.layer->loadSpriteTextureAddSuffix("_s", "", false);
    EXPECT_EQ(shownFile(g.a), "img/a_s.png");
    EXPECT_EQ(shownFile(g.b), "img/b_s.png");
    EXPECT_EQ(shownFile(g.c), "img/c_s.png");

    // Removing the suffix brings back the original file names, again down to the nested sprite.
    g.layer->loadSpriteTextureRemoveSuffix("_s", false);
    EXPECT_EQ(shownFile(g.a), "img/a.png");
    EXPECT_EQ(shownFile(g.c), "img/c.png");
}

TEST_F(ZyLayerTest, UnloadingHidesTheLayerAndLeavesItsChildrenLazy) {
    Group g = makeGroup();

    // Unloading hides both layers and leaves the sprites unloaded; loading through the outer layer
    // shows it again and gives each sprite the picture of its own file name.
    g.layer->unloadSpriteTexture();
    EXPECT_FALSE(g.layer->isVisible());
    for (ZySprite* sprite : {g.a, g.b, g.c})
        EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_FALSE(g.inner->isVisible());

    g.layer->loadSpriteTexture(false);
    EXPECT_TRUE(g.layer->isVisible());
    for (ZySprite* sprite : {g.a, g.b, g.c})
        EXPECT_EQ(shownFile(sprite), sprite->getSpriteFileName());
}

TEST_F(ZyLayerTest, AGroupFadesOutChildrenAndHidesWhenDone) {
    Group g = makeGroup();
    engine::Sprite* plain = engine::Sprite::create("img/a.png");
    g.layer->addChild(plain);

    // Half way through the 1 s fade the opacity is about 255 / 2 = 127, with a tolerance of 3 for
    // frame steps. The second wait brings the total to 1.1 s, past the end, because the layer
    // stays visible until the fade is done.
    g.layer->runActionFadeOut(1.0f, 0, true, 1, true);
    time.seconds(0.5f);
    EXPECT_NEAR(g.a->getOpacity(), 127, 3);
    EXPECT_NEAR(plain->getOpacity(), 127, 3);
    EXPECT_TRUE(g.layer->isVisible());
    time.seconds(0.6f);

    EXPECT_FALSE(g.layer->isVisible());
    EXPECT_EQ(g.a->getOpacity(), 0);
    EXPECT_FALSE(g.a->isVisible());
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_FALSE(plain->isVisible());
    // One level down the hiding stops: the inner layer's sprite only fades.
    EXPECT_EQ(g.c->getOpacity(), 0);
    EXPECT_TRUE(g.c->isVisible());
}

TEST_F(ZyLayerTest, AHiddenGroupFadesInWhenAskedToShow) {
    Group g = makeGroup();
    // a starts at 200 rather than 255, so the end of the test can tell a fade back to each child's
    // own opacity from a fade to full.
    g.a->setOpacity2(200);
    engine::Sprite* plain = engine::Sprite::create("img/a.png");
    g.layer->addChild(plain);
    for (engine::Node* node : std::vector<engine::Node*>{g.layer, g.a, g.b, plain})
        node->setVisible(false);

    // With false as the third argument the fade does not make a hidden layer visible; the second
    // call passes true and does.
    g.layer->runActionFadeIn(1.0f, 0, false, 1, true);
    time.seconds(0.2f);
    EXPECT_FALSE(g.layer->isVisible());

    // This call starts over although the first fade had run for 0.2 s of its 1 s. The plain sprite
    // is near 127 after another 0.5 s; had the earlier progress counted, 0.7 s would give about
    // 178. The goal for a is still 200 after the restart.
    g.layer->runActionFadeIn(1.0f, 0, true, 1, true);
    time.seconds(0.5f);
    EXPECT_TRUE(g.layer->isVisible());
    EXPECT_TRUE(g.a->isVisible());
    EXPECT_TRUE(plain->isVisible());
    EXPECT_NEAR(plain->getOpacity(), 127, 3);
    time.seconds(0.6f);
    EXPECT_EQ(g.a->getOpacity(), 200);
    EXPECT_EQ(g.b->getOpacity(), 255);
    EXPECT_EQ(plain->getOpacity(), 255);
}

TEST_F(ZyLayerTest, FadeToReachesEveryInteractiveChild) {
    Group g = makeGroup();

    g.layer->runActionFadeTo(0.5f, 40, 0.25f, true);
    // 0.8 s is longer than 0.5 and 0.25 together, so the fade has ended whether or not the two run
    // one after the other.
    time.seconds(0.8f);

    for (ZySprite* sprite : {g.a, g.b, g.c})
        EXPECT_EQ(sprite->getOpacity(), 40);
}

// --- cloning ---

TEST_F(ZyLayerTest, ACloneCopiesInteractiveChildrenAndPlainSpritesWhenAsked) {
    Group g = makeGroup();
    engine::Sprite* plain = engine::Sprite::create("img/a.png");
    plain->setPosition(Point(5, 6));
    plain->setRotation(30);
    g.layer->addChild(plain, 2, 55);
    g.layer->setContentSize(engine::Size(300, 200));

    // Three children are a, b and the nested layer; the fourth is the plain sprite, copied only
    // when cloneSprites is true.
    struct Case {
        bool cloneSprites;
        std::size_t children;
    };
    for (const Case& c : {Case{false, 3u}, Case{true, 4u}}) {
        SCOPED_TRACE(c.cloneSprites ? "with sprites" : "interactive only");
        auto* copy = static_cast<ZyLayer*>(g.layer->clone(true, c.cloneSprites));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getContentSize(), engine::Size(300, 200));
        EXPECT_EQ(copy->getChildrenCount(), c.children);
        // Children of the copy are looked up by tag, which also proves that tags survive cloning.
        // The dynamic_cast gives null if the copy of b were not a ZySprite.
        auto* b = dynamic_cast<ZySprite*>(copy->getChildByTag(77));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->getZOrder(), 3);
        EXPECT_EQ(b->getSpriteFileName(), "img/b.png");
        EXPECT_EQ(b->getPosition(), Point(20, 20));
        // Tag 55 belongs to the plain sprite, so a null result is the expected one when sprites
        // are not cloned.
        engine::Node* plainCopy = copy->getChildByTag(55);
        EXPECT_EQ(plainCopy != nullptr, c.cloneSprites);
        if (plainCopy) {
            EXPECT_EQ(plainCopy->getPosition(), Point(5, 6));
            EXPECT_EQ(plainCopy->getRotation(), 30);
        }
    }
}

// --- clipping ---

class ZyLayerClipTest : public ZyLayerTest {
  protected:
    void SetUp() override {
        ZyLayerTest::SetUp();
        gl_ = testsupport::HeadlessGL::get();
        // Rendering needs a working context; without one the test is handed to missingGL instead
        // of going on to draw.
        if (!gl_ || !gl_->attach())
            testsupport::missingGL();
    }
    // The scene is torn down before the renderer is detached from the director. The context itself
    // is not owned here and is left alone.
    void TearDown() override {
        ZyLayerTest::TearDown();
        director().setRenderer(nullptr);
    }

    // A clipped layer at the position holding a red picture over (0, 0)-(800, 600).
    ZyLayer* redClippedLayer(const Point& position, const Rect& clip, bool inParent) {
        pictures->write("img/red.png", 800, 600, Color4B(255, 0, 0, 255));
        ZyLayer* layer = ZyLayer::create();
        layer->setPosition(position);
        ZySprite* red = ZySprite::create("img/red.png");
        red->setAnchorPoint(Point(0, 0));
        // The offset cancels the layer's position: with the layer at (50, 20) the picture sits at
        // (-50, -20) inside it and still covers the screen from (0, 0). Any spot that is not red
        // was therefore cut by the clip and not missed by the picture.
        red->setPosition(Point(0, 0) - position);
        layer->addChild2(red);
        layer->setClipArea(clip, inParent);
        stage(layer);
        return layer;
    }
    // Wide thresholds instead of exact equality, so small differences in rendered colour do not
    // matter.
    static bool isRed(const Color4B& c) { return c.r > 200 && c.g < 50 && c.b < 50; }

    testsupport::HeadlessGL* gl_ = nullptr;
};

struct ClipCase {
    const char* name;
    Point layerPosition;
    Rect clip;
    // Says which space clip is given in: the parent's when true, the layer's own when false.
    bool inParent;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipAreaTest : public ZyLayerClipTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipAreaTest, NothingIsDrawnOutsideTheClipArea) {
    redClippedLayer(GetParam().layerPosition, GetParam().clip, GetParam().inParent);

    engine::Image* frame = gl_->renderFrame();
    ASSERT_NE(frame, nullptr);

    // Every case clips to (100, 100)-(300, 300) on screen.
    EXPECT_TRUE(isRed(testsupport::probe(frame, 105, 105)));
    EXPECT_TRUE(isRed(testsupport::probe(frame, 295, 295)));
    // The probes sit 5 units to either side of the edges, at 95 and 105 and at 295 and 305, so a
    // clip that is off by more than that fails. The one at (500, 500) lies far outside.
    EXPECT_FALSE(isRed(testsupport::probe(frame, 95, 150)));
    EXPECT_FALSE(isRed(testsupport::probe(frame, 150, 305)));
    EXPECT_FALSE(isRed(testsupport::probe(frame, 500, 500)));
}

// The three cases describe one screen area in different ways. In MovedLayerSpace the layer's
// position is added to the rectangle, (50, 80) + (50, 20) = (100, 100); in ParentSpace the
// rectangle is already (100, 100) and the layer's position must not be added.
INSTANTIATE_TEST_SUITE_P(
    Spaces, ClipAreaTest,
    ::testing::Values(ClipCase{"LayerSpace", Point(0, 0), Rect(100, 100, 200, 200), false},
                      ClipCase{"MovedLayerSpace", Point(50, 20), Rect(50, 80, 200, 200), false},
                      ClipCase{"ParentSpace", Point(50, 20), Rect(100, 100, 200, 200), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyLayerClipTest, TheClipHoldsInsideAScreenCapture) {
    ZyLayer* layer = redClippedLayer(Point(0, 0), Rect(100, 100, 200, 200), false);
    // An ordinary frame is drawn first, so there is an on-screen rectangle to compare with after
    // the capture.
    gl_->renderFrame();
    EXPECT_EQ(layer->getClipRectOnScreen(), Rect(100, 100, 200, 200));

    // The capture of (100, 100)-(500, 500) moves the scene by (-100, -100): the clip
    // follows into the capture's own corner.
    ASSERT_NE(ZyUtils::captureScreen(scene, Rect(100, 100, 400, 400), false), nullptr);
    engine::Image* shot = ZyUtils::getLastScreenShotImage();
    ASSERT_NE(shot, nullptr);
    // The row flip below uses 399, so it holds only for a height of 400.
    ASSERT_EQ(shot->getHeight(), 400);
    // Design (x, y) of the capture is pixel (x, 399 - y), rows top-down.
    auto at = [shot](int x, int y) { return shot->getPixel(x, 399 - y); };
    EXPECT_TRUE(isRed(at(5, 5)));
    EXPECT_TRUE(isRed(at(195, 195)));
    // Inside the capture the clip covers (0, 0)-(200, 200), so 205 is just past its edge on either
    // axis. Alpha 0 means nothing was drawn there, not even a background.
    EXPECT_EQ(at(205, 100).a, 0);
    EXPECT_EQ(at(100, 205).a, 0);
    EXPECT_EQ(at(350, 350).a, 0);
    // The rectangle of the ordinary frame is kept.
    EXPECT_EQ(layer->getClipRectOnScreen(), Rect(100, 100, 200, 200));

    // With clipping off, the point (500, 500), which is outside the clip area, shows the red
    // picture.
    layer->setClipEnabled(false);
    EXPECT_FALSE(layer->isClipAreaEnabled());
    engine::Image* frame = gl_->renderFrame();
    EXPECT_TRUE(isRed(testsupport::probe(frame, 500, 500)));
}

}  // namespace
