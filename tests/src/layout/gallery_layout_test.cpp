/*
 * Loads a generated gallery layout from JSON into a running scene and checks what came of it:
 * nodes found by key, their pictures and fonts, scrolling under simulated touches, and animations.
 * GalleryLayoutTest moves game time forward by hand, so drags and animations give repeatable
 * positions. GalleryRenderTest draws the same gallery into an off-screen frame and compares pixel
 * colours to check clipping. Both fixtures build the scene through galleryOnStage and empty the
 * shared caches afterwards, because those are singletons that outlive a test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "HeadlessGL.h"
#include "Touches.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LabelBMFont.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "layout/ZyLayerJson.h"
#include "skeletal/Animation.h"
#include "skeleton/ZySkeletonAnimation.h"
#include "skeleton/ZySkeletonDataCache.h"
#include "toolkit/ZyButton.h"
#include "widgets/ZyHScrollLayer.h"
#include "widgets/ZyScrollLayer.h"
#include "widgets/ZyVScrollLayer.h"

namespace {

using engine::Point;

// The generated gallery in a new running scene; null when it cannot be read.
ZyLayerJson* galleryOnStage(testsupport::GameSandbox& sandbox) {
    // The generated content has to be in place before create reads the layout from it.
    sandbox.useGeneratedContent();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    ZyLayerJson* gallery = ZyLayerJson::create("game/json/gallery.json");
    // When the layout cannot be read the scene is already running, just without a gallery, so both
    // fixtures assert on the result before using it.
    if (gallery)
        scene->addChild(gallery);
    return gallery;
}

void releaseGalleryCaches() {
    ZySkeletonDataCache::getInstance().removeAllSkeletonData();
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
}

enum class Paging { Free, ByPage };
enum class Axis { Horizontal, Vertical };

// The generated gallery on stage, on game time.
class GalleryLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        layer = galleryOnStage(sandbox);
        ASSERT_NE(layer, nullptr);
        time.frames(1);
    }
    void TearDown() override {
        // The director lets go of the scene first, then the caches are emptied. Background decodes
        // are waited for before the textures are removed, so that none is still at work while the
        // texture cache is being cleared.
        engine::Director::getInstance().reset();
        releaseGalleryCaches();
        engine::TextureCache::getInstance().waitForAsyncDecodes();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    // The scroll layer of that key, checked to be set up as given; null when missing.
    ZyScrollLayer* scrollLayer(const char* key, Paging paging, Axis axis, int items) const {
        ZyScrollLayer* scroll = layer->getSubScrollLayerByKey(key);
        // EXPECT is used because ASSERT cannot return from a function that has a result. The null
        // return passes the failure on, and callers stop on it with their own ASSERT.
        EXPECT_NE(scroll, nullptr) << key;
        if (!scroll)
            return nullptr;
        EXPECT_EQ(scroll->pageMode, paging == Paging::ByPage) << key;
        EXPECT_EQ(scroll->isHScrollbox(), axis == Axis::Horizontal) << key;
        EXPECT_EQ(scroll->getItemCount(), items) << key;
        return scroll;
    }

    bool showsFrame(ZySprite* sprite, const std::string& name) const {
        // A name missing from the cache gives false, so a misspelt frame shows up as a failed
        // check and not as a null access.
        engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance().spriteFrameByName(name);
        return frame && sprite->isFrameDisplayed(frame);
    }
    // Page moves take a third of a second.
    void settle() { time.seconds(0.5f); }

    testsupport::GameSandbox sandbox;
    testsupport::GameTime time;
    ZyLayerJson* layer = nullptr;
};

// The most specific kind a key stands for. Getters for a more general type may find the same node
// too.
enum class Kind { Image, Button, Panel, Label, BitmapLabel, Skeleton, Scroll };

struct KindCase {
    const char* key;
    Kind kind;
};

TEST_F(GalleryLayoutTest, EveryNodeKindIsFoundByKeyThroughItsOwnGetter) {
    const KindCase cases[] = {
        {"bg", Kind::Image},          {"cloud", Kind::Image},    {"title", Kind::Label},
        {"score", Kind::BitmapLabel}, {"btnPlay", Kind::Button}, {"snowman", Kind::Skeleton},
        {"clipPanel", Kind::Panel},   {"clipStar", Kind::Image}, {"giftStrip", Kind::Scroll},
        {"gift5", Kind::Image},       {"pages", Kind::Scroll},   {"page2", Kind::Panel},
        {"pagePic1", Kind::Image},    {"list", Kind::Scroll},    {"row0", Kind::Image},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(layer->getSubNodeByKey(c.key), nullptr);
        // A button also counts as a sprite, and a scroll layer also counts as a layer. For btnPlay
        // the sprite and button getters must answer and the other five give null; for giftStrip
        // the layer and scroll getters answer. The remaining kinds are found by one typed getter
        // alone.
        const bool sprite = c.kind == Kind::Image || c.kind == Kind::Button;
        const bool zyLayer = c.kind == Kind::Panel || c.kind == Kind::Scroll;
        EXPECT_EQ(layer->getSubSpriteByKey(c.key) != nullptr, sprite);
        EXPECT_EQ(layer->getSubButtonByKey(c.key) != nullptr, c.kind == Kind::Button);
        EXPECT_EQ(layer->getSubLayerByKey(c.key) != nullptr, zyLayer);
        EXPECT_EQ(layer->getSubLabelByKey(c.key) != nullptr, c.kind == Kind::Label);
        EXPECT_EQ(layer->getSubLabelBMFontByKey(c.key) != nullptr, c.kind == Kind::BitmapLabel);
        EXPECT_EQ(layer->getSubSkeletonByKey(c.key) != nullptr, c.kind == Kind::Skeleton);
        EXPECT_EQ(layer->getSubScrollLayerByKey(c.key) != nullptr, c.kind == Kind::Scroll);
    }
}

TEST_F(GalleryLayoutTest, PicturesAreFramesOfTheGallerySheet) {
    ZySprite* bg = layer->getSubSpriteByKey("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(showsFrame(bg, "gallery/bg.png"));
    EXPECT_EQ(bg->getContentSize(), engine::Size(1363, 768));
    for (const char* key : {"cloud", "btnPlay", "clipStar", "gift0", "pagePic0", "row5"}) {
        ZySprite* sprite = layer->getSubSpriteByKey(key);
        ASSERT_NE(sprite, nullptr) << key;
        // The same texture object as the background's shows that the pictures are cut from one
        // sheet and not loaded one by one.
        EXPECT_EQ(sprite->getTexture(), bg->getTexture()) << key;
        // The sprite's own file name doubles as its frame name in the cache.
        EXPECT_TRUE(showsFrame(sprite, sprite->getSpriteFileName())) << key;
    }
}

TEST_F(GalleryLayoutTest, ButtonShowsItsPressedAndDisabledPicturesAndItsTitle) {
    ZyButton* button = layer->getSubButtonByKey("btnPlay");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->clickAble);
    EXPECT_TRUE(showsFrame(button, "gallery/btn_play.png"));

    // The button's position is in its parent's coordinates while touches are given in world
    // coordinates, so the parent does the conversion.
    const Point centre = button->getParent()->convertToWorldSpace(button->getPosition());
    testsupport::touchDown(1, centre);
    EXPECT_TRUE(showsFrame(button, "gallery/btn_play_pressed.png"));
    // The pressed picture lasts only as long as the finger is down; letting go at the same point
    // brings the normal one back.
    testsupport::touchUp(1, centre);
    EXPECT_TRUE(showsFrame(button, "gallery/btn_play.png"));

    button->setEnabled(false, false);
    EXPECT_TRUE(showsFrame(button, "gallery/btn_play_disabled.png"));
    button->setEnabled(true, false);
    EXPECT_TRUE(showsFrame(button, "gallery/btn_play.png"));

    engine::Label* title = button->getTitleControl();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Play");
    EXPECT_EQ(title->getFontName(), "Comfortaa Bold");
    EXPECT_EQ(title->getFontSize(), 34);
    EXPECT_EQ(title->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_TRUE(title->isVisible());
}

TEST_F(GalleryLayoutTest, LabelsUseTheirFonts) {
    engine::Label* title = layer->getSubLabelByKey("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Winter Gallery");
    EXPECT_EQ(title->getFontName(), "Comfortaa Bold");
    EXPECT_EQ(title->getFontSize(), 52);

    engine::LabelBMFont* score = layer->getSubLabelBMFontByKey("score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getFntFile(), "game/gallery/snow_digits.fnt");
    EXPECT_EQ(score->getString(), "SNOW 2026");
    // One quad per inked character: the space has none.
    EXPECT_EQ(score->getQuads().size(), 8u);
    EXPECT_GT(score->getContentSize().width, 0);
}

TEST_F(GalleryLayoutTest, SnowmanWavesOnALoop) {
    ZySkeletonAnimation* snowman = layer->getSubSkeletonByKey("snowman");
    ASSERT_NE(snowman, nullptr);
    ASSERT_NE(snowman->getState().getCurrent(0), nullptr);
    EXPECT_EQ(snowman->getState().getCurrent(0)->getName(), "wave");
    EXPECT_TRUE(snowman->getState().isLooping(0));
    // After three seconds of game time the same animation must still be on track 0, which shows
    // the loop at work and not just its flag.
    time.seconds(3);
    ASSERT_NE(snowman->getState().getCurrent(0), nullptr);
    EXPECT_EQ(snowman->getState().getCurrent(0)->getName(), "wave");
}

TEST_F(GalleryLayoutTest, ClippingPanelCutsOffItsStar) {
    ZyLayer* panel = layer->getSubLayerByKey("clipPanel");
    ZySprite* star = layer->getSubSpriteByKey("clipStar");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(panel->isClipAreaEnabled());
    EXPECT_EQ(star->getParent(), panel);
    // The window is written in the panel's own coordinates. The star's bounding box is in the
    // coordinates of its parent, just checked to be the panel, so the two can be compared
    // directly.
    const engine::Rect window(Point(0, 0), panel->getContentSize());
    const engine::Rect starBox = star->boundingBox();
    // The star must lie partly inside and partly outside. Fully inside there would be nothing to
    // cut off, and fully outside nothing left to show.
    EXPECT_TRUE(window.intersectsRect(starBox));
    EXPECT_TRUE(starBox.getMaxX() > window.getMaxX() || starBox.getMinY() < window.getMinY());
}

struct PageDragCase {
    float travel;  // finger movement along x
    // The page expected at rest after the drag, counted from 0.
    float page;
};

TEST_F(GalleryLayoutTest, PageViewTurnsAPageForALongDrag) {
    ZyScrollLayer* pages = scrollLayer("pages", Paging::ByPage, Axis::Horizontal, 3);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 3);
    const float home = pages->getScrollPosition();
    const Point inside(640, 360);
    // The drags run one after another on the same view, so each starts on the page the one before
    // left. Two long drags go from 0 to 1 to 2, a third stays on the last page, 60 units are too
    // short to turn in either direction, and two long drags back end on page 0.
    const PageDragCase cases[] = {
        {-200, 1}, {-200, 2}, {-200, 2}, {-60, 2}, {200, 1}, {60, 1}, {200, 0},
    };
    for (const PageDragCase& c : cases) {
        // The finger goes down at the first point and passes through the halfway point, so the
        // view sees movement and not a single jump.
        testsupport::drag({inside, inside + Point(c.travel / 2, 0), inside + Point(c.travel, 0)});
        settle();
        EXPECT_EQ(pages->getCurrentPage(), c.page) << c.travel;
        // Pages lie 400 apart and the position falls as the page number rises: page 2 rests at
        // home - 800.
        EXPECT_FLOAT_EQ(pages->getScrollPosition(), home - 400 * c.page) << c.travel;
    }
}

struct StripDragCase {
    const char* what;
    float travel;    // finger movement along x
    bool flick;      // released at once rather than after a slow drag
    float expected;  // from the start; "toEnd" cases rest at the far end
    bool toEnd;
};

TEST_F(GalleryLayoutTest, GiftStripScrollsFreelyWithinItsContent) {
    ZyScrollLayer* strip = scrollLayer("giftStrip", Paging::Free, Axis::Horizontal, 6);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isClipAreaEnabled());
    // Without content wider than its window the strip would have no room for the drags below.
    EXPECT_GT(strip->getContentWidth(), strip->getScrollRect().size.width);
    const float home = strip->getScrollPosition();

    // The strip is not reset between cases, but each expected value is measured from home. The
    // slow drag ends at home - 120, the flick goes on from there to the far end, and the long pull
    // from the far end overshoots the start and springs back to exactly home.
    const StripDragCase cases[] = {
        {"a slow drag rests where it is let go", -120, false, -120, false},
        {"a flick throws it to the end", -150, true, 0, true},
        {"pulled past its start it comes back", 900, false, 0, false},
    };
    const Point inside(700, 110);
    for (const StripDragCase& c : cases) {
        testsupport::touchDown(1, inside);
        // Game time passes only in the slow cases. A flick makes its moves and its release with no
        // time between them, which is what sends the strip on after the finger lifts.
        if (!c.flick)
            time.seconds(0.2f);
        testsupport::touchMove(1, inside + Point(c.travel / 2, 0));
        if (!c.flick)
            time.seconds(0.2f);
        testsupport::touchMove(1, inside + Point(c.travel, 0));
        testsupport::touchUp(1, inside + Point(c.travel, 0));
        settle();
        // For a toEnd case the number in the table is ignored and the strip's own limit is used.
        const float expected = c.toEnd ? strip->getMinPosition() : home + c.expected;
        EXPECT_FLOAT_EQ(strip->getScrollPosition(), expected) << c.what;
    }
    // Scrolling towards the end lowers the position, so the far end must lie below the start.
    EXPECT_LT(strip->getMinPosition(), home);
}

TEST_F(GalleryLayoutTest, ListBringsItsFirstRowToItsTop) {
    ZyScrollLayer* list = scrollLayer("list", Paging::Free, Axis::Vertical, 6);
    ASSERT_NE(list, nullptr);
    const float height = list->getContentSize().height;
    for (int i = 0; i < 6; ++i) {
        engine::Node* row = layer->getSubNodeByKey("row" + std::to_string(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->getParent(), list) << i;
        // A row's position is taken as its centre, so half its height is added to get its top
        // edge. Row 0 touches the top of the list and the others follow 90 apart: row 2 has its
        // top at height - 180.
        const float top = row->getPosition().y + row->getContentSize().height / 2;
        EXPECT_FLOAT_EQ(top, height - 90.0f * i) << i;
    }
    // The rows reach beyond the window, so a list resting at its lower end would not show row 0 at
    // the top.
    EXPECT_GT(list->getContentHeight(), height);
}

struct AnimationCase {
    const char* name;
    float duration;
    bool loop;
};

TEST_F(GalleryLayoutTest, AnimationsHaveTheirLengthsAndLoops) {
    const AnimationCase cases[] = {
        {"drift", 8.0f, true}, {"twinkle", 2.0f, true}, {"welcome", 1.4f, false}};
    for (const AnimationCase& c : cases) {
        EXPECT_FLOAT_EQ(layer->getAnimationDuration(c.name), c.duration) << c.name;
        EXPECT_EQ(layer->isAnimationLoop(c.name), c.loop) << c.name;
    }
}

TEST_F(GalleryLayoutTest, WelcomePopsTheTitleInAndEnds) {
    engine::Node* title = layer->getSubNodeByKey("title");
    engine::Node* button = layer->getSubNodeByKey("btnPlay");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(button, nullptr);
    layer->playAnimation("welcome", true);
    // One frame in, the title must already have been set to the nearly transparent start of the
    // animation.
    time.frames(1);
    EXPECT_TRUE(layer->isAnimationPlaying("welcome"));
    EXPECT_LT(title->getOpacity(), 40);
    time.seconds(0.8f);
    // Eased back out, so it is near its largest at the end of the segment.
    EXPECT_NEAR(title->getScale(), 1.15f, 0.03f);
    // Together 0.8 and 0.7 seconds pass the 1.4 seconds that welcome lasts. It does not loop, so
    // it has ended and the nodes must be left at normal size and full opacity.
    time.seconds(0.7f);
    EXPECT_FALSE(layer->isAnimationPlaying("welcome"));
    EXPECT_FLOAT_EQ(title->getScale(), 1.0f);
    EXPECT_EQ(title->getOpacity(), 255);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(GalleryLayoutTest, DriftCarriesTheCloudOutAndBack) {
    engine::Node* cloud = layer->getSubNodeByKey("cloud");
    ASSERT_NE(cloud, nullptr);
    layer->playAnimation("drift", false);
    // Half of the 8 second loop: the cloud is at its far point, x 560. Four seconds later it is
    // back at 300, and since drift loops it is still playing.
    time.seconds(4);
    EXPECT_NEAR(cloud->getPosition().x, 560, 2);
    time.seconds(4);
    EXPECT_NEAR(cloud->getPosition().x, 300, 2);
    EXPECT_TRUE(layer->isAnimationPlaying("drift"));
}

// The gallery drawn into an off-screen frame.
class GalleryRenderTest : public testsupport::HeadlessGLTest {
  protected:
    void SetUp() override {
        HeadlessGLTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before the gallery is built.
        if (IsSkipped() || HasFatalFailure())
            return;
        layer = galleryOnStage(sandbox);
        ASSERT_NE(layer, nullptr);
        renderFrame();
    }
    void TearDown() override {
        // The reverse of SetUp: the gallery's caches go before the base fixture cleans up.
        releaseGalleryCaches();
        HeadlessGLTest::TearDown();
    }
    std::vector<engine::Color4B> colours(const std::vector<Point>& points) {
        // A fresh frame is drawn on each call, so a change of visibility or clipping made just
        // before shows in the colours, and the points of one call come from the same picture.
        engine::Image* frame = renderFrame();
        std::vector<engine::Color4B> out;
        for (const Point& point : points)
            out.push_back(testsupport::probe(frame, point));
        return out;
    }

    testsupport::GameSandbox sandbox;
    ZyLayerJson* layer = nullptr;
};

struct ClipRenderCase {
    const char* key;
    std::vector<Point> outside;  // points beside the window that its content would cover
};

TEST_F(GalleryRenderTest, NothingIsDrawnOutsideAClippingWindow) {
    const ClipRenderCase cases[] = {
        // The star hangs over the panel's right and lower edges.
        {"clipPanel", {{1250, 420}, {1262, 470}, {1200, 390}, {1150, 385}}},
        // The second page lies to the right of the first.
        {"pages", {{880, 300}, {950, 280}, {1000, 260}}},
        {"giftStrip", {{1050, 110}, {1080, 110}}},
    };
    for (const ClipRenderCase& c : cases) {
        SCOPED_TRACE(c.key);
        ZyLayer* window = layer->getSubLayerByKey(c.key);
        ASSERT_NE(window, nullptr);
        // Three renderings are compared. With clipping on, the points must look just as they do
        // with the window hidden. With clipping off, at least one must differ, which proves that
        // the content does reach there and that the first comparison means something.
        const std::vector<engine::Color4B> clipped = colours(c.outside);
        window->setVisible(false);
        const std::vector<engine::Color4B> hidden = colours(c.outside);
        window->setVisible(true);
        window->setClipEnabled(false);
        const std::vector<engine::Color4B> unclipped = colours(c.outside);
        // Visibility and clipping are both put back, as the next case draws the same scene.
        window->setClipEnabled(true);
        EXPECT_EQ(clipped, hidden);
        EXPECT_NE(unclipped, hidden);
    }
}

}  // namespace
