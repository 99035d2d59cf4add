/*
 * Drives a page's photo flow: taking a photo with the camera item, then saving, sharing or closing
 * it from the snapshot layer. The tests that need a photo on show put a plain texture on the layer
 * with showPhoto, so they don't depend on the machine being able to draw a real one. Clicks go
 * straight to onClickButton where the reaction is the point, and through tapNode or the keypad
 * dispatcher where the route of the input matters too. Results are read from the page's counters,
 * the recorded host requests and the played sounds.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "PBaseTestKit.h"
#include "engine/Texture2D.h"
#include "host/HostRequest.h"
#include "toolkit/ZyButton.h"
#include "toolkit/ZySprite.h"
#include "ui/MqSnapshotLayer.h"

namespace {

constexpr const char* kCameraSound = "sound/camera.wav";

// Builds an opaque stand-alone picture of four bytes per pixel, so 64 by 48 needs 12288 bytes. The
// texture goes to the autorelease pool, so a caller that wants to keep it must retain it and must
// not release it otherwise.
engine::Texture2D* plainTexture(int width, int height) {
    // The cast makes the whole product a std::size_t; without it, width times height would be
    // worked out as int.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 200);
    auto* texture = new engine::Texture2D();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used in a
    // function that returns one.
    EXPECT_TRUE(texture->initWithData(pixels.data(), width, height, true));
    texture->autorelease();
    return texture;
}

class PBaseCameraTest : public PBaseTest {
  protected:
    // The photo on show, as after the camera flow.
    static void showPhoto(TestPage* page) {
        // The controls are hidden before the layer is shown, so the closing tests can check which
        // of them come back.
        page->hideElement();
        page->getSnapshotLayer()->show(plainTexture(64, 48), false);
    }

    // The close button is kept apart from the layer's other buttons and has to be asked for
    // separately. An unknown tag gives nullptr, so check the result before using it.
    static ZySprite* snapshotButton(TestPage* page, int tag) {
        MqSnapshotLayer* layer = page->getSnapshotLayer();
        if (tag == PBase::kTagSnapshotClose)
            return layer->getCloseButton();
        for (ZySprite* button : layer->getButtons()) {
            if (button->getTag() == tag)
                return button;
        }
        return nullptr;
    }
};

TEST_F(PBaseCameraTest, EveryPageHasASnapshotLayerWithItsCloseAndShareButtons) {
    TestPage* page = startPage(1009);
    ASSERT_NE(page, nullptr);
    MqSnapshotLayer* layer = page->getSnapshotLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), page);
    EXPECT_EQ(layer->getZOrder(), 9999);
    EXPECT_FALSE(layer->isVisible());
    ASSERT_NE(layer->getCloseButton(), nullptr);
    EXPECT_EQ(layer->getCloseButton()->touchPriority, -128);
    std::vector<int> tags;
    for (ZySprite* button : layer->getButtons()) {
        tags.push_back(button->getTag());
        EXPECT_FLOAT_EQ(button->getScale(), 0.7f);
        EXPECT_EQ(button->touchPriority, -999999);
    }
    // Vectors compare in order, so this pins the sequence of the buttons as well as their tags.
    EXPECT_EQ(tags, (std::vector<int>{104, 102, 110}));
}

// The limit itself still counts as too soon: a gap of 300 ms leaves one accepted tap, 301 ms gives
// two.
TEST_F(PBaseCameraTest, ACameraTapWithin300MsOfTheLastIsIgnored) {
    struct Case {
        std::int64_t gapMs;
        int accepted;
    };
    for (const Case& c : {Case{100, 1}, Case{300, 1}, Case{301, 2}, Case{1000, 2}}) {
        // The expected counts are for one row alone, so the rows must not share a run.
        relaunch();
        TestPage* page = startPage(1003, true);
        ASSERT_NE(page, nullptr);
        engine::Node* camera = menuItem(page, PBase::kTagCamera);
        ASSERT_NE(camera, nullptr);
        page->onClickButton(camera);
        time_.jumpMs(c.gapMs);
        page->onClickButton(camera);
        EXPECT_EQ(page->cameraClicks, c.accepted) << c.gapMs;
        EXPECT_EQ(page->screenShotsBegun, c.accepted) << c.gapMs;
        // The sound is counted too, so an ignored tap has to be silent.
        EXPECT_EQ(playedCount(kCameraSound), c.accepted) << c.gapMs;
    }
}

// As with the camera, the limit is exclusive: 3000 ms after the first save the second is refused,
// at 3001 ms it goes through.
TEST_F(PBaseCameraTest, SavingToTheAlbumIsAcceptedOncePerThreeSeconds) {
    struct Case {
        std::int64_t gapMs;
        int saves;
    };
    for (const Case& c : {Case{1000, 1}, Case{3000, 1}, Case{3001, 2}}) {
        relaunch();
        TestPage* page = startPage(1012);
        ASSERT_NE(page, nullptr);
        showPhoto(page);
        ZySprite* album = snapshotButton(page, PBase::kTagAlbum);
        ASSERT_NE(album, nullptr);
        page->onClickButton(album);
        time_.jumpMs(c.gapMs);
        page->onClickButton(album);
        EXPECT_EQ(requestCount(HostRequest::kAlbumFolder), c.saves) << c.gapMs;
        // A save shows up as two requests, and a refused tap must send neither of them.
        EXPECT_EQ(requestCount(HostRequest::kAlbumSaveFinished), c.saves) << c.gapMs;
    }
}

TEST_F(PBaseCameraTest, TheCameraHidesTheControlsAndTheBannerForThePhoto) {
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    const std::size_t childrenBefore = page->getChildrenCount();
    // Clears what starting the page sent, so the count below belongs to the tap.
    host_.clear();
    page->onClickButton(menuItem(page, PBase::kTagCamera));
    EXPECT_EQ(page->screenShotsBegun, 1);
    EXPECT_EQ(requestCount(HostRequest::kHideAds), 1);
    // The icon added for the photo is gone again.
    EXPECT_EQ(page->getChildrenCount(), childrenBefore);
}

TEST_F(PBaseCameraTest, ThePageComesBackWhenNoPhotoCouldBeTaken) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    page->screenShot();
    // A visible layer means that a photo was taken, and then the failure path this test is about
    // was not run.
    if (page->getSnapshotLayer()->isVisible())
        GTEST_SKIP() << "this machine takes photos";
    EXPECT_EQ(page->screenShotsEnded, 1);
    EXPECT_TRUE(page->getBackBut()->isVisible());
}

TEST_F(PBaseCameraTest, TheBackKeyClosesThePhotoAndBringsBackTheShownControls) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->getBackBut()->isVisible());
    // The two controls start in different states on purpose: one has to return after the photo,
    // the other has to stay away.
    ASSERT_FALSE(page->getPopupMenu()->isVisible());
    showPhoto(page);
    EXPECT_FALSE(page->getBackBut()->isVisible());
    host_.clear();
    // Sent through the dispatcher, so the test also covers that the page listens for the key.
    engine::Director::getInstance().getKeypadDispatcher()->dispatchKeypad(engine::KeypadKey::Back);
    EXPECT_FALSE(page->getSnapshotLayer()->isVisible());
    EXPECT_TRUE(page->getBackBut()->isVisible());
    // The menu was hidden before the photo and stays hidden.
    EXPECT_FALSE(page->getPopupMenu()->isVisible());
    EXPECT_EQ(page->screenShotsEnded, 1);
    EXPECT_EQ(requestCount(HostRequest::kShowAds), 1);
    EXPECT_EQ(requestCount(HostRequest::kInterstitial), 1);
}

TEST_F(PBaseCameraTest, TheBackKeyWithoutAPhotoDoesNothing) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    host_.clear();
    engine::Director::getInstance().getKeypadDispatcher()->dispatchKeypad(engine::KeypadKey::Back);
    EXPECT_EQ(page->screenShotsEnded, 0);
    // No fade may be waiting either: without a photo the key must not start leaving the page.
    EXPECT_EQ(pendingFade(), nullptr);
    EXPECT_TRUE(host_.actions().empty());
}

TEST_F(PBaseCameraTest, TheCloseButtonEndsThePhoto) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    showPhoto(page);
    // A real tap at the button's place, unlike the direct onClickButton calls, so the button must
    // be reachable by touch.
    tapNode(snapshotButton(page, PBase::kTagSnapshotClose));
    EXPECT_FALSE(page->getSnapshotLayer()->isVisible());
    EXPECT_EQ(page->cameraCloses, 1);
    EXPECT_EQ(page->screenShotsEnded, 1);
    EXPECT_TRUE(page->getBackBut()->isVisible());
}

TEST_F(PBaseCameraTest, TheShareButtonsSendThePhotoToTheHost) {
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    showPhoto(page);
    page->onClickButton(snapshotButton(page, PBase::kTagEmail));
    page->onClickButton(snapshotButton(page, PBase::kTagShare));
    const std::vector<std::string> mails = host_.textsFor(HostRequest::kEmail);
    ASSERT_EQ(mails.size(), 1u);
    const std::string body =
        "Look at the best app for you!\n\nIt's the funnest Kids game.\n\nHere is a link to "
        "Snowpaw in the App Store: ";
    // rfind with position 0 can match only at the start, so this is a prefix check and whatever
    // follows the body is left open. The text begins with a bar because the field before the
    // subject, where the info dialog's mail has its address, is empty.
    EXPECT_EQ(mails[0].rfind("|Snowpaw!|" + body, 0), 0u) << mails[0];
    const std::vector<std::string> shares = host_.textsFor(HostRequest::kFacebookUploadPhoto);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].rfind(std::string(Config::kAppId) + "|", 0), 0u) << shares[0];
}

}  // namespace
