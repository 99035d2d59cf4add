/*
 * Checks the actions that run over time: moving, scaling, rotating, fading, tinting, jumping,
 * following curves, blinking and waiting. Most tests start an action on a bare node and step it by
 * hand with chosen time slices, so the expected values can be worked out on paper. `runToEnd` does
 * this in small frames where only the final state matters. One test runs several actions at once
 * through the director and a scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DirectorFixture.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

using namespace engine;

// One sixtieth has no exact float value, so summed steps do not land exactly on a duration. Tests
// using this step check end states, not step counts, unless the duration is zero or less.
constexpr float kStep = 1.0f / 60;

class IntervalActionTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node_ = Node::create();
    }
    void TearDown() override {
        AutoreleasePool::getInstance().clear();
        DirectorTest::TearDown();
    }

    // Runs the action as the action manager does: start, step until done, stop.
    // Returns the number of steps taken.
    static int runToEnd(Action* action, Node* node, float dt = kStep) {
        action->startWithTarget(node);
        int steps = 0;
        // The body runs before the test, so an action with no duration still gets the one step it
        // needs to take effect, and the count is at least 1.
        do {
            action->step(dt);
            ++steps;
        } while (!action->isDone());
        action->stop();
        return steps;
    }

    Node* node_ = nullptr;
};

TEST_F(IntervalActionTest, EachActionIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    struct Case {
        const char* name;
        std::function<void(Node*)> setUp;
        std::function<ActionInterval*()> make;
        std::function<float(Node*)> probe;
        // `half` is compared with a small tolerance, `end` exactly. All actions in the table last
        // 2 seconds, so one step of 1 second is half the way.
        float half, end;
    };
    auto x = [](Node* n) { return n->getPositionX(); };
    auto y = [](Node* n) { return n->getPositionY(); };
    // The start values differ from zero where it matters, to tell absolute from relative actions.
    // ScaleBy multiplies: 2 times 3 ends at 6, with 4 halfway. RotateBy adds: 30 - 90 ends at -60,
    // with -15 halfway. FadeIn starts from the current opacity, so 55 passes 155 on its way to
    // 255. JumpBy halfway has 2 of its 4 units of travel plus the hop of 8, which is 10. BezierBy
    // at t = 1/2 gives x = 3/8 * 8 + 1/8 * 8 = 4.
    const Case cases[] = {
        {"MoveTo", [](Node* n) { n->setPosition(10, 0); },
         [] { return MoveTo::create(2, Point(30, 0)); }, x, 20, 30},
        {"MoveBy", [](Node* n) { n->setPosition(0, 5); },
         [] { return MoveBy::create(2, Point(0, -10)); }, y, 0, -5},
        {"ScaleTo", [](Node* n) { n->setScale(2); }, [] { return ScaleTo::create(2, 4, 1); },
         [](Node* n) { return n->getScaleX(); }, 3, 4},
        {"ScaleBy", [](Node* n) { n->setScaleY(2); }, [] { return ScaleBy::create(2, 1, 3); },
         [](Node* n) { return n->getScaleY(); }, 4, 6},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(2, -90); },
         [](Node* n) { return n->getRotation(); }, -15, -60},
        {"FadeTo", [](Node* n) { n->setOpacity(100); }, [] { return FadeTo::create(2, 200); },
         [](Node* n) { return float(n->getOpacity()); }, 150, 200},
        {"FadeIn", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(2); },
         [](Node* n) { return float(n->getOpacity()); }, 155, 255},
        {"FadeOut", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(2); },
         [](Node* n) { return float(n->getOpacity()); }, 100, 0},
        {"TintTo",
         [](Node* n) {
             n->setColor({0, 10, 0});
         },
         [] { return TintTo::create(2, 0, 110, 0); },
         [](Node* n) { return float(n->getColor().g); }, 60, 110},
        // One hop of height 8 is at its top halfway.
        {"JumpBy", [](Node*) {}, [] { return JumpBy::create(2, Point(0, 4), 8, 1); }, y, 10, 4},
        {"BezierBy", [](Node*) {},
         [] {
             return BezierBy::create(2, {Point(0, 8), Point(8, 8), Point(8, 0)});
         },
         x, 4, 8},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        c.setUp(node);
        ActionInterval* action = c.make();
        action->startWithTarget(node);
        // The first step after the start counts in full; no frame is swallowed to set up the
        // clock.
        action->step(1);
        EXPECT_NEAR(c.probe(node), c.half, 1e-4f) << c.name;
        EXPECT_FALSE(action->isDone()) << c.name;
        action->step(1);
        EXPECT_TRUE(action->isDone()) << c.name;
        EXPECT_EQ(c.probe(node), c.end) << c.name;
    }
}

// An action with an absolute target has to finish on that exact value. Adding up rounded
// differences would miss it by a tiny amount, and the exact comparisons here would fail.
TEST_F(IntervalActionTest, ToActionsLandExactlyOnTheirTarget) {
    // Values for which start + (end - start) is not exactly end in floats.
    node_->setPosition(3.3f, 10.3f);
    node_->setScale(3.3f);
    runToEnd(MoveTo::create(1, Point(-7.9f, 0.7f)), node_);
    EXPECT_EQ(node_->getPosition(), Point(-7.9f, 0.7f));
    // The action before left the node on the target, so the awkward start value has to be set
    // again for the next one.
    node_->setPosition(3.3f, 10.3f);
    runToEnd(JumpTo::create(1, Point(-7.9f, 0.7f), 20, 3), node_);
    EXPECT_EQ(node_->getPosition(), Point(-7.9f, 0.7f));
    node_->setPosition(3.3f, 10.3f);
    // All three points of BezierTo are absolute positions, so the last is where the node lands,
    // whatever its start.
    runToEnd(BezierTo::create(1, {Point(0, 50), Point(20, 50), Point(-7.9f, 0.7f)}), node_);
    EXPECT_EQ(node_->getPosition(), Point(-7.9f, 0.7f));
    runToEnd(ScaleTo::create(1, -7.9f), node_);
    EXPECT_EQ(node_->getScaleX(), -7.9f);
}

TEST_F(IntervalActionTest, RotateToTurnsTheShorterWay) {
    struct Case {
        float from, to, half, end;
    };
    // The end angle matches the target up to whole turns and is not brought back into 0 to 360.
    // From 350 to 10 the shorter way is +20, which ends at 370. From -100 to 100 it is -160
    // instead of +200, which ends at -260. Whole turns in the start are dropped first, so 720 to
    // 90 runs from 0. The angles -350 and 10 are the same direction, so nothing turns, and an
    // exact half turn from 90 to -90 goes down through 0.
    for (const Case& c : {Case{350, 10, 360, 370}, Case{10, 350, 0, -10}, Case{0, 90, 45, 90},
                          Case{720, 90, 45, 90}, Case{-350, 10, -350, -350}, Case{90, -90, 0, -90},
                          Case{-100, 100, -180, -260}}) {
        node_->setRotation(c.from);
        auto* rotate = RotateTo::create(1, c.to);
        rotate->startWithTarget(node_);
        rotate->step(0.5f);
        EXPECT_FLOAT_EQ(node_->getRotation(), c.half) << c.from << " -> " << c.to;
        rotate->step(0.5f);
        EXPECT_FLOAT_EQ(node_->getRotation(), c.end) << c.from << " -> " << c.to;
    }
}

TEST_F(IntervalActionTest, ConcurrentMovesAddUp) {
    Scene* scene = Scene::create();
    scene->addChild(node_);
    director().runWithScene(scene);
    director().mainLoop(0);
    node_->setPosition(10, 10);
    node_->runAction(MoveBy::create(1, Point(100, 0)));
    node_->runAction(MoveBy::create(0.5f, Point(0, 50)));
    node_->runAction(JumpBy::create(1, Point(-20, 0), 30, 2));
    runFor(0.5f);
    // After half a second the long move has added 50, and the jump has taken away 10. The short
    // move has added its whole 50 in y. The jump adds no height here, as it stands on the ground
    // between its two hops.
    EXPECT_NEAR(node_->getPositionX(), 10 + 50 - 10, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 10 + 50, 1e-3f);
    runFor(0.5f);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
    EXPECT_NEAR(node_->getPositionX(), 10 + 100 - 20, 1e-3f);
    EXPECT_NEAR(node_->getPositionY(), 10 + 50, 1e-3f);
}

TEST_F(IntervalActionTest, MoveKeepsAPositionSetByOtherCodeMeanwhile) {
    auto* move = MoveBy::create(1, Point(10, 0));
    move->startWithTarget(node_);
    move->step(0.5f);
    // Changes only y, in the middle of a move along x. The move must add its progress to the
    // current position; writing back start plus offset would lose the 100.
    node_->setPosition(node_->getPositionX(), 100);
    move->step(0.5f);
    EXPECT_EQ(node_->getPosition(), Point(10, 100));
}

TEST_F(IntervalActionTest, JumpHopsLandBetweenTheJumps) {
    auto* jump = JumpBy::create(1, Point(100, 0), 50, 2);
    jump->startWithTarget(node_);
    // Two hops in one second take half a second each. Quarter steps therefore meet the top, the
    // ground, the top and the ground again, while x advances evenly by 25.
    const float tops[] = {50, 0, 50, 0};
    for (int i = 0; i < 4; ++i) {
        jump->step(0.25f);
        EXPECT_NEAR(node_->getPositionX(), 25.0f * (i + 1), 1e-4f);
        EXPECT_NEAR(node_->getPositionY(), tops[i], 1e-4f);
    }
}

TEST_F(IntervalActionTest, BezierFollowsTheCurveFromTheStartPosition) {
    node_->setPosition(100, 200);
    // The points are offsets from the node's position at the start, here (100, 200).
    BezierConfig curve{Point(0, 60), Point(40, 60), Point(40, 0)};
    auto* bezier = BezierBy::create(1, curve);
    bezier->startWithTarget(node_);
    bezier->step(0.25f);
    // (1-t)^3 * 0 + 3t(1-t)^2 c1 + 3t^2(1-t) c2 + t^3 end at t = 1/4.
    EXPECT_NEAR(node_->getPositionX(), 100 + 3 * 0.0625f * 0.75f * 40 + 0.015625f * 40, 1e-4f);
    // The two terms are 25.3125 and 8.4375, so y is 233.75. The end point has y = 0 and adds
    // nothing.
    EXPECT_NEAR(node_->getPositionY(), 200 + 3 * 0.25f * 0.5625f * 60 + 3 * 0.0625f * 0.75f * 60,
                1e-4f);
}

TEST_F(IntervalActionTest, ReversedActionsUndoTheOriginal) {
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
    };
    const Case cases[] = {
        {"MoveBy", [] { return MoveBy::create(1, Point(13, -7)); }},
        {"JumpBy", [] { return JumpBy::create(1, Point(13, -7), 20, 3); }},
        {"BezierBy",
         [] {
             return BezierBy::create(1, {Point(5, 30), Point(9, -4), Point(13, -7)});
         }},
        {"ScaleBy", [] { return ScaleBy::create(1, 2.5f, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(1, 75); }},
    };
    for (const Case& c : cases) {
        node_->setPosition(1, 2);
        node_->setScale(1.5f);
        node_->setRotation(10);
        FiniteTimeAction* action = c.make();
        runToEnd(action, node_);
        // The reversed action runs from where the original left the node. ScaleBy shows the rule:
        // 1.5 * 2.5 = 3.75, and the inverse factor 1 / 2.5 brings it back to 1.5. Rounding on both
        // legs is why the checks below allow a small error.
        FiniteTimeAction* reversed = action->reverse();
        ASSERT_NE(reversed, nullptr) << c.name;
        EXPECT_EQ(reversed->getDuration(), 1) << c.name;
        runToEnd(reversed, node_);
        EXPECT_NEAR(node_->getPositionX(), 1, 1e-4f) << c.name;
        EXPECT_NEAR(node_->getPositionY(), 2, 1e-4f) << c.name;
        EXPECT_NEAR(node_->getScaleX(), 1.5f, 1e-5f) << c.name;
        EXPECT_NEAR(node_->getScaleY(), 1.5f, 1e-5f) << c.name;
        EXPECT_NEAR(node_->getRotation(), 10, 1e-4f) << c.name;
    }
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
    EXPECT_EQ(DelayTime::create(3)->reverse()->getDuration(), 3);
    // A scale factor of 0 cannot be undone, since its inverse would be a division by zero. MoveTo
    // knows only its target, not where to go back to. Both report this with null.
    EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
    EXPECT_EQ(MoveTo::create(1, Point())->reverse(), nullptr);
}

TEST_F(IntervalActionTest, BlinkTogglesTheGivenTimesAndRestoresVisibility) {
    for (bool visible : {true, false}) {
        node_->setVisible(visible);
        auto* blink = Blink::create(1, 5);
        blink->startWithTarget(node_);
        int appearances = 0;
        // Starting from false means that a node already visible after the first step would count
        // as an appearance too.
        bool wasVisible = false;
        while (!blink->isDone()) {
            blink->step(1.0f / 120);
            // Counts changes from hidden to visible. The step that finishes the action is left
            // out, because the node may then already have its original visibility back, which is
            // not a blink.
            if (!blink->isDone() && node_->isVisible() && !wasVisible)
                ++appearances;
            wasVisible = node_->isVisible();
        }
        blink->stop();
        EXPECT_EQ(appearances, 5);
        EXPECT_EQ(node_->isVisible(), visible);
    }
    // Stopped half way through, while hidden.
    node_->setVisible(true);
    auto* blink = Blink::create(1, 2);
    blink->startWithTarget(node_);
    // Two blinks in one second last half a second each and begin hidden, so 0.1 seconds falls in
    // the hidden part. Stopping there must not leave the node hidden.
    blink->step(0.1f);
    ASSERT_FALSE(node_->isVisible());
    blink->stop();
    EXPECT_TRUE(node_->isVisible());
}

TEST_F(IntervalActionTest, ZeroDurationActsInOneStepAndDelayOnlyWaits) {
    EXPECT_EQ(runToEnd(MoveBy::create(0, Point(5, 5)), node_), 1);
    EXPECT_EQ(node_->getPosition(), Point(5, 5));
    // A negative duration behaves like zero: the whole offset is applied in a single step.
    EXPECT_EQ(runToEnd(MoveBy::create(-1, Point(5, 5)), node_), 1);
    EXPECT_EQ(node_->getPosition(), Point(10, 10));
    // Both 0.5 and 0.125 are exact in binary, so the sum reaches the end after exactly 4 steps
    // with no rounding to upset the count.
    EXPECT_EQ(runToEnd(DelayTime::create(0.5f), node_, 0.125f), 4);
    EXPECT_EQ(node_->getPosition(), Point(10, 10));
}

TEST_F(IntervalActionTest, CloneIsAFreshCopyWithTheSameParameters) {
    auto* move = MoveBy::create(1, Point(10, 0));
    move->startWithTarget(node_);
    move->step(0.5f);
    MoveBy* copy = move->clone();
    EXPECT_EQ(copy->getElapsed(), 0);
    EXPECT_FALSE(copy->isDone());
    runToEnd(copy, node_);
    // The original stopped halfway at x = 5. The clone begins with no elapsed time and adds its
    // full 10, which gives 15.
    EXPECT_EQ(node_->getPosition(), Point(15, 0));

    node_->setPosition(0, 0);
    auto* moveTo = MoveTo::create(1, Point(4, 4));
    runToEnd(moveTo, node_);
    node_->setPosition(-4, -4);
    // The clone reads its start from the node when it is started, so it reaches (4, 4) from (-4,
    // -4) just as the original did from (0, 0).
    runToEnd(moveTo->clone(), node_);
    EXPECT_EQ(node_->getPosition(), Point(4, 4));
}

}  // namespace
