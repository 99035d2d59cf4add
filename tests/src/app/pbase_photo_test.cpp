/*
 * Takes real photos of a page through a headless GL context and inspects the texture that ends up
 * on the snapshot layer. A photo without a frame covers the whole screen and flashes; one with a
 * frame file takes its height from the frame picture's proportions and skips the flash. In both
 * cases the controls stay hidden until the photo is closed.
 */
#include <string>

#include "HeadlessGL.h"
#include "PBaseTestKit.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "host/HostRequest.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kFrameFile = "game/common/arrow001.png";

// Photos need a GL context to draw the page into.
class PBasePhotoTest : public PBaseTest {
  protected:
    // The context is attached after the base set-up and before a test starts its page, since
    // taking the photo draws that page.
    void SetUp() override {
        PBaseTest::SetUp();
        testsupport::HeadlessGL* gl = testsupport::HeadlessGL::get();
        if (!gl || !gl->attach())
            testsupport::missingGL();
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::Director::getInstance().setRenderer(nullptr);
    }
};

TEST_F(PBasePhotoTest, TheCameraShowsThePhotoWithoutTheControlsUntilItIsClosed) {
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    const std::size_t childrenBefore = page->getChildrenCount();
    page->onClickButton(menuItem(page, PBase::kTagCamera));
    MqSnapshotLayer* layer = page->getSnapshotLayer();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(page->screenShotsBegun, 1);
    // Zero here, because a photo that worked keeps the page in its photo state until the close
    // button is tapped.
    EXPECT_EQ(page->screenShotsEnded, 0);
    EXPECT_FALSE(page->getPopupMenu()->isVisible());
    // The game icon was there for the photo only.
    EXPECT_EQ(page->getChildrenCount(), childrenBefore);
    engine::Texture2D* photo = layer->getPicture()->getTexture();
    ASSERT_NE(photo, nullptr);
    // The photo has the size of the whole screen, 1363 by 768.
    EXPECT_EQ(photo->getPixelsWide(), 1363);
    EXPECT_EQ(photo->getPixelsHigh(), 768);

    // A whole-screen photo flashes first and hides its close button meanwhile, so the tap has to
    // wait.
    time_.seconds(1.0f);
    tapNode(layer->getCloseButton());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(page->screenShotsEnded, 1);
    EXPECT_TRUE(page->getPopupMenu()->isVisible());
}

TEST_F(PBasePhotoTest, APhotoInAFrameTakesTheFramesAreaAndLetsItsPictureGo) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    engine::Sprite* probe = engine::Sprite::create(kFrameFile);
    ASSERT_NE(probe, nullptr);
    // A copy of the size, taken from a sprite of the same file, gives the proportions to expect.
    const engine::Size picture = probe->getContentSize();
    // The frame is stretched to the screen width and keeps its proportions: a picture of 200 by
    // 100 would give 100 * 1363 / 200 = 681.5.
    const float height = picture.height * 1363 / picture.width;
    page->screenShot(kFrameFile);
    engine::Texture2D* photo = page->getSnapshotLayer()->getPicture()->getTexture();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getPixelsWide(), 1363);
    // Texture heights are whole numbers while the computed one may not be, hence the tolerance of
    // one pixel.
    EXPECT_NEAR(photo->getPixelsHigh(), height, 1.0f);
    // Checks that the frame picture was dropped from the texture cache once the photo was made.
    EXPECT_EQ(engine::TextureCache::getInstance().textureForKey(kFrameFile), nullptr);
    EXPECT_FALSE(page->getBackBut()->isVisible());
}

// Only a photo of the whole screen flashes; a framed one, even when the frame
// picture is missing, shows its controls at once.
TEST_F(PBasePhotoTest, OnlyAPhotoWithoutAFrameFileFlashes) {
    struct Case {
        const char* frameFile;
        bool flashes;
    };
    for (const Case& c :
         {Case{"", true}, Case{kFrameFile, false}, Case{"game/common/no_such_frame.png", false}}) {
        relaunch();
        TestPage* page = startPage(1006);
        ASSERT_NE(page, nullptr);
        page->screenShot(c.frameFile);
        MqSnapshotLayer* layer = page->getSnapshotLayer();
        // This holds for the missing frame file too: it must still lead to a photo.
        ASSERT_TRUE(layer->isVisible()) << c.frameFile;
        EXPECT_EQ(layer->getCameraEffect() != nullptr, c.flashes) << c.frameFile;
        // The flash and the close button exclude each other at this moment, so one flag gives both
        // expectations.
        EXPECT_EQ(layer->getCloseButton()->isVisible(), !c.flashes) << c.frameFile;
    }
}

}  // namespace
