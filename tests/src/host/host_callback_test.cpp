/*
 * Checks how calls from the host reach the game. hostCallback can be called from another thread,
 * and its effect comes when the main loop next runs a frame, so tests call it, advance time_ and
 * only then look at the result. Plain answers go to the target registered through askWithCallback,
 * even when their tag differs from the one asked with. Other action codes end the director, steer
 * the sound or post a notification, while the texture purge is chosen by its tag.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "RecordingHost.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/NotificationCenter.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "host/HostCallback.h"
#include "host/HostRequest.h"
#include "host/HostText.h"
#include "toolkit/ZyUtils.h"

namespace {

// Keeps the answers it is handed, with the thread they arrived on.
class AnswerTarget : public engine::Ref {
  public:
    AnswerTarget() = default;

    // Fills both lists together, so answers[i] arrived on threads[i]. There is no lock, so this
    // relies on answers being delivered on one thread.
    void onAnswer(int tag, const std::string& text) {
        answers.emplace_back(tag, text);
        threads.push_back(std::this_thread::get_id());
    }
    void onNotified(engine::Ref* object) {
        auto* text = dynamic_cast<HostText*>(object);
        // A notification without a HostText is kept as a marker, so it shows up in the comparison
        // instead of vanishing.
        notified.push_back(text ? text->getText() : "<none>");
    }

    std::vector<std::pair<int, std::string>> answers;
    std::vector<std::thread::id> threads;
    std::vector<std::string> notified;
};

class HostCallbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        ZyUtils::start("org.snowpaw.test");
        time_.frames(1);
    }
    void TearDown() override {
        // target_ is a member and dies with the fixture, so it must not stay registered as an
        // observer.
        engine::NotificationCenter::getInstance().removeAllObservers(&target_);
    }

    // Registers target_ for the answers that follow. The request itself matters little to most
    // tests here.
    void askWithCallback(int tag) {
        ZyUtils::callaction_void_callback(HostRequest::kShowMoreGameDialog, tag, "key,link",
                                          &target_, &AnswerTarget::onAnswer);
    }

    // Built in this order and destroyed in reverse: the sandbox is there before the clock and the
    // host, and outlives them.
    testsupport::GameSandbox sandbox_;
    testsupport::GameTime time_;
    testsupport::RecordingHost host_;
    AnswerTarget target_;
};

TEST_F(HostCallbackTest, AnAnswerFromAnotherThreadReachesTheTargetOnTheNextFrame) {
    askWithCallback(7);
    ASSERT_EQ(host_.requests().size(), 1u);
    EXPECT_EQ(host_.requests()[0].kind, testsupport::HostRequestRecord::Kind::Callback);
    EXPECT_EQ(host_.requests()[0].tag, 7);

    std::thread hostThread([] {
        hostCallback(7, "first", 3);
        hostCallback(7, "second", 3);
    });
    // After the join both calls have surely returned, so an empty list shows that answers wait for
    // a frame.
    hostThread.join();
    EXPECT_TRUE(target_.answers.empty());

    time_.frames(1);
    EXPECT_EQ(target_.answers,
              (std::vector<std::pair<int, std::string>>{{7, "first"}, {7, "second"}}));
    EXPECT_EQ(target_.threads, (std::vector<std::thread::id>(2, std::this_thread::get_id())));
    // A further frame must not deliver the same answers again.
    time_.frames(1);
    EXPECT_EQ(target_.answers.size(), 2u);
}

TEST_F(HostCallbackTest, ManyHostThreadsLoseNoAnswer) {
    askWithCallback(1);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i)
                hostCallback(t, std::to_string(i), 3);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    time_.frames(1);
    // Four threads with 250 answers each, all delivered by a single frame.
    EXPECT_EQ(target_.answers.size(), 1000u);
}

// The host calls in while the game is drawing frames, as a real host does: every
// answer still arrives once, on the main thread, in the order each thread sent it.
TEST_F(HostCallbackTest, AnswersSentWhileFramesRunArriveInOrderOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kAnswers = 200;
    askWithCallback(1);
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &finished] {
            for (int i = 0; i < kAnswers; ++i) {
                hostCallback(t, std::to_string(i), 3);
                // Mixes in a pause at i = 0, 50, 100 and 150 of each thread. These must not turn
                // up among the answers, whose total stays at 4 x 200 = 800.
                if (i % 50 == 0)
                    hostCallback(0, "music", HostCallbackAction::kPauseAudio);
            }
            // Raised after the thread's last call, so the frame loop below ends only when
            // everything has been sent.
            ++finished;
        });
    }
    while (finished < kThreads)
        time_.frames(1);
    for (std::thread& thread : threads)
        thread.join();
    // Picks up answers that came in after the loop's last frame had taken its share.
    time_.frames(1);

    ASSERT_EQ(target_.answers.size(), static_cast<std::size_t>(kThreads * kAnswers));
    // next[t] is the number expected next from thread t, whose index is also its tag. Answers of
    // different threads may interleave freely; only the order within one thread is checked.
    std::vector<int> next(kThreads, 0);
    for (const auto& [tag, text] : target_.answers) {
        // Stops the test before a bad tag could index outside next.
        ASSERT_TRUE(tag >= 0 && tag < kThreads) << tag;
        EXPECT_EQ(text, std::to_string(next[static_cast<std::size_t>(tag)]++)) << tag;
    }
    EXPECT_EQ(target_.threads,
              std::vector<std::thread::id>(target_.answers.size(), std::this_thread::get_id()));
}

TEST_F(HostCallbackTest, TheEndActionEndsTheDirector) {
    hostCallback(0, "", HostCallbackAction::kEnd);
    time_.frames(2);
    EXPECT_TRUE(engine::Director::getInstance().isEnded());
}

TEST_F(HostCallbackTest, TheHostPausesAndResumesTheSound) {
    engine::RecordingAudioEngine& audio = sandbox_.audio();
    ZyUtils::playBackgroundMusic("sound/background1.mp3");
    // Looped, so the effect is still there to be paused and resumed.
    const unsigned int effect = audio.playEffect("sound/a.mp3", true);

    hostCallback(0, "", HostCallbackAction::kPauseAudio);
    time_.frames(1);
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    EXPECT_TRUE(audio.isEffectPaused(effect));

    hostCallback(0, "", HostCallbackAction::kResumeAudio);
    time_.frames(1);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.isEffectPaused(effect));
}

TEST_F(HostCallbackTest, RestoringTheVolumesRespectsTheMuteSwitches) {
    engine::RecordingAudioEngine& audio = sandbox_.audio();
    ZyUtils::setBackgroundMusicVolume(0.4f);
    ZyUtils::setIsEffectMute(true);
    // Zeroes the engine directly, past ZyUtils, which still remembers 0.4 for the restore.
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0);

    hostCallback(0, "", HostCallbackAction::kRestoreVolumes);
    time_.frames(1);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);

    ZyUtils::setIsEffectMute(false);
    ZyUtils::setIsBGMusicMute(true);
    // A value that differs from both 0 and the remembered 0.4: with music muted, the restore must
    // leave it as it is.
    audio.setBackgroundMusicVolume(0.9f);
    audio.setEffectsVolume(0);
    hostCallback(0, "", HostCallbackAction::kRestoreVolumes);
    time_.frames(1);
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.9f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);

    // The music mute is still on, yet with this switch off the restore resumes the paused track.
    ZyUtils::setVolume0ToMute(false);
    audio.playBackgroundMusic("sound/background1.mp3", true);
    audio.pauseBackgroundMusic();
    hostCallback(0, "", HostCallbackAction::kRestoreVolumes);
    time_.frames(1);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(HostCallbackTest, ANotificationCarriesThePayloadAndNeedsAName) {
    engine::NotificationCenter::getInstance().addObserver(
        &target_, engine::NotificationCenter::Callback(&target_, &AnswerTarget::onNotified),
        "onPurchase");
    askWithCallback(1);
    // The text up to the first comma is the name and the rest is the payload, further commas
    // included. The second text has an empty name and the third has no comma, so neither notifies
    // anyone.
    for (const char* text : {"onPurchase,gold,5", ",gold", "onPurchase"})
        hostCallback(0, text, HostCallbackAction::kNotification);
    time_.frames(1);
    EXPECT_EQ(target_.notified, std::vector<std::string>{"gold,5"});
    EXPECT_TRUE(target_.answers.empty());
}

TEST_F(HostCallbackTest, MemoryPressureDropsUnusedTexturesOnly) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    engine::Image* image = engine::Image::create();
    ASSERT_TRUE(image->initWithSize(2, 2));
    cache.addImage(image, "unused");
    engine::Texture2D* held = cache.addImage(image, "held");
    // The extra reference marks the texture as in use; "unused" is held by the cache alone.
    held->retain();
    askWithCallback(1);

    hostCallback(HostCallbackAction::kPurgeTexturesTag, "", 3);
    time_.frames(1);

    EXPECT_EQ(cache.textureForKey("unused"), nullptr);
    EXPECT_EQ(cache.textureForKey("held"), held);
    EXPECT_TRUE(target_.answers.empty());
    // Leaves the cache first, while the test's own reference still keeps the texture alive.
    cache.removeTexture(held);
    held->release();
}

}  // namespace
