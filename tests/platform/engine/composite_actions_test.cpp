/*
 * Runs sequences, spawns, repeats and speed changes and compares the node's position, call counts
 * and a log of names with exact expectations. In many tests the action is never handed to a
 * manager: the test itself calls startWithTarget, then step or update, then stop, so it alone
 * decides how time passes. Others run the action on a node inside a scene and let the director's
 * frames drive it. The fixture shares one node and one log, and the helper actions report through
 * pointers to counters that belong to the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// Counts how it is driven, to check composites keep the start, update, stop contract.
class Probe : public ActionInterval {
  public:
    struct Counts {
        int starts = 0, stops = 0, updates = 0;
    };
    // The counts are attached after construction because init takes only the duration. They belong
    // to the caller and must outlive this probe and its clones.
    static Probe* create(float duration, Counts* counts) {
        Probe* probe = createAutoreleased<Probe>(duration);
        probe->counts_ = counts;
        return probe;
    }
    bool init(float duration) {
        initWithDuration(duration);
        return true;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++counts_->starts;
    }
    void stop() override {
        ActionInterval::stop();
        ++counts_->stops;
    }
    void update(float) override { ++counts_->updates; }
    // A clone writes to the same counts, so runs of a copy add to the totals of the original.
    Probe* clone() const override { return create(duration_, counts_); }

  private:
    Counts* counts_ = nullptr;
};

// An instant action with no guard of its own against repeated updates.
class CountingInstant : public ActionInstant {
  public:
    static CountingInstant* create(int* updates) {
        CountingInstant* action = createAutoreleased<CountingInstant>();
        action->updates_ = updates;
        return action;
    }
    bool init() { return true; }
    void update(float) override { ++*updates_; }
    CountingInstant* clone() const override { return create(updates_); }

  private:
    int* updates_ = nullptr;
};

class CompositeActionTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node_ = Node::create();
    }
    void TearDown() override {
        // Clearing the pool first lets go of the autoreleased actions while the director is still
        // set up.
        AutoreleasePool::getInstance().clear();
        DirectorTest::TearDown();
    }

    // The callback keeps the raw pointer, so the counter has to live as long as the action can
    // run.
    CallFunc* count(int* calls) {
        return CallFunc::create([calls] { ++*calls; });
    }
    // The name is captured by value because the caller's temporary string is gone by the time the
    // action runs.
    CallFunc* note(const std::string& name) {
        return CallFunc::create([this, name] { log_.push_back(name); });
    }

    Node* node_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(CompositeActionTest, SequenceAtSixtyFramesASecondCallsOnceOnTimeAndEndsOnTime) {
    Scene* scene = Scene::create();
    scene->addChild(node_);
    director().runWithScene(scene);
    // A scene takes the stage at the next frame, so a frame of zero length brings it on without
    // using up any of the action's time.
    director().mainLoop(0);

    int calls = 0;
    int callFrame = 0;
    Point positionAtCall;
    node_->runAction(Sequence::create(MoveBy::create(0.5f, Point(30, 0)), CallFunc::create([&] {
                                          ++calls;
                                          positionAtCall = node_->getPosition();
                                      }),
                                      DelayTime::create(0.5f)));
    int frame = 0;
    // The limit of 120 frames, twice the expected 60, keeps a sequence that never ends from
    // hanging the test.
    while (node_->numberOfRunningActions() > 0 && frame < 120) {
        director().mainLoop(kFrame);
        ++frame;
        if (calls == 1 && callFrame == 0)
            callFrame = frame;
    }
    EXPECT_EQ(calls, 1);
    // Half a second is 30 frames of 1/60, but the summed float times can fall just short of 0.5,
    // which puts the call one frame later. The same slack applies to the end at frame 60 or 61.
    EXPECT_GE(callFrame, 30);
    EXPECT_LE(callFrame, 31);
    // The move is finished, exactly, before the call.
    EXPECT_EQ(positionAtCall, Point(30, 0));
    EXPECT_GE(frame, 60);
    EXPECT_LE(frame, 61);
}

TEST_F(CompositeActionTest, OneLongFrameStillRunsEveryStepOnceAndInOrder) {
    auto* sequence =
        Sequence::create(note("a"), MoveBy::create(1, Point(10, 0)), CallFunc::create([this] {
                             log_.push_back("b at " + std::to_string(int(node_->getPositionX())));
                         }),
                         DelayTime::create(1), note("c"));
    sequence->startWithTarget(node_);
    // The whole sequence lasts 2 seconds, so this one step passes every boundary at once. Skipped
    // actions must still be started and finished in turn: the entry "b at 10" appears only if the
    // move has reached its end before the callback reads the position.
    sequence->step(100);
    EXPECT_TRUE(sequence->isDone());
    // A further step after the end must not call anything a second time, which would show up as
    // extra log entries.
    sequence->step(1);
    sequence->stop();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b at 10", "c"}));
}

TEST_F(CompositeActionTest, FirstActionEndsExactlyBeforeTheSecondStarts) {
    auto* sequence =
        Sequence::create(MoveBy::create(1, Point(10, 0)), MoveBy::create(1, Point(0, 10)));
    sequence->startWithTarget(node_);
    sequence->step(0.7f);
    EXPECT_NEAR(node_->getPositionX(), 7, 1e-4f);
    // The time is now 1.4 of 2 seconds. The first move must be brought to exactly 10, not left at
    // the 7 of the last step, and the second has run for 0.4, so y is 4.
    sequence->step(0.7f);
    EXPECT_EQ(node_->getPositionX(), 10);
    EXPECT_NEAR(node_->getPositionY(), 4, 1e-4f);
}

TEST_F(CompositeActionTest, SequencesWithoutDurationRunWholeInOneStep) {
    auto* sequence = Sequence::create(note("a"), note("b"), Place::create(Point(3, 3)), note("c"));
    EXPECT_EQ(sequence->getDuration(), 0);
    sequence->startWithTarget(node_);
    // With a total duration of 0 there is no elapsed fraction to go by, so even a step of 0 has to
    // count as reaching the end and run all four actions.
    sequence->step(0);
    EXPECT_TRUE(sequence->isDone());
    sequence->stop();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node_->getPosition(), Point(3, 3));
}

TEST_F(CompositeActionTest, CreatorsChainTheirActionsAndSkipNulls) {
    // Durations add up along the chain: 1 + 2 + 0 + 0.5 = 3.5, where the instant callback
    // contributes nothing.
    EXPECT_FLOAT_EQ(Sequence::create(DelayTime::create(1), DelayTime::create(2), note("x"),
                                     DelayTime::create(0.5f))
                        ->getDuration(),
                    3.5f);
    // A null inside a list is skipped, whereas createWithTwoActions below needs both of its
    // actions and gives null otherwise.
    EXPECT_FLOAT_EQ(
        Sequence::create({DelayTime::create(1), nullptr, DelayTime::create(2)})->getDuration(), 3);
    EXPECT_FLOAT_EQ(Sequence::create(DelayTime::create(1.5f))->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(Spawn::create(DelayTime::create(1), DelayTime::create(3), DelayTime::create(2))
                        ->getDuration(),
                    3);
    // When no action is left to run, the creators return null instead of an empty composite, so
    // callers with a list that may be empty have to check the result.
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{}), nullptr);
    EXPECT_EQ(Spawn::create(std::vector<FiniteTimeAction*>{nullptr}), nullptr);
    EXPECT_EQ(Sequence::createWithTwoActions(note("x"), nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 1), nullptr);
}

TEST_F(CompositeActionTest, RepeatForeverCallsOncePerLoopOverManyLoops) {
    // Times that floats hold exactly, so the expected counts are exact.
    struct Case {
        float dt;
        int steps;
        int maxPerStep;
    };
    // One loop lasts 0.25 seconds. Steps of 1/16 need four to finish a loop, steps of 1 hold four
    // loops each, and steps of 0.375 hold one and a half, so they alternate between one call and
    // two. The totals are 400, 400 and 600 loops.
    for (const Case& c : {Case{1.0f / 16, 1600, 1}, Case{1.0f, 100, 4}, Case{0.375f, 400, 2}}) {
        int calls = 0;
        auto* forever = RepeatForever::create(Sequence::create(
            MoveBy::create(0.125f, Point(1, 0)), DelayTime::create(0.125f), count(&calls)));
        node_->setPosition(0, 0);
        forever->startWithTarget(node_);
        for (int i = 0; i < c.steps; ++i) {
            int before = calls;
            forever->step(c.dt);
            ASSERT_LE(calls - before, c.maxPerStep) << c.dt;
        }
        EXPECT_FALSE(forever->isDone());
        forever->stop();
        int loops = static_cast<int>(c.dt * c.steps / 0.25f);
        EXPECT_EQ(calls, loops) << c.dt;
        // Each loop moves the node by 1, so its x equals the number of loops only if no loop loses
        // or repeats part of its move.
        EXPECT_EQ(node_->getPositionX(), float(loops)) << c.dt;
    }
}

TEST_F(CompositeActionTest, RepeatForeverCarriesTheOvershootIntoTheNextLoop) {
    auto* forever = RepeatForever::create(MoveBy::create(1, Point(10, 0)));
    forever->startWithTarget(node_);
    forever->step(0.75f);
    // After 1.5 seconds one loop has added 10 and the half second left over has added 5. Dropping
    // the overshoot would leave the node at 10.
    forever->step(0.75f);
    EXPECT_EQ(node_->getPositionX(), 15);
    // The total is now 4 seconds, so this single step finishes the second loop and runs two more,
    // ending at 40.
    forever->step(2.5f);
    EXPECT_EQ(node_->getPositionX(), 40);
}

TEST_F(CompositeActionTest, RepeatCompletesExactlyItsCountWhateverTheFrameLength) {
    // One run lasts 0.2 seconds and all seven last 1.4, so the three lengths are shorter than a
    // run, longer than a run, and longer than the whole repeat.
    for (float dt : {1.0f / 60, 0.35f, 100.0f}) {
        int calls = 0;
        auto* repeat = Repeat::create(
            Sequence::create(DelayTime::create(0.1f), count(&calls), DelayTime::create(0.1f)), 7);
        EXPECT_FLOAT_EQ(repeat->getDuration(), 1.4f);
        repeat->startWithTarget(node_);
        int steps = 0;
        do {
            repeat->step(dt);
            ++steps;
        } while (!repeat->isDone() && steps < 1000);
        repeat->stop();
        EXPECT_EQ(calls, 7) << dt;
    }
}

TEST_F(CompositeActionTest, RepeatRestartsItsActionForEachRun) {
    int calls = 0;
    auto* instant = Repeat::create(count(&calls), 5);
    instant->startWithTarget(node_);
    // An instant has no duration, so all five runs have to happen within this one step.
    instant->step(0);
    EXPECT_TRUE(instant->isDone());
    EXPECT_EQ(calls, 5);

    auto* moves = Repeat::create(MoveBy::create(1, Point(10, 0)), 3);
    moves->startWithTarget(node_);
    // Two full runs give 20 and half of the third gives 5. Each run must start from where the last
    // one ended, or the moves would not add up.
    moves->step(2.5f);
    EXPECT_NEAR(node_->getPositionX(), 25, 1e-4f);
    moves->step(10);
    EXPECT_EQ(node_->getPositionX(), 30);
    EXPECT_TRUE(moves->isDone());

    calls = 0;
    // A count of 0 is a valid repeat that is done without running its action even once.
    auto* never = Repeat::create(count(&calls), 0);
    never->startWithTarget(node_);
    never->step(1);
    EXPECT_TRUE(never->isDone());
    never->stop();
    EXPECT_EQ(calls, 0);
}

TEST_F(CompositeActionTest, EveryRunInsideARepeatIsStartedAndStoppedOnce) {
    Probe::Counts repeated;
    auto* repeat = Repeat::create(Probe::create(0.25f, &repeated), 6);
    repeat->startWithTarget(node_);
    repeat->step(0.6f);
    // The first step covers two runs of 0.25 and part of a third, and this one passes the end at
    // 1.5. The final run is then complete, so the stop below must not stop the probe a seventh
    // time.
    repeat->step(1);
    repeat->stop();
    EXPECT_EQ(repeated.starts, 6);
    EXPECT_EQ(repeated.stops, 6);

    Probe::Counts looped;
    auto* forever = RepeatForever::create(Probe::create(0.25f, &looped));
    forever->startWithTarget(node_);
    forever->step(0.6f);
    forever->step(1);
    // After 1.6 seconds six runs are over and the seventh is under way, so starts are one ahead of
    // stops until the outer stop ends the running one.
    EXPECT_EQ(looped.starts, 7);
    EXPECT_EQ(looped.stops, 6);
    forever->stop();
    EXPECT_EQ(looped.stops, 7);
}

TEST_F(CompositeActionTest, AnyInstantIsUpdatedOnceWhileEasedTimeLingersPastIt) {
    int updates = 0;
    // Scaled time passing 1 before the end and coming back, as an overshooting ease does.
    auto* sequence =
        Sequence::create(MoveBy::create(1, Point(10, 0)), CountingInstant::create(&updates));
    sequence->startWithTarget(node_);
    // The instant adds no duration, so its turn comes at time 1. Four of these five values are at
    // or past that point, and only the first of them may update it. Calling update directly allows
    // times above 1.
    for (float t : {0.5f, 1.0f, 1.08f, 1.05f, 1.0f})
        sequence->update(t);
    sequence->stop();
    EXPECT_EQ(updates, 1);
}

TEST_F(CompositeActionTest, SpawnRunsSideBySideForTheLongestDuration) {
    int calls = 0;
    auto* spawn =
        Spawn::create(MoveBy::create(1, Point(100, 0)), RotateBy::create(0.5f, 90), count(&calls));
    EXPECT_EQ(spawn->getDuration(), 1);
    spawn->startWithTarget(node_);
    spawn->step(0.25f);
    // The instant has no duration, so it is complete after the first step, and the later steps
    // must not call it again.
    EXPECT_EQ(calls, 1);
    // The rotation lasts 0.5 seconds, half as long as the spawn, so a quarter of a second is half
    // of its 90 degrees.
    EXPECT_NEAR(node_->getRotation(), 45, 1e-4f);
    spawn->step(0.25f);
    EXPECT_NEAR(node_->getPositionX(), 50, 1e-4f);
    EXPECT_EQ(node_->getRotation(), 90);
    // The rotation is over by now and has to stay at 90 while the longer move goes on.
    spawn->step(0.25f);
    EXPECT_NEAR(node_->getPositionX(), 75, 1e-4f);
    EXPECT_EQ(node_->getRotation(), 90);
    EXPECT_FALSE(spawn->isDone());
    spawn->step(0.25f);
    EXPECT_TRUE(spawn->isDone());
    spawn->stop();
    EXPECT_EQ(node_->getPositionX(), 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(CompositeActionTest, SpeedScalesTimeAndEndsWithItsAction) {
    auto* speed = Speed::create(MoveBy::create(1, Point(10, 0)), 2);
    speed->startWithTarget(node_);
    speed->step(0.25f);
    EXPECT_NEAR(node_->getPositionX(), 5, 1e-4f);
    EXPECT_FALSE(speed->isDone());
    // Negative speeds are held at 0, which freezes the action: the step of 1 below leaves x at 5.
    speed->setSpeed(-3);
    EXPECT_EQ(speed->getSpeed(), 0);
    speed->step(1);
    EXPECT_NEAR(node_->getPositionX(), 5, 1e-4f);
    speed->setSpeed(0.5f);
    // A step of 1 at speed 0.5 adds the half second still missing. The action inside decides when
    // the speed wrapper is done.
    speed->step(1);
    EXPECT_TRUE(speed->isDone());
    EXPECT_EQ(node_->getPositionX(), 10);
}

TEST_F(CompositeActionTest, ReversedCompositesRunTheReversedActionsBackwards) {
    auto* sequence = Sequence::create(MoveBy::create(1, Point(10, 0)), note("call"),
                                      MoveBy::create(1, Point(0, 10)));
    Sequence* reversed = sequence->reverse();
    ASSERT_NE(reversed, nullptr);
    // The node is placed where the forward sequence would have left it, so running backwards
    // should bring it to the origin.
    node_->setPosition(10, 10);
    reversed->startWithTarget(node_);
    reversed->step(1);
    // The second move runs first and reversed, which takes y from 10 to 0. The call lies on the
    // boundary at 1 second and has already been made.
    EXPECT_EQ(node_->getPosition(), Point(10, 0));
    EXPECT_EQ(log_.size(), 1u);
    reversed->step(1);
    EXPECT_EQ(node_->getPosition(), Point(0, 0));

    Spawn* spawn =
        Spawn::create(MoveBy::create(1, Point(4, 0)), MoveBy::create(0.5f, Point(0, 4)))->reverse();
    ASSERT_NE(spawn, nullptr);
    spawn->startWithTarget(node_);
    spawn->step(1);
    // The spawn starts from the origin the sequence left, and both of its moves are negated.
    EXPECT_EQ(node_->getPosition(), Point(-4, -4));

    Repeat* repeat = Repeat::create(RotateBy::create(1, 10), 3)->reverse();
    ASSERT_NE(repeat, nullptr);
    repeat->startWithTarget(node_);
    repeat->step(3);
    EXPECT_EQ(node_->getRotation(), -30);

    // One action that cannot be reversed makes the whole composite return null: here the Place,
    // and below the MoveTo, which knows only its destination.
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Point()), Place::create(Point()))->reverse(),
              nullptr);
    EXPECT_NE(RepeatForever::create(MoveBy::create(1, Point()))->reverse(), nullptr);
    EXPECT_EQ(RepeatForever::create(MoveTo::create(1, Point()))->reverse(), nullptr);
}

TEST_F(CompositeActionTest, CloneIsAFreshRunOfTheSameComposite) {
    int calls = 0;
    auto* sequence = Sequence::create(MoveBy::create(1, Point(10, 0)), count(&calls));
    sequence->startWithTarget(node_);
    sequence->step(2);
    sequence->stop();
    Sequence* copy = sequence->clone();
    EXPECT_EQ(copy->getDuration(), 1);
    copy->startWithTarget(node_);
    copy->step(0.5f);
    // The first run left the node at 10, and the copy moves on from there instead of from the
    // original's start, so half of its move gives 15.
    EXPECT_NEAR(node_->getPositionX(), 15, 1e-4f);
    copy->step(0.5f);
    EXPECT_EQ(calls, 2);

    auto* forever = RepeatForever::create(sequence)->clone();
    forever->startWithTarget(node_);
    // Three loops of 1 second add three calls to the two made so far. The cloned callbacks still
    // point at the same counter.
    forever->step(3);
    EXPECT_EQ(calls, 5);
}

TEST_F(CompositeActionTest, CompositesHoldTheirActionsUntilTheyAreDestroyed) {
    struct Case {
        const char* name;
        std::function<Action*(ActionInterval*)> wrap;
    };
    const Case cases[] = {
        {"Sequence", [](ActionInterval* a) { return Sequence::create(a, DelayTime::create(1)); }},
        {"Spawn", [](ActionInterval* a) { return Spawn::create(a, DelayTime::create(1)); }},
        {"Repeat", [](ActionInterval* a) { return Repeat::create(a, 2); }},
        {"RepeatForever", [](ActionInterval* a) { return RepeatForever::create(a); }},
        {"Speed", [](ActionInterval* a) { return Speed::create(a, 2); }},
    };
    for (const Case& c : cases) {
        auto* move = MoveBy::create(1, Point(1, 0));
        // The test's own reference keeps the move alive after the composite is gone, so its count
        // can still be read.
        move->retain();
        Action* composite = c.wrap(move);
        composite->retain();
        // This drops the pool's references, which leaves the one held by the test and the one held
        // by the composite.
        AutoreleasePool::getInstance().clear();
        EXPECT_EQ(move->getReferenceCount(), 2u) << c.name;
        composite->release();
        EXPECT_EQ(move->getReferenceCount(), 1u) << c.name;
        move->release();
    }
}

TEST_F(CompositeActionTest, StoppingACompositeStopsTheActionRunningInside) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
    };
    const Case cases[] = {
        {"Sequence",
         [] { return Sequence::create(DelayTime::create(0.05f), Blink::create(1, 4)); }},
        {"Spawn", [] { return Spawn::create(DelayTime::create(0.5f), Blink::create(1, 4)); }},
        {"Repeat", [] { return Repeat::create(Blink::create(1, 4), 3); }},
        {"RepeatForever", [] { return RepeatForever::create(Blink::create(1, 4)); }},
        {"Speed", [] { return Speed::create(Blink::create(1, 4), 1); }},
    };
    for (const Case& c : cases) {
        node_->setVisible(true);
        Action* action = c.make();
        action->startWithTarget(node_);
        // The blink is now 0.05 seconds in for the sequence, after its delay, and 0.1 for the
        // others. Both lie within the first of its four quarter-second blinks, while the node is
        // hidden.
        action->step(0.1f);
        ASSERT_FALSE(node_->isVisible()) << c.name;
        action->stop();
        EXPECT_TRUE(node_->isVisible()) << c.name;
        // A second stop must not touch the node again, for example by hiding it.
        action->stop();
        EXPECT_TRUE(node_->isVisible()) << c.name;
    }
}

TEST_F(CompositeActionTest, ActionManagerRunsARemoveSelfAtTheEndOfASequence) {
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    scene->addChild(parent);
    parent->addChild(node_);
    director().runWithScene(scene);
    director().mainLoop(0);
    int calls = 0;
    node_->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.1f), count(&calls))));
    node_->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
    runFor(0.25f);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    runFor(0.5f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The fifth loop ends at 0.5 seconds, together with the removal. Looping on for the full 0.75
    // would give seven calls, so five shows that the node's other action ended when the node was
    // removed.
    EXPECT_EQ(calls, 5);
}

}  // namespace
