/*
 * Drives ZySprite through lazy and background picture loads, presses, disabling, fades, the corner
 * frame, bounds and cloning. The fixture writes small pictures first, and the tests then compare
 * the file name a sprite remembers with the picture it really shows, as the two can differ. Time
 * moves only when a test advances it, so fades and background loads show no progress until frames
 * are run. Touch tests put the sprite on stage before they press it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ToolkitTest.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "toolkit/ZySprite.h"

using engine::Color3B;
using engine::Point;
using testsupport::tap;
using testsupport::touchDown;
using testsupport::touchUp;

namespace {

// A sprite placed here is centred on the point, so a 100 x 100 picture covers 250 to 350 both
// ways. The press still lies inside after a swap to a larger picture.
const Point kCentre(300, 300);
const Color3B kRed{255, 0, 0};

class ZySpriteTest : public ToolkitTest {
  protected:
    // Every picture a test names, each of its own size so they can be told apart.
    void writePictures() {
        pictures->write("img/a.png", 100, 100);
        // A suffix goes in front of the extension, so "_s" on img/a.png gives this name and "_d"
        // the next one.
        pictures->write("img/a_s.png", 110, 110);
        pictures->write("img/a_d.png", 120, 120);
        pictures->write("img/b.png", 130, 130);
    }
    void SetUp() override {
        // The base class comes first because writePictures() uses the pictures object inherited
        // from it.
        ToolkitTest::SetUp();
        writePictures();
    }
    // Delivers the finished background loads.
    void finishAsyncLoads() {
        // Waiting ends the decoding only. The result reaches its sprite while frames run, so the
        // frames have to follow the wait.
        engine::TextureCache::getInstance().waitForAsyncDecodes();
        time.frames(2);
    }
};

// --- lazy pictures ---

TEST_F(ZySpriteTest, ALazySpriteShowsThePlaceholderThenItsFileWithTheLookSetMeanwhile) {
    ZySprite* sprite = ZySprite::spriteWithoutLoad("img/a.png");
    ASSERT_NE(sprite, nullptr);
    // An anchor other than the centre, to show that swapping the placeholder for the file, and
    // back again, keeps it.
    sprite->setAnchorPoint(Point(0, 1));
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownFile(sprite), ZySprite::kPlaceholderFile);
    EXPECT_EQ(sprite->getSpriteFileName(), "img/a.png");

    // These two calls record the look meant for the real picture. While the placeholder is on show
    // the getters still give 255 and white; the load below then brings out 100 and red.
    sprite->setOpacity2(100);
    sprite->setColor2(kRed);
    // The placeholder keeps a plain look.
    EXPECT_EQ(sprite->getOpacity(), 255);
    EXPECT_EQ(sprite->getColor(), Color3B::white());

    // With false the picture is there when the call returns, so no frame has to run before the
    // checks.
    sprite->loadSpriteTexture(false);

    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownFile(sprite), "img/a.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(sprite->getOpacity(), 100);
    EXPECT_EQ(sprite->getColor(), kRed);
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 1));

    sprite->unloadSpriteTexture();
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownFile(sprite), ZySprite::kPlaceholderFile);
    EXPECT_EQ(sprite->getAnchorPoint(), Point(0, 1));
}

TEST_F(ZySpriteTest, ABackgroundLoadArrivesOnALaterFrameWithTheLook) {
    ZySprite* sprite = ZySprite::spriteWithoutLoad("img/a.png");
    stage(sprite);
    sprite->setColor2(kRed);

    sprite->loadSpriteTexture(true);
    // Counted as loaded at once; the picture comes later.
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(shownFile(sprite), ZySprite::kPlaceholderFile);

    finishAsyncLoads();
    EXPECT_EQ(shownFile(sprite), "img/a.png");
    EXPECT_EQ(sprite->getColor(), kRed);
}

TEST_F(ZySpriteTest, ALateBackgroundLoadDoesNotOverwriteANewerPicture) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    stage(sprite);

    // The request for b.png is still pending when a_s.png is loaded on the spot. When b.png
    // arrives in finishAsyncLoads(), its result must be dropped, or the older request would win
    // over the newer one.
    sprite->loadSpriteTexture("img/b.png", true);
    sprite->loadSpriteTexture("img/a_s.png", false);
    finishAsyncLoads();

    EXPECT_EQ(shownFile(sprite), "img/a_s.png");
    EXPECT_EQ(sprite->getSpriteFileName(), "img/a_s.png");
}

TEST_F(ZySpriteTest, ASpriteWaitingForItsPictureMayBeDestroyed) {
    ZySprite* sprite = ZySprite::spriteWithoutLoad("img/a.png");
    stage(sprite);
    sprite->loadSpriteTexture(true);
    // The scene may have held the last reference, so the sprite pointer must not be used after
    // this line.
    sprite->removeFromParent();

    // The load now finishes for a sprite that has left the scene. The main point is that the
    // delivery gets through without touching it; the count below only confirms that the scene is
    // empty.
    finishAsyncLoads();

    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ZySpriteTest, WithoutThePlaceholderALazySpriteIsStillMadeAndLoads) {
    // The cache is emptied first, since a placeholder loaded earlier would otherwise still be
    // found there. The search path then leads to a folder that holds nothing but a.png.
    engine::TextureCache::getInstance().removeAllTextures();
    testsupport::TestPictures bare;
    engine::FileUtils::getInstance().setSearchPaths({bare.folder()});
    bare.write("img/a.png", 100, 100);
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});

    ZySprite* sprite = ZySprite::spriteWithoutLoad("img/a.png");
    engine::setLogSink({});

    ASSERT_NE(sprite, nullptr);
    // There is no placeholder to show, so the texture is null, but the sprite still knows its file
    // and can load it.
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->loadSpriteTexture(false);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 100));
}

TEST_F(ZySpriteTest, SpritesFromSheetFramesReloadTheirFrameByName) {
    engine::Texture2D* sheet =
        engine::TextureCache::getInstance().addImage(pictures->write("sheet.png", 64, 32));
    ASSERT_NE(sheet, nullptr);
    // The right half of the 64 x 32 sheet. A frame that does not start at 0 shows whether the
    // reload restores the rectangle as well as the texture.
    engine::SpriteFrame* frame = engine::SpriteFrame::create(sheet, engine::Rect(32, 0, 32, 32));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, "frame_a.png");

    ZySprite* sprite = ZySprite::createWithSpriteFrameName("frame_a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFileName(), "frame_a.png");
    sprite->setOpacity2(90);
    // The remembered name is that of a frame and not of a file on disk, so the reload has to find
    // it in the frame cache. Getting the same sheet and rectangle back proves that it did.
    sprite->unloadSpriteTexture();
    sprite->loadSpriteTexture(false);

    EXPECT_EQ(sprite->getTexture(), sheet);
    EXPECT_EQ(sprite->getTextureRect(), engine::Rect(32, 0, 32, 32));
    EXPECT_EQ(sprite->getOpacity(), 90);
    // The frame cache is shared by the whole process, so the frame is taken out again to keep it
    // from later tests.
    engine::SpriteFrameCache::getInstance().removeSpriteFrameByName("frame_a.png");
}

// --- suffix swapping ---

TEST_F(ZySpriteTest, PressingSwapsToTheSuffixedPictureAndReleasingBack) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    sprite->setPosition(kCentre);
    // No click handler is set here, so touches are switched on by hand. The tests that call
    // setOnClick() get their clicks without this.
    sprite->clickAble = true;
    sprite->setSelectedSpriteSuffix("_s", "", false);
    stage(sprite);

    touchDown(1, kCentre);
    EXPECT_EQ(shownFile(sprite), "img/a_s.png");
    touchUp(1, kCentre);
    EXPECT_EQ(shownFile(sprite), "img/a.png");
}

TEST_F(ZySpriteTest, PressingTwiceInARowDoesNotReload) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    sprite->setSelectedSpriteSuffix("_s", "", false);
    // Switches the pressed look on directly, without a touch. The second call below finds the
    // sprite already in that state and must leave the picture alone.
    sprite->setEffect(true);
    // A reload would start the picture afresh and drop the flip.
    sprite->setFlipX(true);

    sprite->setEffect(true);

    EXPECT_EQ(shownFile(sprite), "img/a_s.png");
    EXPECT_TRUE(sprite->isFlipX());
}

// One release after a press that showed b.png. The remembered name and the picture on show have
// separate fields because they part when there is no normal file: the name becomes empty while
// b.png stays visible.
struct WholeFileCase {
    const char* name;
    const char* normalFile;
    const char* nameAfterRelease;
    const char* shownAfterRelease;
};

// GoogleTest finds this by argument lookup and prints a failing case by its name instead of as raw
// bytes.
void PrintTo(const WholeFileCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeFileSwapTest : public ZySpriteTest,
                          public ::testing::WithParamInterface<WholeFileCase> {};

TEST_P(WholeFileSwapTest, ABarSuffixReplacesTheWholeFile) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    // No suffix is set in this test. The pressed state gets a complete file name, so the press
    // shows b.png and not a name built from a.png.
    sprite->setSelectedFileName("img/b.png");
    sprite->setNormalFileName(GetParam().normalFile);
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});

    sprite->setEffect(true);
    EXPECT_EQ(shownFile(sprite), "img/b.png");
    sprite->setEffect(false);
    engine::setLogSink({});

    EXPECT_EQ(sprite->getSpriteFileName(), GetParam().nameAfterRelease);
    EXPECT_EQ(shownFile(sprite), GetParam().shownAfterRelease);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(NormalFiles, WholeFileSwapTest,
                         ::testing::Values(WholeFileCase{"WithNormal", "img/a.png", "img/a.png",
                                                         "img/a.png"},
                                           // The empty name loads nothing; b stays on show.
                                           WholeFileCase{"WithoutNormal", "", "", "img/b.png"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZySpriteTest, DisablingShowsTheDisabledPictureAndRefusesTouches) {
    EventLog log;
    ZySprite* sprite = ZySprite::create("img/a.png");
    sprite->setPosition(kCentre);
    sprite->setOnClick(&log, &EventLog::onClick);
    sprite->setDisabledSpriteSuffix("_d", "");
    stage(sprite);

    sprite->setEnabled(false, false);
    EXPECT_FALSE(sprite->isEnabled());
    EXPECT_EQ(shownFile(sprite), "img/a_d.png");
    tap(kCentre);
    EXPECT_EQ(log.count("click"), 0);

    sprite->setEnabled(true, false);
    EXPECT_EQ(shownFile(sprite), "img/a.png");
    // The same tap now counts, which shows that the zero above came from disabling the sprite and
    // not from a tap that missed it.
    tap(kCentre);
    EXPECT_EQ(log.count("click"), 1);
}

// --- fades ---

TEST_F(ZySpriteTest, AHiddenSpriteFadesInToItsOwnOpacity) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    stage(sprite);
    sprite->setOpacity2(200);
    sprite->setVisible(false);

    // Lasts 1 s after a delay of 0.5 s. The first true lets the fade start on a hidden sprite; the
    // next test passes false there and nothing runs.
    sprite->runActionFadeIn(1.0f, 0.5f, true, 0, true);
    time.seconds(0.25f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 0);
    time.seconds(0.75f);
    EXPECT_TRUE(sprite->isVisible());
    // At 1.0 s half of the fade is done. 127 is half of 255 and not of 200, so the fade climbs
    // towards full opacity, and the sprite's own 200 is in place once the fade ended at 1.5 s.
    EXPECT_NEAR(sprite->getOpacity(), 127, 3);
    time.seconds(0.6f);
    EXPECT_EQ(sprite->getOpacity(), 200);
}

TEST_F(ZySpriteTest, FadesLeaveHiddenOrLazySpritesAlone) {
    ZySprite* hidden = ZySprite::create("img/a.png");
    hidden->setVisible(false);
    ZySprite* lazy = ZySprite::spriteWithoutLoad("img/b.png");
    stage(hidden);
    stage(lazy);

    hidden->runActionFadeIn(0.5f, 0, false, 0, true);
    hidden->runActionFadeOut(0.5f, 0, true, 0, true);
    // The lazy sprite refuses the fade even with true as the third argument, because its picture
    // has not been loaded.
    lazy->runActionFadeIn(0.5f, 0, true, 0, true);
    lazy->runActionFadeOut(0.5f, 0, true, 0, true);

    EXPECT_EQ(hidden->numberOfRunningActions(), 0u);
    EXPECT_EQ(lazy->numberOfRunningActions(), 0u);
}

TEST_F(ZySpriteTest, FadingOutHidesAtTheEndWhenAsked) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    stage(sprite);

    // Waits 0.25 s and then fades for 0.5 s. At 0.5 s it is halfway, near 127, and at 0.8 s it is
    // past the end at 0.75 s, so the sprite is hidden.
    sprite->runActionFadeOut(0.5f, 0.25f, true, 0, true);
    time.seconds(0.5f);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_NEAR(sprite->getOpacity(), 127, 3);
    time.seconds(0.3f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 0);

    sprite->setVisible(true);
    // The fade out left the opacity at 0, so this one climbs from there to 60.
    sprite->runActionFadeTo(0.5f, 60, 0, true);
    time.seconds(0.5f);
    EXPECT_EQ(sprite->getOpacity(), 60);
}

// --- the selected frame ---

TEST_F(ZySpriteTest, TheSelectedFrameSitsOnTheFourCornersWhileShown) {
    // showSelectedFrame() looks this picture up by itself, so it has to exist before the call.
    pictures->write("base/frameleft.png", 8, 8);
    ZySprite* sprite = ZySprite::create("img/a.png");
    const std::size_t children = sprite->getChildrenCount();

    sprite->showSelectedFrame(true);

    ASSERT_EQ(sprite->getChildrenCount(), children + 4);
    std::vector<Point> corners;
    std::vector<std::pair<bool, bool>> flips;
    // Takes every child for a corner picture, so the lists below match only if the sprite had no
    // children before.
    for (engine::Node* child : sprite->getChildren()) {
        auto* frame = static_cast<engine::Sprite*>(child);
        EXPECT_TRUE(frame->isVisible());
        corners.push_back(frame->getPosition());
        flips.emplace_back(frame->isFlipX(), frame->isFlipY());
    }
    EXPECT_EQ(corners,
              (std::vector<Point>{Point(0, 100), Point(100, 100), Point(100, 0), Point(0, 0)}));
    // One picture drawn for the top left serves all four corners. It is mirrored sideways on the
    // right and upside down at the bottom, in the order top left, top right, bottom right, bottom
    // left.
    EXPECT_EQ(flips, (std::vector<std::pair<bool, bool>>{
                         {false, false}, {true, false}, {true, true}, {false, true}}));

    sprite->showSelectedFrame(false);
    // Hiding keeps the four corner pictures as children and only makes them invisible.
    EXPECT_EQ(sprite->getChildrenCount(), children + 4);
    for (engine::Node* child : sprite->getChildren())
        EXPECT_FALSE(child->isVisible());
}

// --- bounds ---

TEST_F(ZySpriteTest, BoundsFollowTheContentAndTheTransform) {
    ZySprite* sprite = ZySprite::create("img/a.png");
    sprite->setScale(2);
    sprite->setPosition(Point(300, 200));
    stage(sprite);

    EXPECT_EQ(sprite->getContentScaleSize(), engine::Size(200, 200));
    EXPECT_EQ(sprite->getContentRectNotTransform(), engine::Rect(0, 0, 100, 100));
    // Scaled by 2 the picture is 200 wide and high, and its anchor is in the middle. The rectangle
    // therefore starts at 300 - 100 = 200 and 200 - 100 = 100, while the untransformed one stays
    // at 100 x 100.
    EXPECT_EQ(sprite->getContentRectInWorld(), engine::Rect(200, 100, 200, 200));
}

// --- cloning ---

TEST_F(ZySpriteTest, AFullCloneIsTheSameInteractiveSprite) {
    EventLog log;
    ZySprite* sprite = ZySprite::create("img/a.png");
    sprite->setPosition(Point(700, 300));
    sprite->setOnClick(&log, &EventLog::onClick);
    sprite->setOpacity2(150);
    sprite->setColor2(kRed);
    sprite->setBlendFunc(engine::BlendFunc::additive());

    auto* copy = static_cast<ZySprite*>(sprite->clone(true, false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSpriteFileName(), "img/a.png");
    EXPECT_EQ(shownFile(copy), "img/a.png");
    EXPECT_EQ(copy->getOpacity(), 150);
    EXPECT_EQ(copy->getColor(), kRed);
    EXPECT_EQ(copy->getBlendFunc(), engine::BlendFunc::additive());
    // Only the copy goes on stage, so the click below can come from nothing but the copy. Its
    // place and its click handler must both have been cloned.
    stage(copy);
    tap(Point(700, 300));
    EXPECT_EQ(log.count("click"), 1);

    // A lazy sprite clones lazy.
    auto* lazyCopy =
        static_cast<ZySprite*>(ZySprite::spriteWithoutLoad("img/b.png")->clone(false, false));
    ASSERT_NE(lazyCopy, nullptr);
    EXPECT_FALSE(lazyCopy->isSpriteLoaded());
    EXPECT_EQ(lazyCopy->getSpriteFileName(), "img/b.png");
}

}  // namespace
