/*
 * Launches the app through its delegate on simulated time and checks what reaches the director,
 * the view, the settings file, the audio engine and the host. The fixture adds two readers to the
 * opening kit: one cuts the host's request log down to the session requests, the other reads a
 * flag straight from the settings file. Tests launch first, then advance time_ or send the
 * delegate to the background and back, and read the logs afterwards. The result therefore depends
 * on the order of launch, time steps and checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OpeningTestKit.h"
#include "app/AppDelegate.h"
#include "app/Config.h"
#include "app/Globals.h"
#include "app/Splash.h"
#include "engine/Director.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "host/HostRequest.h"
#include "toolkit/ZyUtils.h"

namespace {

using Actions = std::vector<int>;

// Request arguments travel as one comma-joined text. The leading comma leaves the first field
// empty, so the message is the second field, the store link the third and 0 the last.
const std::string kRatingText =
    std::string(",") + Config::kRatingMessage + "," + Config::kStoreLink + ",0";
const std::string kMoreGameText = std::string(",1,") + Config::kAnalyticsKey;

class AppDelegateTest : public OpeningTest {
  protected:
    // The session requests among everything the opening scenes ask for.
    Actions sessionActions() const {
        // The interstitial belongs to the list although a launch must not ask for one: a stray
        // request then shows up in the comparison instead of being filtered away.
        const Actions session = {HostRequest::kInterstitial, HostRequest::kUpdateMoreGameData,
                                 HostRequest::kCheckRatingOnStartup,
                                 HostRequest::kPrepareAdsFullScreen};
        Actions found;
        for (int action : host_.actions()) {
            // Keeps the log's order and its repeats, so comparing with a list checks the sequence
            // and also catches a request sent twice.
            if (std::find(session.begin(), session.end(), action) != session.end())
                found.push_back(action);
        }
        return found;
    }

    bool storedBool(const char* key) const {
        // Opens its own reader on the file instead of asking the running app. The fallback is
        // true, so a false result proves that false was stored, while a true result also covers a
        // key that is absent.
        return engine::UserDefault(sandbox_.settingsFile()).getBoolForKey(key, true);
    }
};

TEST_F(AppDelegateTest, LaunchFixesTheDesignAndTheFrameRateAndRunsTheFirstScene) {
    launch();
    time_.frames(1);
    engine::Director& director = engine::Director::getInstance();
    const engine::View& view = *director.getView();
    EXPECT_EQ(view.getDesignResolutionSize(), engine::Size(1363, 768));
    EXPECT_EQ(view.getResolutionPolicy(), engine::ResolutionPolicy::NoBorder);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    const std::vector<engine::Node*>& layers = director.getRunningScene()->getChildren();
    // The splash is a layer among the scene's children, so it is found by type and not by its
    // position in the list.
    EXPECT_TRUE(std::any_of(layers.begin(), layers.end(), [](engine::Node* layer) {
        return dynamic_cast<Splash*>(layer) != nullptr;
    }));
    EXPECT_FLOAT_EQ(TO_SCALE_WIDTH, 1);
    EXPECT_FLOAT_EQ(TO_SCALE_HEIGHT, 1);
}

TEST_F(AppDelegateTest, TheScaleFactorsShrinkTheAxisThatOverflows) {
    struct Case {
        float frameWidth, frameHeight, width, height;
    };
    // NoBorder scales by the larger ratio, so the other axis overflows. A 2048x768 frame scales by
    // 2048/1363 = 1.503, which leaves 768/1.503 = 511 visible units of height, a factor of 0.666.
    // A 1024x768 frame scales by 1 and shows 1024 of 1363 units of width, a factor of 0.751. At
    // 2726x1536 both ratios are 2 and nothing is cut.
    for (const Case& c :
         {Case{2048, 768, 1, (768 / (2048 / 1363.0f)) / 768},
          Case{1024, 768, (1024 / (768 / 768.0f)) / 1363, 1}, Case{2726, 1536, 1, 1}}) {
        sandbox_.relaunch();
        // The factors are read right after launch, so the frame size has to be set between the
        // relaunch and the launch.
        engine::Director::getInstance().getView()->setFrameSize(c.frameWidth, c.frameHeight);
        launch();
        EXPECT_NEAR(TO_SCALE_WIDTH, c.width, 1e-4f) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_NEAR(TO_SCALE_HEIGHT, c.height, 1e-4f) << c.frameWidth << "x" << c.frameHeight;
    }
}

TEST_F(AppDelegateTest, TheSessionStartsAtTheHostTwoSecondsAfterLaunch) {
    launch();
    // 1.95 s stops just short of the two seconds; the further 0.1 s crosses them at 2.05 s.
    time_.seconds(1.95f);
    EXPECT_TRUE(sessionActions().empty());
    time_.seconds(0.1f);
    EXPECT_EQ(sessionActions(),
              (Actions{HostRequest::kUpdateMoreGameData, HostRequest::kCheckRatingOnStartup,
                       HostRequest::kPrepareAdsFullScreen}));
    EXPECT_EQ(host_.textsFor(HostRequest::kUpdateMoreGameData),
              std::vector<std::string>{kMoreGameText});
    EXPECT_EQ(host_.textsFor(HostRequest::kCheckRatingOnStartup),
              std::vector<std::string>{kRatingText});
    EXPECT_EQ(host_.textsFor(HostRequest::kPrepareAdsFullScreen),
              std::vector<std::string>{Config::kInterstitialAdUnit});
    // The count stays at three over five more seconds, so the start happens once and does not
    // repeat.
    time_.seconds(5);
    EXPECT_EQ(sessionActions().size(), 3u);
}

TEST_F(AppDelegateTest, TheFirstLaunchAfterInstallStaysFirstUntilTheNextLaunch) {
    launch();
    EXPECT_TRUE(ZyUtils::isFirstRunAfterInstall());
    EXPECT_FALSE(storedBool("_firstRun2"));
    // Passes for an absent key as well as for a stored true; what matters is that false has not
    // been written yet.
    EXPECT_TRUE(storedBool("isFirstRunAfterInstall"));
    // After 2.5 s the file already says false for the next launch, while the running process must
    // go on answering true. The answer within a run therefore cannot be a fresh read of this key.
    time_.seconds(2.5f);
    EXPECT_FALSE(storedBool("isFirstRunAfterInstall"));
    EXPECT_TRUE(ZyUtils::isFirstRunAfterInstall());

    relaunch();
    EXPECT_FALSE(ZyUtils::isFirstRunAfterInstall());
    EXPECT_FALSE(storedBool("_firstRun"));

    relaunch();
    EXPECT_FALSE(ZyUtils::isFirstRunAfterInstall());
}

TEST_F(AppDelegateTest, OnlyAReturnAfterThirtySecondsIsANewSession) {
    struct Case {
        std::int64_t awayMs;
        bool newSession;
    };
    // The two cases sit on either side of the limit: 29999 ms is still the old session, 30000 ms
    // is already a new one.
    for (const Case& c : {Case{29999, false}, Case{30000, true}}) {
        relaunch();
        // Three seconds let the launch's own session requests go out, and clearing the log then
        // leaves only what the return causes.
        time_.seconds(3);
        host_.clear();

        delegate_->applicationDidEnterBackground();
        time_.jumpMs(c.awayMs);
        delegate_->applicationWillEnterForeground();
        time_.seconds(2.5f);

        // A return differs from a launch: it asks for an interstitial first and does not prepare
        // the full-screen advert again.
        const Actions expected =
            c.newSession ? Actions{HostRequest::kInterstitial, HostRequest::kUpdateMoreGameData,
                                   HostRequest::kCheckRatingOnStartup}
                         : Actions{};
        EXPECT_EQ(sessionActions(), expected) << c.awayMs << " ms away";
        if (c.newSession) {
            EXPECT_EQ(host_.textsFor(HostRequest::kCheckRatingOnStartup),
                      std::vector<std::string>{kRatingText});
        }
    }
}

TEST_F(AppDelegateTest, TheBackgroundStopsDrawingAndSoundUntilTheReturn) {
    launch();
    time_.frames(1);
    ZyUtils::playBackgroundMusic("sound/background1.mp3");
    ZyUtils::addEffect("sound/pop.mp3");
    // The effect was added by its path but is played by its bare name; the returned id is what the
    // audio engine is asked about below.
    const unsigned int pop = ZyUtils::playEffect("pop", true);
    engine::Director& director = engine::Director::getInstance();
    engine::RecordingAudioEngine& audio = sandbox_.audio();

    delegate_->applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.isEffectPlaying(pop));

    delegate_->applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusicFile(), "sound/background1.mp3");
}

TEST_F(AppDelegateTest, TheSessionTicksWaitWhileInTheBackground) {
    launch();
    // One second before the break and 1.1 s after it add up to 2.1 s in the foreground, just past
    // the two seconds. Had the background time counted, the requests would already be there at the
    // empty check.
    time_.seconds(1);
    delegate_->applicationDidEnterBackground();
    time_.jumpMs(5000);
    time_.seconds(2);
    EXPECT_TRUE(sessionActions().empty());
    delegate_->applicationWillEnterForeground();
    time_.seconds(1.1f);
    EXPECT_EQ(host_.textsFor(HostRequest::kPrepareAdsFullScreen).size(), 1u);
}

TEST_F(AppDelegateTest, EndingTheDelegateShutsTheAudioDown) {
    launch();
    delegate_.reset();
    // Taking back() of an empty list is undefined, so an empty call log must stop the test here.
    ASSERT_FALSE(sandbox_.audio().calls().empty());
    EXPECT_EQ(sandbox_.audio().calls().back().kind, engine::AudioCall::Kind::End);
}

}  // namespace
