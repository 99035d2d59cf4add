/*
 * Checks what the game asks of its host and how it reads the replies. A request is an action
 * number with one text, so most tests call a ZyUtils or Common helper and compare what
 * RecordingHost noted. Replies are set beforehand by action and come back as text, which the
 * helpers turn into flags and sizes. The fixture starts ZyUtils before each test; the last test
 * does without it, because it needs the state before the start.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "RecordingHost.h"
#include "TraceCapture.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "host/HostRequest.h"
#include "toolkit/Common.h"
#include "toolkit/ZyUtils.h"

namespace {

using Texts = std::vector<std::string>;

class HostRequestsTest : public ::testing::Test {
  protected:
    // Needed before adverts and more-games requests, which otherwise send nothing and end the
    // director.
    void SetUp() override { ZyUtils::start("org.snowpaw.test"); }

    testsupport::GameSandbox sandbox_;
    testsupport::RecordingHost host_;
};

TEST_F(HostRequestsTest, EveryRequestLeavesAHostTraceLine) {
    testsupport::TraceCapture trace;
    // The quotes in the address must come out escaped, or they would end the text field of the
    // trace line early.
    ZyUtils::openURL("https://example.org/\"snow\"");
    ZyUtils::getDeviceType();
    // Neither the tag 4 nor the callback appears in the trace, only the action and the text.
    ZyUtils::callaction_void_callback(HostRequest::kRatingPrompt, 4, "x", HostCallback());
    EXPECT_EQ(trace.events(),
              (std::vector<std::string>{
                  R"("ev":"host","action":1,"text":"https://example.org/\"snow\""})",
                  R"("ev":"host","action":33,"text":""})",
                  R"("ev":"host","action":23,"text":"x"})",
              }));
}

TEST_F(HostRequestsTest, RequestTextsFollowTheHostsFormats) {
    struct Case {
        void (*send)();
        int action;
        const char* text;
    };
    // Empty fields keep their separators, so the others stay in place, and flags are written as 1
    // or 0. Email, photo upload and the parent dialog separate with bars, the other texts of
    // several fields with commas.
    const Case cases[] = {
        {[] { ZyUtils::sendEmail("", "Snowpaw!", "Look", "/tmp/s.jpg"); }, HostRequest::kEmail,
         "|Snowpaw!|Look|/tmp/s.jpg"},
        {[] { ZyUtils::facebookUploadPhoto("app", "/tmp/s.jpg", ""); },
         HostRequest::kFacebookUploadPhoto, "app|/tmp/s.jpg|"},
        {[] { ZyUtils::updateMoreGameData("", true, "KEY"); }, HostRequest::kUpdateMoreGameData,
         ",1,KEY"},
        {[] { ZyUtils::checkRatingOnStartup("", "Rate us", "store", false); },
         HostRequest::kCheckRatingOnStartup, ",Rate us,store,0"},
        {[] { ZyUtils::showRatingPrompt("T", "Rate us", "store", true); },
         HostRequest::kRatingPrompt, "T,Rate us,store,1"},
        {[] { ZyUtils::showMoreGameDialog("key", "link"); }, HostRequest::kShowMoreGameDialog,
         "key,link"},
        {[] { ZyUtils::showForParentDialog("key", "https://parents"); },
         HostRequest::kForParentDialog, "key|https://parents"},
        {[] { ZyUtils::showMoreGameButton(-1, -1, 74, 74, '1', "key", "link"); },
         HostRequest::kShowMoreGameButton, "-1,-1,74,74,1,key,link"},
        {[] { ZyUtils::showAds('5', 100, 50, -1, -1, "unit", 0, 0); }, HostRequest::kShowAds,
         "5,100,50,-1,-1,unit,0,0"},
        {[] { Common::showAds(); }, HostRequest::kShowAds, "5,-2,-1,-1,-1,snowpaw-banner-01,0,0"},
        {[] { Common::showChartBoost(true, false); }, HostRequest::kInterstitial, "1,0"},
        {[] { ZyUtils::umengEvent("visit", "house3"); }, HostRequest::kAnalyticsEvent,
         "visit,house3"},
        {[] { ZyUtils::prepareAdsFullScreen("unit"); }, HostRequest::kPrepareAdsFullScreen, "unit"},
    };
    for (const Case& c : cases) {
        // Drops the previous row's request, so the checks below see exactly one action.
        host_.clear();
        c.send();
        EXPECT_EQ(host_.actions(), std::vector<int>{c.action}) << c.text;
        EXPECT_EQ(host_.textsFor(c.action), Texts{c.text});
    }
}

TEST_F(HostRequestsTest, AdvertPlacesAreSentInScreenPixels) {
    // At this frame size one game unit is two pixels: x 100 becomes 200, y 50 becomes 100 and the
    // 200 x 30 size becomes 400 x 60. The last two numbers double as well, from 5 and 6 to 10 and
    // 12.
    engine::Director::getInstance().getView()->setFrameSize(2726, 1536);
    ZyUtils::showAds('5', 100, 50, 200, 30, "unit", 5, 6);
    EXPECT_EQ(host_.textsFor(HostRequest::kShowAds), Texts{"5,200,100,400,60,unit,10,12"});
}

TEST_F(HostRequestsTest, AnswersAreReadAndTheDeviceTypeIsAskedOnce) {
    host_.setAnswer(HostRequest::kDeviceType, "iPhone 4");
    host_.setAnswer(HostRequest::kIsAdsReallyVisible, "Y");
    host_.setAnswer(HostRequest::kIsMoreGameEnabled, "0");
    host_.setAnswer(HostRequest::kAdsSize, "{1363,96}");

    EXPECT_TRUE(ZyUtils::isSmallScreen());
    EXPECT_EQ(ZyUtils::getDeviceType(), "iPhone 4");
    // One request serves both calls above, because the first answer is kept.
    EXPECT_EQ(host_.textsFor(HostRequest::kDeviceType).size(), 1u);
    EXPECT_TRUE(ZyUtils::isAdsReallyVisible());
    EXPECT_FALSE(ZyUtils::isMoreGameEnabled());
    EXPECT_EQ(ZyUtils::getAdsSize('5'), engine::Size(1363, 96));
    EXPECT_EQ(host_.textsFor(HostRequest::kAdsSize), Texts{"5"});
    engine::Director::getInstance().getView()->setFrameSize(2726, 1536);
    // The way back from pixels to game units: 1363 / 2 = 681.5 and 96 / 2 = 48.
    EXPECT_EQ(Common::getAdsSize(), engine::Size(681.5f, 48));
}

TEST_F(HostRequestsTest, WithoutAHostAnswersAreEmpty) {
    // Takes the recording host out, so requests have nobody to answer them. The empty text must
    // then read as a zero size and a false flag.
    installHostBridge(nullptr);
    EXPECT_EQ(ZyUtils::getTemporaryFolderPath(), "");
    EXPECT_EQ(ZyUtils::getAdsSize('5'), engine::Size(0, 0));
    EXPECT_FALSE(ZyUtils::isAdsReallyVisible());
}

TEST(HostRequestsBeforeStart, AdvertsAndMoreGamesQuitTheProgram) {
    testsupport::GameSandbox sandbox;
    testsupport::RecordingHost host;
    // The unary plus turns each lambda into a plain function pointer, giving both list entries the
    // same type.
    for (void (*request)() : {+[] { ZyUtils::updateMoreGameData("", true, "KEY"); },
                              +[] { ZyUtils::showAds('5', -2, -1, -1, -1, "unit"); }}) {
        // Gives the second request a fresh start, so that an end caused by the first cannot
        // satisfy its check.
        sandbox.relaunch();
        request();
        EXPECT_TRUE(host.requests().empty());
        // The end takes effect in the main loop, so one frame is run by hand.
        engine::Director::getInstance().mainLoop(1 / 60.0f);
        EXPECT_TRUE(engine::Director::getInstance().isEnded());
    }
}

}  // namespace
