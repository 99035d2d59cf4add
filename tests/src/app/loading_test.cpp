/*
 * Checks how long the loading page stays, which page it opens and which advert it asks for on the
 * way. Each test runs on a launched app, clears the host's log, shows the loading page for a
 * target and advances time past the change. The adverts are then read as a short string of
 * letters. Part of the advert choice is static state in Loading that outlasts a single visit, so
 * the street tests look at several visits in a row.
 */
#include <string>
#include <vector>

#include "OpeningTestKit.h"
#include "app/Loading.h"
#include "engine/Director.h"
#include "host/HostRequest.h"
#include "toolkit/ZyButton.h"

namespace {

class LoadingTest : public OpeningTest {
  protected:
    void SetUp() override {
        OpeningTest::SetUp();
        // Every test replaces the running scene, so the launch has to come first.
        launch();
    }

    void showLoading(int target) {
        engine::Director::getInstance().replaceScene(Loading::scene(target));
        // The replacement takes effect in the next frame; without it the checks would still see
        // the old scene.
        time_.frames(1);
    }

    // The adverts asked for, in order: 'V' video, 'I' interstitial.
    std::string adverts() const {
        std::string kinds;
        for (int action : host_.actions()) {
            if (action == HostRequest::kVideoAds)
                kinds += 'V';
            else if (action == HostRequest::kInterstitial)
                kinds += 'I';
        }
        return kinds;
    }
};

TEST_F(LoadingTest, TheLoadingPageStaysTwoAndAHalfSecondsAndOpensItsTarget) {
    struct Case {
        int target;
        std::string adverts;
    };
    // The targets 1002 and 1004 open without an advert; the other rows expect one video.
    const Case cases[] = {
        {1002, ""}, {1004, ""}, {1005, "V"}, {1006, "V"}, {1011, "V"}, {1015, "V"},
    };
    for (const Case& c : cases) {
        host_.clear();
        showLoading(c.target);
        // At 2.4 s the loading page, 1016, is still up and nothing has been asked for. The further
        // 1.3 s bring the total to 3.7 s, past the stay and the change to the target.
        time_.seconds(2.4f);
        EXPECT_EQ(runningPage(), 1016) << c.target;
        EXPECT_EQ(adverts(), "") << c.target;
        time_.seconds(1.3f);
        EXPECT_EQ(runningPage(), c.target);
        EXPECT_EQ(adverts(), c.adverts) << c.target;
    }
}

TEST_F(LoadingTest, TheLoadingPageHidesTheBannerAndItsBackButton) {
    host_.clear();
    showLoading(1005);
    Loading* loading = running<Loading>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->getBackBut(), nullptr);
    EXPECT_FALSE(loading->getBackBut()->isVisible());
    EXPECT_FALSE(loading->getBackBut()->isEnabled());
    EXPECT_FALSE(host_.textsFor(HostRequest::kHideAds).empty());
}

TEST_F(LoadingTest, StreetVisitsAskForTwoVideosAndThenAnInterstitial) {
    std::string kinds;
    for (int visit = 0; visit < 6; ++visit) {
        host_.clear();
        showLoading(1003);
        time_.seconds(3.7f);
        ASSERT_EQ(runningPage(), 1003);
        const std::string asked = adverts();
        ASSERT_EQ(asked.size(), 1u) << "visit " << visit;
        kinds += asked;
    }
    // The rhythm runs on across the whole process; look at it from its first interstitial.
    const std::size_t first = kinds.find('I');
    // Two videos at most come before an interstitial, so the first 'I' sits at index 0, 1 or 2.
    // Even from index 2 the three letters behind it, 3 to 5, fit in the six visits.
    ASSERT_LT(first, 3u) << kinds;
    EXPECT_EQ(kinds.substr(first + 1, 3), "VVI") << kinds;
}

TEST_F(LoadingTest, GoingFromThePetSelectionToTheStreetShowsNoAdvert) {
    Loading::setIsSelectPetToStreet(true);
    host_.clear();
    showLoading(1003);
    time_.seconds(3.7f);
    ASSERT_EQ(runningPage(), 1003);
    EXPECT_EQ(adverts(), "");
    // The mark is used up by one visit, so the second trip to the street below asks for an advert
    // again.
    EXPECT_FALSE(Loading::g_isSelectPetToStreet);

    host_.clear();
    showLoading(1003);
    time_.seconds(3.7f);
    EXPECT_EQ(adverts().size(), 1u);
}

}  // namespace
