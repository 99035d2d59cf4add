/*
 * Drives an AnimationState over a three-bone skeleton and checks the poses and listener calls that
 * come out. A test starts or queues animations by name, moves time on with update, then reads a
 * bone after posing or compares what the listener recorded. The fixture builds the skeleton and
 * state anew for each test, and its listener fills two lists: one of flattened calls, one of full
 * event values. Posing never advances time, so a bone can be read repeatedly between updates.
 * Steps such as 0.25 are exact in binary, so their sums land exactly on key times and loop ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SkeletonSamples.h"
#include "skeletal/Animation.h"
#include "skeletal/AnimationState.h"
#include "skeletal/Skeleton.h"

namespace {

using namespace skeletal;

// Each animation holds the arm at one angle for a second; "beat" also fires
// events, "reach" moves the hand bone that "held" leaves alone.
const char* kStates = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root" }, { "name": "hand", "parent": "arm" } ],
  "events": { "tick": {}, "tock": { "int": 1, "float": 0.25, "string": "wood" } },
  "animations": {
    "held":   { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 0 } ] } } },
    "raised": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 90 }, { "time": 1, "angle": 90 } ] } } },
    "left":   { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 170 }, { "time": 1, "angle": 170 } ] } } },
    "right":  { "bones": { "arm": { "rotate": [ { "time": 0, "angle": -170 }, { "time": 1, "angle": -170 } ] } } },
    "reach":  { "bones": { "hand": { "translate": [ { "time": 0, "x": 8 }, { "time": 2, "x": 8 } ] } } },
    "beat": {
      "bones": { "arm": { "rotate": [ { "time": 0, "angle": 30 }, { "time": 1, "angle": 30 } ] } },
      "events": [ { "time": 0, "name": "tick" },
                  { "time": 0.5, "name": "tock", "int": 7, "string": "metal" } ]
    }
  }
})";

// One listener call with names held as strings instead of pointers, so whole sequences compare by
// value with ==.
struct Heard {
    AnimationEventType type;
    int track;
    std::string animation;
    int loopCount;
    std::string event;

    bool operator==(const Heard& o) const {
        return type == o.type && track == o.track && animation == o.animation &&
               loopCount == o.loopCount && event == o.event;
    }
};

// GoogleTest picks this up to print readable values when a comparison of Heard lists fails.
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    // Indexed by the enum's numeric value, so the order here must match the order in which
    // AnimationEventType declares its values.
    static const char* kTypes[] = {"start", "end", "complete", "event"};
    return out << kTypes[static_cast<int>(h.type)] << "(" << h.track << ", " << h.animation << ", "
               << h.loopCount << ", " << h.event << ")";
}

class AnimationStateTest : public samples::SkeletalTest {
  protected:
    void SetUp() override {
        // A failed parse stops here, and GoogleTest then skips the test body, so no test runs with
        // null members.
        SkeletonData* data = samples::read(kStates);
        ASSERT_NE(data, nullptr);
        skeleton_ = std::make_unique<Skeleton>(data);
        state_ = std::make_unique<AnimationState>(data);
        state_->setListener([this](const AnimationStateEvent& e) {
            // A call without an animation or event is stored with an empty name, which is what the
            // expected lists use for Start, End and Complete.
            heard_.push_back({e.type, e.trackIndex, e.animation ? e.animation->getName() : "",
                              e.loopCount, e.event ? e.event->data->name : ""});
            // The event is copied because tests look at its values after the callback has
            // returned.
            if (e.event)
                events_.push_back(*e.event);
        });
    }

    // The arm's rotation after posing the current state.
    float armRotation() {
        // Apply poses over whatever the bones already hold, so without this reset a bone that no
        // track moves any longer would keep its last pose.
        skeleton_->setBonesToSetupPose();
        state_->apply(*skeleton_);
        skeleton_->updateWorldTransform();
        return skeleton_->findBone("arm")->local().rotation;
    }

    std::vector<Heard> heardOf(AnimationEventType type) const {
        std::vector<Heard> matching;
        for (const Heard& h : heard_) {
            if (h.type == type)
                matching.push_back(h);
        }
        return matching;
    }

    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::vector<Heard> heard_;
    std::vector<Event> events_;
};

struct MixCase {
    const char* from;
    const char* to;
    // Expected arm angle midway through the crossfade, then once it is over.
    float halfway;
    float end;
};

TEST_F(AnimationStateTest, MixCrossfadesBoneRotation) {
    const MixCase cases[] = {
        {"held", "raised", 45, 90},
        // The blend turns the short way, across 180°.
        {"left", "right", 180, -170},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        ASSERT_TRUE(state_->setMix(c.from, c.to, 0.5f));
        state_->setAnimation(0, c.from, true);
        // With a 0.5 s mix, the 0.25 s step after the switch is the midpoint: 0 to 90 gives 45,
        // and 170 to -170 is 20° apart the short way, giving 180.
        state_->update(0.25f);
        state_->setAnimation(0, c.to, true);
        state_->update(0.25f);
        // The remainder lets 180 and -180 count as the same angle.
        EXPECT_NEAR(std::remainder(armRotation() - c.halfway, 360.0f), 0, 1e-3);
        state_->update(0.25f);
        EXPECT_NEAR(armRotation(), c.end, 1e-3);
        // Another step past the end of the mix shows that the pose stays put.
        state_->update(0.25f);
        EXPECT_NEAR(armRotation(), c.end, 1e-3);
    }
}

TEST_F(AnimationStateTest, WithoutAMixTheNewAnimationShowsAtOnce) {
    state_->setDefaultMix(0.4f);
    // An explicit mix of zero for a pair wins over the 0.4 s default.
    ASSERT_TRUE(state_->setMix("held", "raised", 0));
    state_->setAnimation(0, "held", true);
    state_->update(0.1f);
    state_->setAnimation(0, "raised", true);
    state_->update(0.1f);
    EXPECT_NEAR(armRotation(), 90, 1e-4);
    // The default covers the other pairs.
    state_->setAnimation(0, "held", true);
    // No mix was set from "raised" to "held", so 0.4 s applies and 0.2 s is halfway from 90 to 0.
    state_->update(0.2f);
    EXPECT_NEAR(armRotation(), 45, 1e-3);
}

// "held" has no key for the hand, so the hand fades to its setup x of 0 as "reach" mixes out: 8 at
// full weight, 4 after half of the one-second mix, 0 at its end.
TEST_F(AnimationStateTest, MixingOutReturnsBonesTheNewAnimationLeavesAlone) {
    ASSERT_TRUE(state_->setMix("reach", "held", 1));
    state_->setAnimation(0, "reach", true);
    state_->update(0.5f);
    state_->setAnimation(0, "held", true);
    state_->update(0.5f);
    // Called only to pose the skeleton; the angle is not needed.
    armRotation();
    EXPECT_NEAR(skeleton_->findBone("hand")->local().x, 4, 1e-4);
    state_->update(0.5f);
    armRotation();
    EXPECT_NEAR(skeleton_->findBone("hand")->local().x, 0, 1e-4);
}

TEST_F(AnimationStateTest, CompleteFiresAtEveryLoopEnd) {
    state_->setAnimation(2, "held", true);
    // Twelve quarter steps make 3 s, three passes of a one-second animation, with loopCount rising
    // from 1.
    for (int i = 0; i < 12; ++i)
        state_->update(0.25f);
    const std::vector<Heard> expected = {{AnimationEventType::Complete, 2, "held", 1, ""},
                                         {AnimationEventType::Complete, 2, "held", 2, ""},
                                         {AnimationEventType::Complete, 2, "held", 3, ""}};
    EXPECT_EQ(heardOf(AnimationEventType::Complete), expected);
    // One update spanning two loop ends reports both.
    heard_.clear();
    // Runs from 3 s to 5 s and so crosses the ends at 4 and 5.
    state_->update(2);
    EXPECT_EQ(heardOf(AnimationEventType::Complete).size(), 2u);
}

TEST_F(AnimationStateTest, NonLoopingCompletesOnceAndHoldsItsLastPose) {
    state_->setAnimation(0, "raised", false);
    // Runs to 2.5 s, well past the one-second length, yet completion is reported once and the
    // track keeps its animation.
    for (int i = 0; i < 10; ++i)
        state_->update(0.25f);
    const std::vector<Heard> expected = {{AnimationEventType::Complete, 0, "raised", 1, ""}};
    EXPECT_EQ(heardOf(AnimationEventType::Complete), expected);
    EXPECT_NEAR(armRotation(), 90, 1e-4);
    EXPECT_NE(state_->getCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, EventsFireWithTheirValuesOncePerPass) {
    state_->setAnimation(1, "beat", true);
    state_->update(0.25f);  // the key at 0 fires on the first update
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].data->name, "tick");
    state_->update(0.25f);
    ASSERT_EQ(events_.size(), 2u);
    // The key overrides the int and string, while the float falls back to the 0.25 in the event's
    // definition. This reference points into events_, so it must not be used after a later update
    // pushes another event.
    const Event& tock = events_[1];
    EXPECT_EQ(tock.intValue, 7);
    EXPECT_FLOAT_EQ(tock.floatValue, 0.25f);
    EXPECT_EQ(tock.stringValue, "metal");
    state_->update(0.25f);
    EXPECT_EQ(events_.size(), 2u);
    state_->update(0.5f);  // wraps: the loop ends, then the next loop's tick
    ASSERT_EQ(events_.size(), 3u);
    // Only Complete carries a loop number; the tick is expected with 0 even though it belongs to
    // the second pass.
    const std::vector<Heard> tail(heard_.end() - 2, heard_.end());
    const std::vector<Heard> expected = {{AnimationEventType::Complete, 1, "beat", 1, ""},
                                         {AnimationEventType::Event, 1, "beat", 0, "tick"}};
    EXPECT_EQ(tail, expected);
}

TEST_F(AnimationStateTest, QueuedAnimationStartsAtTheEndLessTheMix) {
    ASSERT_TRUE(state_->setMix("held", "raised", 0.25f));
    state_->setAnimation(0, "held", false);
    // With no delay given, the start falls at the length less the mix, 1 - 0.25 = 0.75 s. Time
    // reaches 0.875 s below, so "raised" has run 0.125 s, half of the mix, and the arm stands at
    // 45.
    ASSERT_TRUE(state_->addAnimation(0, "raised", true));
    state_->update(0.25f);
    state_->update(0.25f);
    EXPECT_EQ(state_->getCurrent(0)->getName(), "held");
    state_->update(0.375f);
    EXPECT_EQ(state_->getCurrent(0)->getName(), "raised");
    EXPECT_NEAR(state_->getTrackTime(0), 0.125f, 1e-6);
    // The crossfade started when the queued animation did.
    EXPECT_NEAR(armRotation(), 45, 1e-3);
    // End for "held" comes when "raised" takes over, not when the fade finishes, and no Complete
    // appears because "held" never reached 1 s.
    const std::vector<Heard> expected = {{AnimationEventType::Start, 0, "held", 0, ""},
                                         {AnimationEventType::End, 0, "held", 0, ""},
                                         {AnimationEventType::Start, 0, "raised", 0, ""}};
    EXPECT_EQ(heard_, expected);
}

TEST_F(AnimationStateTest, PositiveDelayCountsFromThePreviousStart) {
    state_->setAnimation(0, "held", true);
    ASSERT_TRUE(state_->addAnimation(0, "raised", false, 0.5f));
    // Nothing plays on track 1, so its delay runs from the moment of queuing; at 0.5 s the
    // animation is 0.5 - 0.3 = 0.2 s in.
    ASSERT_TRUE(state_->addAnimation(1, "beat", false, 0.3f));
    state_->update(0.25f);
    EXPECT_EQ(state_->getCurrent(0)->getName(), "held");
    EXPECT_EQ(state_->getCurrent(1), nullptr);
    state_->update(0.25f);
    EXPECT_EQ(state_->getCurrent(0)->getName(), "raised");
    ASSERT_NE(state_->getCurrent(1), nullptr);
    EXPECT_NEAR(state_->getTrackTime(1), 0.2f, 1e-6);
}

TEST_F(AnimationStateTest, LaterTracksPoseOverEarlierOnes) {
    state_->setAnimation(0, "held", true);
    state_->setAnimation(1, "raised", true);
    state_->setAnimation(2, "reach", true);
    state_->update(0.1f);
    EXPECT_NEAR(armRotation(), 90, 1e-4);
    EXPECT_NEAR(skeleton_->findBone("hand")->local().x, 8, 1e-4);
    // Clearing takes effect without an update: End is reported at once and track 0's angle of 0
    // shows again.
    state_->clearTrack(1);
    EXPECT_NEAR(armRotation(), 0, 1e-4);
    EXPECT_EQ(state_->getCurrent(1), nullptr);
    EXPECT_EQ(heard_.back(), (Heard{AnimationEventType::End, 1, "raised", 0, ""}));
    state_->clearTracks();
    // One End came from clearTrack, the other two from tracks 0 and 2.
    EXPECT_EQ(heardOf(AnimationEventType::End).size(), 3u);
    EXPECT_NEAR(armRotation(), 0, 1e-4);
    EXPECT_NEAR(skeleton_->findBone("hand")->local().x, 0, 1e-4);
}

TEST_F(AnimationStateTest, TimeScaleSpeedsTheTracks) {
    state_->setAnimation(0, "beat", true);
    state_->setTimeScale(2);
    // 0.25 s at double speed reaches 0.5 s, which takes in the tick at 0 and the tock at exactly
    // 0.5.
    state_->update(0.25f);
    EXPECT_FLOAT_EQ(state_->getTrackTime(0), 0.5f);
    EXPECT_EQ(events_.size(), 2u);
    state_->setTimeScale(0);
    state_->update(1);
    EXPECT_FLOAT_EQ(state_->getTrackTime(0), 0.5f);
}

TEST_F(AnimationStateTest, ListenerMayStartAnimations) {
    state_->setListener([this](const AnimationStateEvent& e) {
        // Recorded before the new animation is started, so Complete precedes the End and Start
        // that setAnimation causes.
        heard_.push_back({e.type, e.trackIndex, e.animation->getName(), e.loopCount, ""});
        if (e.type == AnimationEventType::Complete)
            state_->setAnimation(e.trackIndex, "raised", true);
    });
    state_->setAnimation(0, "held", false);
    state_->update(1.5f);
    EXPECT_EQ(state_->getCurrent(0)->getName(), "raised");
    const std::vector<Heard> expected = {{AnimationEventType::Start, 0, "held", 0, ""},
                                         {AnimationEventType::Complete, 0, "held", 1, ""},
                                         {AnimationEventType::End, 0, "held", 0, ""},
                                         {AnimationEventType::Start, 0, "raised", 0, ""}};
    EXPECT_EQ(heard_, expected);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreRefused) {
    // A refused call returns false, leaves the track empty and tells the listener nothing.
    EXPECT_FALSE(state_->setAnimation(0, "dance", true));
    EXPECT_FALSE(state_->addAnimation(0, "dance", true));
    EXPECT_FALSE(state_->setAnimation(-1, "held", true));
    EXPECT_FALSE(state_->setMix("held", "dance", 1));
    EXPECT_EQ(state_->getCurrent(0), nullptr);
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
