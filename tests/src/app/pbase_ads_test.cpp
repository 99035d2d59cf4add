/*
 * Checks how a page shares the top of the screen with the banner advert. The tests script the
 * host's answers about the banner's size and visibility, start a page and let time pass until the
 * page has asked again. They then compare the back button, the popup menu and the grey band with
 * where they stood before. The answers can be changed while a page runs, and the page follows at
 * its next check.
 */
#include <string>
#include <vector>

#include "PBaseTestKit.h"
#include "engine/LayerColor.h"
#include "host/HostRequest.h"
#include "toolkit/ZyButton.h"

namespace {

// Has to match the height in the "{1363,90}" answers the tests give.
constexpr float kBannerHeight = 90;

class PBaseAdsTest : public PBaseTest {
  protected:
    void showBanner(bool shown) {
        host_.setAnswer(HostRequest::kIsAdsReallyVisible, shown ? "Y" : "N");
    }
};

TEST_F(PBaseAdsTest, TheBannerCheckMovesTheTopControlsBelowTheBannerAndBack) {
    host_.setAnswer(HostRequest::kAdsSize, "{1363,90}");
    showBanner(true);
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    ZyButton* back = page->getBackBut();
    // Both saved positions are read before the first check, so they are the resting places that
    // the moves are measured from.
    const engine::Point saved = back->getSavedPosition();
    const engine::Point menuSaved = page->getPopupMenu()->getSavedPosition();
    time_.seconds(0.55f);
    EXPECT_TRUE(page->isAdsVisible());
    // The y axis points up, so moving down subtracts: a button resting at y 713 goes to 713 - 90 =
    // 623.
    EXPECT_EQ(back->getPosition(), engine::Point(saved.x, saved.y - kBannerHeight));
    EXPECT_EQ(page->getPopupMenu()->getPosition(),
              engine::Point(menuSaved.x, menuSaved.y - kBannerHeight));
    ASSERT_NE(page->getAdsBand(), nullptr);
    EXPECT_TRUE(page->getAdsBand()->isVisible());

    showBanner(false);
    // Half a second more is enough for the page to ask again and notice the changed answer.
    time_.seconds(0.5f);
    EXPECT_FALSE(page->isAdsVisible());
    EXPECT_EQ(back->getPosition(), saved);
    EXPECT_EQ(page->getPopupMenu()->getPosition(), menuSaved);
    EXPECT_FALSE(page->getAdsBand()->isVisible());
}

TEST_F(PBaseAdsTest, TheGreyBandStandsBehindTheBannerAtTheTopOfTheScreen) {
    host_.setAnswer(HostRequest::kAdsSize, "{1363,90}");
    TestPage* page = startPage(1010);
    ASSERT_NE(page, nullptr);
    engine::LayerColor* band = page->getAdsBand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getZOrder(), 100000);
    EXPECT_FALSE(band->isVisible());
    // The band spans the full width and ends at the top edge: with a height of 90 it reaches from
    // y 678 to 768.
    const engine::Rect box = band->boundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 0);
    EXPECT_FLOAT_EQ(box.getMaxX(), 1363);
    EXPECT_FLOAT_EQ(box.getMaxY(), 768);
    EXPECT_FLOAT_EQ(box.size.height, kBannerHeight);
    EXPECT_EQ(band->getColor(), (engine::Color3B{110, 110, 110}));
    EXPECT_EQ(band->getOpacity(), 125);
}

TEST_F(PBaseAdsTest, TheWelcomeScreenThePetSelectionAndTheLastGameHideTheBanner) {
    struct Case {
        int page;
        bool banner;
    };
    for (const Case& c : {Case{1002, false}, Case{1004, false}, Case{1015, false}, Case{1003, true},
                          Case{1005, true}, Case{1014, true}}) {
        // The exact counts of 1 and 0 hold for a single page, so each case starts from a new
        // launch.
        relaunch();
        startPage(c.page);
        EXPECT_EQ(requestCount(HostRequest::kShowAds), c.banner ? 1 : 0) << c.page;
        EXPECT_EQ(requestCount(HostRequest::kHideAds), c.banner ? 0 : 1) << c.page;
        if (c.banner) {
            const std::string expected =
                std::string("5,-2,-1,-1,-1,") + Config::kBannerAdUnit + ",0,0";
            EXPECT_EQ(host_.textsFor(HostRequest::kShowAds), std::vector<std::string>{expected});
        }
    }
}

TEST_F(PBaseAdsTest, ThePhotoStopsTheBannerCheckUntilItIsClosed) {
    host_.setAnswer(HostRequest::kAdsSize, "{1363,90}");
    showBanner(true);
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    page->onNotifyScreenShotBegin();
    // Without the photo 0.55 s is enough for the check to find the banner, so a full second
    // without a change shows that it has stopped.
    time_.seconds(1.0f);
    EXPECT_FALSE(page->isAdsVisible());
    EXPECT_FALSE(page->getAdsBand()->isVisible());
    page->onNotifyScreenShotEnd();
    time_.seconds(0.55f);
    EXPECT_TRUE(page->isAdsVisible());
    EXPECT_TRUE(page->getAdsBand()->isVisible());
}

}  // namespace
