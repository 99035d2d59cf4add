/*
 * Plays through the welcome screen: its music and voices, the start button, the info dialog, the
 * parents button and the back key. Tests reach the screen by launching and waiting out the splash,
 * then tap nodes of the layout or toolbar and let time pass. The outcome is read from the running
 * page's number, the effects played and the texts the host received. The interstitial tests also
 * relaunch, because the first start is remembered between runs.
 */
#include <string>
#include <vector>

#include "OpeningTestKit.h"
#include "app/Config.h"
#include "app/Welcome.h"
#include "engine/Director.h"
#include "host/HostRequest.h"
#include "layout/ZyLayerJson.h"
#include "ui/MqModalDialog.h"
#include "ui/MqToolbar.h"

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kChristmasVoice = "sound/V_girl_mary_christmas.mp3";
constexpr const char* kHappyVoice = "sound/common1.mp3";

class WelcomeTest : public OpeningTest {
  protected:
    // Launches and waits until the welcome screen has entered.
    Welcome* launchToWelcome() {
        launch();
        // The splash takes three seconds, so the welcome screen has been running for about 0.2 s
        // when a test gets it.
        time_.seconds(3.2f);
        Welcome* welcome = running<Welcome>();
        EXPECT_NE(welcome, nullptr);
        return welcome;
    }

    // Taps the place of the start button rather than calling the page, so something lying over the
    // button can keep the tap from it.
    void pressStart(Welcome* welcome) {
        ASSERT_NE(welcome, nullptr);
        ASSERT_NE(welcome->getLayout(), nullptr);
        tapNode(welcome->getLayout()->getSubNodeByKey("start"));
    }

    // Follows the chain from the dialog to its content and gives nullptr when a link is missing or
    // the content isn't a JSON layout.
    static ZyLayerJson* infoLayout(Welcome* welcome) {
        MqModalDialog* dialog = welcome ? welcome->getInfoDialog() : nullptr;
        ZyBase* content = dialog ? dialog->getContent() : nullptr;
        return content ? dynamic_cast<ZyLayerJson*>(content->nodeInstance()) : nullptr;
    }

    int playedCount(const std::string& file) {
        const std::vector<std::string> files = sandbox_.audio().playedEffectFiles();
        return static_cast<int>(std::count(files.begin(), files.end(), file));
    }
};

TEST_F(WelcomeTest, TheWelcomeScreenPlaysItsMusicAndShowsTheMoreGamesButton) {
    Welcome* welcome = launchToWelcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->getPageNumber(), 1002);
    EXPECT_EQ(sandbox_.audio().currentMusicFile(), "sound/background1.mp3");
    EXPECT_EQ(host_.textsFor(HostRequest::kShowMoreGameButton),
              Texts{std::string("-1,-1,74,74,1,") + Config::kMoreGamesKey + "," +
                    Config::kMoreGamesLink});
}

TEST_F(WelcomeTest, SantaGreetsAtOnceAndAgainEveryTenAndAHalfSeconds) {
    launchToWelcome();
    // Forgets the sounds of the launch, so the counts below start from zero.
    sandbox_.audio().clear();
    time_.seconds(1.7f);
    EXPECT_EQ(playedCount(kChristmasVoice), 0);
    // The first greeting has to fall between 1.7 and 2.3 s of the test's time; the next check,
    // 10.5 s later, allows for one more.
    time_.seconds(0.6f);
    EXPECT_EQ(playedCount(kChristmasVoice), 1);
    time_.seconds(10.5f);
    EXPECT_EQ(playedCount(kChristmasVoice), 2);
}

TEST_F(WelcomeTest, ThePetLaughsFourSecondsAfterItsTenSecondCall) {
    launchToWelcome();
    sandbox_.audio().clear();
    // Ten seconds plus four make 14, less the roughly 0.2 s already spent on the screen: the laugh
    // is due near 13.8 s, between the checks at 13.7 and 14.3 s.
    time_.seconds(13.7f);
    EXPECT_EQ(playedCount(kHappyVoice), 0);
    time_.seconds(0.6f);
    EXPECT_EQ(playedCount(kHappyVoice), 1);
}

TEST_F(WelcomeTest, StartLeadsToThePetSelectionAndSilencesTheWelcomeVoices) {
    Welcome* welcome = launchToWelcome();
    sandbox_.audio().clear();
    pressStart(welcome);
    time_.seconds(0.5f);
    // The change of page takes a while: still 1002 after 0.5 s, then 1004 by 2.3 s.
    EXPECT_EQ(runningPage(), 1002);
    time_.seconds(1.8f);
    EXPECT_EQ(runningPage(), 1004);
    // Long enough for both voices to have been due if they were still scheduled.
    time_.seconds(20);
    EXPECT_EQ(playedCount(kChristmasVoice), 0);
    EXPECT_EQ(playedCount(kHappyVoice), 0);
}

TEST_F(WelcomeTest, OnlyAStartAfterTheFirstOneEverAsksForAnInterstitial) {
    pressStart(launchToWelcome());
    time_.seconds(2.5f);
    ASSERT_EQ(runningPage(), 1004);
    EXPECT_TRUE(host_.textsFor(HostRequest::kInterstitial).empty());

    // The relaunch keeps the stored settings, so the next start is no longer the first one.
    relaunch();
    time_.seconds(3.2f);
    pressStart(running<Welcome>());
    time_.seconds(2.5f);
    ASSERT_EQ(runningPage(), 1004);
    EXPECT_EQ(host_.textsFor(HostRequest::kInterstitial), Texts{"1"});
}

TEST_F(WelcomeTest, ASecondStartWithinThreeSecondsAsksForNoSecondInterstitial) {
    // Uses up the first start, which asks for no interstitial, so the limit is tested on starts
    // that may ask.
    pressStart(launchToWelcome());
    time_.seconds(2.5f);
    relaunch();
    time_.seconds(3.2f);
    Welcome* welcome = running<Welcome>();
    ASSERT_NE(welcome, nullptr);
    // Called directly and twice with no time in between, since a second tap might not reach the
    // button once the page is leaving.
    welcome->gotoBegin();
    welcome->gotoBegin();
    time_.seconds(2.5f);
    EXPECT_EQ(host_.textsFor(HostRequest::kInterstitial), Texts{"1"});
    EXPECT_EQ(runningPage(), 1004);
}

TEST_F(WelcomeTest, TheBackKeyAsksTheHostToQuitAndStaysOnTheWelcomeScreen) {
    launchToWelcome();
    pressBackKey();
    time_.seconds(1.5f);
    EXPECT_EQ(host_.textsFor(HostRequest::kQuit), Texts{""});
    EXPECT_EQ(runningPage(), 1002);
}

TEST_F(WelcomeTest, TheInfoButtonOpensTheDialogAndItsCloseButtonClosesIt) {
    Welcome* welcome = launchToWelcome();
    ASSERT_NE(welcome, nullptr);
    MqModalDialog* dialog = welcome->getInfoDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(welcome->getToolbar(), nullptr);
    EXPECT_FALSE(dialog->isShowing());

    tapNode(welcome->getToolbar()->getItemByTag(126));
    time_.seconds(0.5f);
    EXPECT_TRUE(dialog->isShowing());
    EXPECT_TRUE(dialog->isVisible());

    // The open dialog keeps the start button from the child.
    pressStart(welcome);
    time_.seconds(2.5f);
    EXPECT_EQ(runningPage(), 1002);

    tapNode(infoLayout(welcome)->getSubNodeByKey("btnClose"));
    // The dialog stops counting as showing at once but stays visible while it closes. It remains
    // in the scene afterwards, hidden.
    EXPECT_FALSE(dialog->isShowing());
    time_.seconds(1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_NE(dialog->getParent(), nullptr);
}

TEST_F(WelcomeTest, TheInfoDialogButtonsSendTheirRequests) {
    struct Case {
        const char* key;
        int action;
        std::string text;
    };
    const Case cases[] = {
        {"likeUs", HostRequest::kOpenUrl, Config::kSocialPageLink},
        {"contactUs", HostRequest::kEmail,
         std::string(Config::kSupportAddress) + "|Feedback about Snowpaw!(Android) V2.4.1||"},
        {"rateForUs", HostRequest::kRatingPrompt,
         std::string(",") + Config::kRatingMessage + "," + Config::kStoreLink + ",0"},
    };
    // Set before the launch; the version turns up in the subject of the feedback mail as V2.4.1.
    host_.setAnswer(HostRequest::kVersion, "2.4.1");
    Welcome* welcome = launchToWelcome();
    ASSERT_NE(welcome, nullptr);
    tapNode(welcome->getToolbar()->getItemByTag(126));
    time_.seconds(0.5f);
    for (const Case& c : cases) {
        // Each row looks at its own request alone.
        host_.clear();
        tapNode(infoLayout(welcome)->getSubNodeByKey(c.key));
        EXPECT_EQ(host_.textsFor(c.action), Texts{c.text}) << c.key;
        // The dialog has to stay open, as the next row taps another of its buttons.
        EXPECT_TRUE(welcome->getInfoDialog()->isShowing()) << c.key;
    }
}

TEST_F(WelcomeTest, TheParentsButtonAsksForTheParentsDialog) {
    launchToWelcome();
    const engine::Director& director = engine::Director::getInstance();
    // The button sits 100 right of the visible left edge and 40 below the top, so at a height of
    // 768 the tap lands at 728.
    testsupport::tap(
        engine::Point(director.getVisibleOrigin().x + 100, director.getWinSize().height - 40));
    EXPECT_EQ(host_.textsFor(HostRequest::kForParentDialog),
              Texts{std::string(Config::kMoreGamesKey) + "|" + Config::kParentsPageLink});
}

}  // namespace
