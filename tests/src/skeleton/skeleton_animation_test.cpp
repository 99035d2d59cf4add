/*
 * Plays the kit skeleton's two animations on a staged node and checks what the node reports
 * through callbacks and queries. A test starts animations, advances the clock and then reads the
 * log, which keeps completions and events in one list in order of arrival. The queries tell the
 * animation a track is playing now from the one last started on it, and the tests pin down where
 * the two differ.
 */
#include <string>
#include <vector>

#include "SkeletonTestKit.h"
#include "engine/Geometry.h"

namespace {

// What a scene does with a skeleton's callbacks: it writes each one down.
class SkeletonLog : public engine::Ref {
  public:
    // One record serves both callbacks. A completion fills in the name, track and node and leaves
    // the values at zero, while an event fills in every field.
    struct Call {
        std::string what;  // "complete" or the event name
        int track = -1;
        float floatValue = 0;
        int intValue = 0;
        std::string stringValue;
        ZySkeletonAnimation* node = nullptr;
    };

    void onCompleted(ZySkeletonAnimation* node, int track) {
        calls.push_back({"complete", track, 0, 0, "", node});
    }
    void onEvent(ZySkeletonAnimation* node, const std::string& name, float f, int i,
                 const std::string& s, int track) {
        calls.push_back({name, track, f, i, s, node});
    }
    // Returns copies in order of arrival. Calls logged later don't appear in a result already
    // taken, so ask again after advancing the clock.
    std::vector<Call> named(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& call : calls) {
            if (call.what == what)
                out.push_back(call);
        }
        return out;
    }

    std::vector<Call> calls;
};

class SkeletonAnimationTest : public SkeletonTest {
  protected:
    // The base SetUp has to run first, because it writes the files the skeleton is made from. Both
    // callbacks are set before the node goes on stage, so no call is missed.
    void SetUp() override {
        SkeletonTest::SetUp();
        node = makeSkeleton(engine::Point(400, 300));
        ASSERT_NE(node, nullptr);
        node->setOnSkeletonCompleted(&log, &SkeletonLog::onCompleted);
        node->setOnSkeletonEventsTrigger(&log, &SkeletonLog::onEvent);
        scene->addChild(node);
    }

    // The node is given this object's address, so it has to stay in place while the node can still
    // call back.
    SkeletonLog log;
    ZySkeletonAnimation* node = nullptr;
};

TEST_F(SkeletonAnimationTest, ANodeIsASkeletonToTheToolkitAndRemembersItsFiles) {
    EXPECT_EQ(ZyBase::nodeZyInstanceType(node), ZyBase::kTypeSkeleton);
    EXPECT_EQ(ZyBase::convertToZyBase(node), static_cast<ZyBase*>(node));
    EXPECT_EQ(node->getSkeletonDataFile(), kJson);
    EXPECT_EQ(node->getAtlasFile(), kAtlas);
    EXPECT_TRUE(node->isOwnsSkeletonData());
    EXPECT_EQ(node->getUserTag(), -1.0f);
    EXPECT_NE(node->getAnimation("wave"), nullptr);
    EXPECT_EQ(node->getAnimation("missing"), nullptr);
}

TEST_F(SkeletonAnimationTest, AOnceAnimationCompletesOnceAndFiresItsEventsWithItsTrack) {
    node->playAnimation("wave", false, 1);
    EXPECT_EQ(node->getPlayingAnimationName(1), "wave");
    EXPECT_FALSE(node->isSkeletonAniCompleted(1));
    EXPECT_FALSE(node->isAnimationLoop(1));

    // The animation lasts 1 s, so 1.5 s takes in the events at 0.5 s and 0.75 s as well as the
    // end.
    time.seconds(1.5f);

    ASSERT_EQ(log.named("complete").size(), 1u);
    EXPECT_EQ(log.named("complete")[0].track, 1);
    EXPECT_EQ(log.named("complete")[0].node, node);
    // The expected values come from the event's definition in the kit's JSON, since the key in the
    // animation gives only a time and a name.
    const std::vector<SkeletonLog::Call> ping = log.named("ping");
    ASSERT_EQ(ping.size(), 1u);
    EXPECT_EQ(ping[0].track, 1);
    EXPECT_FLOAT_EQ(ping[0].floatValue, 1.5f);
    EXPECT_EQ(ping[0].intValue, 7);
    EXPECT_EQ(ping[0].stringValue, "bell");
    const std::vector<SkeletonLog::Call> pong = log.named("pong");
    ASSERT_EQ(pong.size(), 1u);
    EXPECT_EQ(pong[0].stringValue, "");
    // Events come in time order, the completion after them.
    EXPECT_EQ(log.calls.back().what, "complete");

    EXPECT_TRUE(node->isSkeletonAniCompleted(1));
    EXPECT_EQ(node->getPlayingAnimationName(1), "");
    // A finished track no longer plays anything, but it still remembers what was last started on
    // it.
    EXPECT_EQ(node->getAnimationName(1), "wave");
}

TEST_F(SkeletonAnimationTest, ALoopingAnimationCompletesAtTheEndOfEveryLoop) {
    // A track that never played counts as completed too, so this query alone can't tell finished
    // from never started.
    EXPECT_TRUE(node->isSkeletonAniCompleted(0));
    EXPECT_EQ(node->getPlayingAnimationName(0), "");

    node->playAnimation("wave", true, 0);
    // In 2.6 s the 1 s loop ends twice, at 1 s and 2 s, while "ping" comes three times, at 0.5,
    // 1.5 and 2.5 s.
    time.seconds(2.6f);

    const std::vector<SkeletonLog::Call> completions = log.named("complete");
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_EQ(completions[0].track, 0);
    EXPECT_EQ(completions[1].track, 0);
    EXPECT_EQ(log.named("ping").size(), 3u);
    EXPECT_TRUE(node->isAnimationLoop(0));
    EXPECT_EQ(node->getPlayingAnimationName(0), "wave");
}

TEST_F(SkeletonAnimationTest, TracksAreIndependentAndRecordWhatStartedOnThem) {
    node->playAnimation("lift", true, 0);
    node->playAnimation("wave", false, 2);
    // The queued animation is recorded only when it starts. Until "wave" ends at 1 s, the track
    // still answers "wave"; at 1.2 s it answers "lift".
    node->addAnimation("lift", false, 2, 0);
    EXPECT_EQ(node->getAnimationName(2), "wave");

    time.seconds(1.2f);
    EXPECT_EQ(node->getAnimationName(2), "lift");
    EXPECT_EQ(node->getPlayingAnimationName(2), "lift");
    EXPECT_EQ(node->getAnimationName(0), "lift");
    // The loop on track 0 and "wave" on track 2 both end at 1 s, and the lower track is reported
    // first.
    EXPECT_EQ(log.named("complete")[0].track, 0);

    // Stopping ends only this track: its loop flag goes, its last started name stays, and track 0
    // plays on.
    node->stopAnimation(2);
    EXPECT_TRUE(node->isSkeletonAniCompleted(2));
    EXPECT_FALSE(node->isAnimationLoop(2));
    EXPECT_EQ(node->getPlayingAnimationName(2), "");
    EXPECT_EQ(node->getAnimationName(2), "lift");
    EXPECT_EQ(node->getPlayingAnimationName(0), "lift");

    node->clearAllAnimation();
    EXPECT_EQ(node->getPlayingAnimationName(0), "");
    // Track 7 was never used; asking about it gives false rather than failing.
    EXPECT_FALSE(node->isAnimationLoop(7));
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationLeavesTheTrackAsItWas) {
    node->playAnimation("wave", true, 0);
    // The loop flag differs from the running animation's, so a call that took effect only in part
    // would show in the checks below.
    node->playAnimation("missing", false, 0);
    EXPECT_EQ(node->getPlayingAnimationName(0), "wave");
    EXPECT_TRUE(node->isAnimationLoop(0));
}

TEST_F(SkeletonAnimationTest, AMixListCrossfadesEveryOrderedPair) {
    const char* names[] = {"wave", "lift"};
    // Two names make two ordered pairs, wave to lift and lift to wave. An animation paired with
    // itself keeps a mix of 0.
    node->setAnimationMix(names, 2, 0.25f);
    skeletal::AnimationState& state = node->getState();
    const skeletal::Animation* wave = node->getAnimation("wave");
    const skeletal::Animation* lift = node->getAnimation("lift");
    EXPECT_FLOAT_EQ(state.getMix(wave, lift), 0.25f);
    EXPECT_FLOAT_EQ(state.getMix(lift, wave), 0.25f);
    EXPECT_FLOAT_EQ(state.getMix(wave, wave), 0.0f);
    // The form with two single names replaces the 0.25 that the list set for lift to wave.
    node->setAnimationMix("lift", "wave", 0.5f);
    EXPECT_FLOAT_EQ(state.getMix(lift, wave), 0.5f);
}

TEST_F(SkeletonAnimationTest, ClearedCallbacksAreNotCalled) {
    // The two callbacks are registered separately, so each has to be cleared. Otherwise "wave"
    // would log three calls in 1.5 s: two events and a completion.
    node->setOnSkeletonCompleted(nullptr, nullptr);
    node->setOnSkeletonEventsTrigger(nullptr, nullptr);
    node->playAnimation("wave", false, 0);
    time.seconds(1.5f);
    EXPECT_TRUE(log.calls.empty());
}

}  // namespace
