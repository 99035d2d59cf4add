/*
 * Checks the easing curves as plain functions and then the ease actions that feed an action's time
 * through them. A table of ten curve families with sample values drives the general function
 * tests, and separate tests cover bounces, elastic periods, overshooting time and Bezier timing.
 * The action tests often wrap a move of one unit from x = 0, so the node's x reads directly as the
 * output of the curve. They usually call update with a chosen progress instead of stepping, which
 * keeps summed frame times out of the comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/EaseActions.h"
#include "engine/Easing.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"

namespace {

using namespace engine;

using Curve = float (*)(float);

// The elastic functions can also take a period. These wrappers leave it at the default and give
// them the one-argument form that the Curve pointer needs.
float elasticIn(float t) {
    return easeElasticIn(t);
}
float elasticOut(float t) {
    return easeElasticOut(t);
}
float elasticInOut(float t) {
    return easeElasticInOut(t);
}

struct Family {
    std::string name;
    Curve in, out, inOut;
    // Values at t = 0.3 and t = 0.7.
    float inAt[2], outAt[2], inOutAt[2];
};

const std::vector<Family>& families() {
    // The table is built on the first call and lives until the process ends, so the returned
    // reference stays valid. As an example of how the samples relate, Quad at 0.3 gives 0.3
    // squared = 0.09 for in, 1 - 0.7 squared = 0.51 for out, and 2 * 0.09 = 0.18 for in-out.
    static const std::vector<Family> all = {
        {"Sine",
         easeSineIn,
         easeSineOut,
         easeSineInOut,
         {0.108993f, 0.546010f},
         {0.453990f, 0.891007f},
         {0.206107f, 0.793893f}},
        {"Quad",
         easeQuadIn,
         easeQuadOut,
         easeQuadInOut,
         {0.090000f, 0.490000f},
         {0.510000f, 0.910000f},
         {0.180000f, 0.820000f}},
        {"Cubic",
         easeCubicIn,
         easeCubicOut,
         easeCubicInOut,
         {0.027000f, 0.343000f},
         {0.657000f, 0.973000f},
         {0.108000f, 0.892000f}},
        {"Quart",
         easeQuartIn,
         easeQuartOut,
         easeQuartInOut,
         {0.008100f, 0.240100f},
         {0.759900f, 0.991900f},
         {0.064800f, 0.935200f}},
        {"Quint",
         easeQuintIn,
         easeQuintOut,
         easeQuintInOut,
         {0.002430f, 0.168070f},
         {0.831930f, 0.997570f},
         {0.038880f, 0.961120f}},
        {"Exponential",
         easeExponentialIn,
         easeExponentialOut,
         easeExponentialInOut,
         {0.006812f, 0.124000f},
         {0.875000f, 0.992188f},
         {0.031250f, 0.968750f}},
        {"Circle",
         easeCircleIn,
         easeCircleOut,
         easeCircleInOut,
         {0.046061f, 0.285857f},
         {0.714143f, 0.953939f},
         {0.100000f, 0.900000f}},
        {"Elastic",
         elasticIn,
         elasticOut,
         elasticInOut,
         {-0.003906f, 0.125000f},
         {0.875000f, 1.003906f},
         {-0.015625f, 1.015625f}},
        {"Back",
         easeBackIn,
         easeBackOut,
         easeBackInOut,
         {-0.080200f, 0.092868f},
         {0.907132f, 1.080200f},
         {-0.078833f, 1.078833f}},
        {"Bounce",
         easeBounceIn,
         easeBounceOut,
         easeBounceInOut,
         {0.069375f, 0.319375f},
         {0.680625f, 0.930625f},
         {0.045000f, 0.955000f}},
    };
    return all;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (const Family& family : families()) {
        for (Curve curve : {family.in, family.out, family.inOut}) {
            // The ends are compared without tolerance because an action has to start and land
            // exactly. The formulas alone do not ensure this: the exponential in curve, 2^(10(t -
            // 1)) - 0.001, would give about -0.00002 at 0 and 0.999 at 1.
            EXPECT_EQ(curve(0.0f), 0.0f) << family.name;
            EXPECT_EQ(curve(1.0f), 1.0f) << family.name;
        }
    }
}

TEST(Easing, MidValuesFollowEachFamilysFormula) {
    const float at[2] = {0.3f, 0.7f};
    for (const Family& family : families()) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(family.in(at[i]), family.inAt[i], 1e-5f) << family.name << " in";
            EXPECT_NEAR(family.out(at[i]), family.outAt[i], 1e-5f) << family.name << " out";
            EXPECT_NEAR(family.inOut(at[i]), family.inOutAt[i], 1e-5f) << family.name << " in-out";
        }
    }
}

// The ease actions reverse an "in" into an "out", which is only right when each
// out curve is its in curve played backwards.
TEST(Easing, OutIsInPlayedBackwardsAndInOutIsSymmetric) {
    for (const Family& family : families()) {
        // The exponential in curve is lowered by 0.001 so it starts nearer 0.
        float tolerance = family.name == "Exponential" ? 1.1e-3f : 1e-5f;
        // The samples run from 0.05 to about 0.95 and cover both halves. The wider tolerance is
        // needed because the exponential out curve is not lowered to match: at 0.3 it gives 0.875,
        // while 1 - in(0.7) = 1 - 0.124 = 0.876.
        for (float t = 0.05f; t < 1; t += 0.1f) {
            EXPECT_NEAR(family.out(t), 1 - family.in(1 - t), tolerance) << family.name << " " << t;
            EXPECT_NEAR(family.inOut(t), 1 - family.inOut(1 - t), 1e-5f) << family.name << " " << t;
        }
    }
}

TEST(Easing, BounceOutHitsEachOfItsFourArcsAndLandsWithoutPassingOne) {
    struct Case {
        float t, value;
    };
    // The arcs meet at about 0.364, 0.727 and 0.909, so each of these four times falls into a
    // different one.
    for (const Case& c :
         {Case{0.2f, 0.3025f}, Case{0.5f, 0.765625f}, Case{0.8f, 0.94f}, Case{0.95f, 0.984531f}}) {
        EXPECT_NEAR(easeBounceOut(c.t), c.value, 1e-5f) << c.t;
    }
    // At each joint the curve touches 1 before it bounces back, and the pieces on both sides have
    // to agree there.
    for (float landing : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f})
        EXPECT_NEAR(easeBounceOut(landing), 1, 1e-5f) << landing;
    for (int i = 0; i <= 1000; ++i) {
        float t = i / 1000.0f;
        // The small allowance covers float rounding near the landings; a real overshoot would
        // exceed it.
        ASSERT_LE(easeBounceOut(t), 1 + 1e-6f) << t;
        ASSERT_GE(easeBounceOut(t), 0) << t;
    }
}

TEST(Easing, ElasticPeriodShapesTheWaveAndABadPeriodFallsBack) {
    EXPECT_NEAR(easeElasticIn(0.3f, 0.5f), -0.006320f, 1e-5f);
    EXPECT_NEAR(easeElasticOut(0.3f, 0.5f), 1.101127f, 1e-5f);
    EXPECT_NEAR(easeElasticInOut(0.3f, 0.45f), 0.023939f, 1e-5f);
    // A period of 0 or less cannot describe a wave and is replaced by the default, so the results
    // are identical, not just close.
    EXPECT_EQ(easeElasticOut(0.3f, 0), easeElasticOut(0.3f));
    EXPECT_EQ(easeElasticOut(0.3f, -1), easeElasticOut(0.3f));
}

TEST(Easing, CircleCurvesStayDefinedWhenTimeOvershoots) {
    // A circle curve takes the square root of 1 - t * t, and at 1.2 that is 1 - 1.44 = -0.44,
    // which would give NaN. For the out curve, -0.2 leads to the same value. Times like these
    // arise when one ease that overshoots wraps another.
    EXPECT_FALSE(std::isnan(easeCircleIn(1.2f)));
    EXPECT_FALSE(std::isnan(easeCircleOut(-0.2f)));
    EXPECT_FALSE(std::isnan(easeCircleInOut(1.1f)));
}

TEST(Easing, CubicBezierTimingIsTheBernsteinPolynomial) {
    struct Case {
        float t, p0, p1, p2, p3;
    };
    // The cases include control values outside 0 to 1 and a curve that runs from 2 to 7, so
    // neither the range nor the ends may be assumed.
    for (const Case& c : {Case{0.5f, 0, 0, 1, 1}, Case{0.25f, 0, 0.42f, 0.58f, 1},
                          Case{0.8f, 0, 1.5f, -0.5f, 1}, Case{0.1f, 2, 3, 5, 7}}) {
        float u = 1 - c.t;
        float expected = u * u * u * c.p0 + 3 * c.t * u * u * c.p1 + 3 * c.t * c.t * u * c.p2 +
                         c.t * c.t * c.t * c.p3;
        EXPECT_NEAR(cubicBezierTiming(c.t, c.p0, c.p1, c.p2, c.p3), expected, 1e-6f);
    }
    // At the middle the weights are 1/8, 3/8, 3/8 and 1/8, so controls 0, 0, 1, 1 give 3/8 + 1/8 =
    // 0.5.
    EXPECT_FLOAT_EQ(cubicBezierTiming(0.5f, 0, 0, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(cubicBezierTiming(0, 0, 0.3f, 0.9f, 1), 0);
    EXPECT_FLOAT_EQ(cubicBezierTiming(1, 0, 0.3f, 0.9f, 1), 1);
}

class EaseActionTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        node_ = Node::create();
    }
    void TearDown() override {
        // The actions of a test stay in the pool until here, so raw pointers to them can be kept
        // in tables for the length of the test.
        AutoreleasePool::getInstance().clear();
        DirectorTest::TearDown();
    }

    // Moving from x = 0, the node's x is the eased progress.
    static MoveBy* unitMove() { return MoveBy::create(1, Point(1, 0)); }

    Node* node_ = nullptr;
};

TEST_F(EaseActionTest, BackOutMoveOvershootsItsTargetThenEndsExactlyOnIt) {
    // Coordinates for which start + (end - start) is not exactly end in floats.
    const Point start(3.3f, 10.3f);
    const Point end(-7.9f, 0.7f);
    node_->setPosition(start);
    auto* ease = EaseBackOut::create(MoveTo::create(1, end));
    ease->startWithTarget(node_);
    Point furthest = start;
    while (!ease->isDone()) {
        ease->step(1.0f / 60);
        // Both coordinates fall during this move, so the smallest value seen is the furthest point
        // reached.
        furthest.x = std::min(furthest.x, node_->getPositionX());
        furthest.y = std::min(furthest.y, node_->getPositionY());
    }
    ease->stop();
    // The back curve is already at 1.0802 at 0.7. Over distances of 11.2 and 9.6 that is about 0.9
    // and 0.77 past the end, so a margin of 0.5 tells a real overshoot from rounding.
    EXPECT_LT(furthest.x, end.x - 0.5f);
    EXPECT_LT(furthest.y, end.y - 0.5f);
    // Exact equality requires the last update to set the given end point, because adding the full
    // difference to the start would miss it by a rounding error.
    EXPECT_EQ(node_->getPosition(), end);
}

TEST_F(EaseActionTest, EachEaseActionMapsTimeThroughItsCurve) {
    struct Case {
        const char* name;
        ActionInterval* ease;
        Curve curve;
    };
    const Case cases[] = {
        {"SineIn", EaseSineIn::create(unitMove()), easeSineIn},
        {"SineOut", EaseSineOut::create(unitMove()), easeSineOut},
        {"SineInOut", EaseSineInOut::create(unitMove()), easeSineInOut},
        {"QuadIn", EaseQuadIn::create(unitMove()), easeQuadIn},
        {"QuadOut", EaseQuadOut::create(unitMove()), easeQuadOut},
        {"QuadInOut", EaseQuadInOut::create(unitMove()), easeQuadInOut},
        {"CubicIn", EaseCubicIn::create(unitMove()), easeCubicIn},
        {"CubicOut", EaseCubicOut::create(unitMove()), easeCubicOut},
        {"CubicInOut", EaseCubicInOut::create(unitMove()), easeCubicInOut},
        {"QuartIn", EaseQuartIn::create(unitMove()), easeQuartIn},
        {"QuartOut", EaseQuartOut::create(unitMove()), easeQuartOut},
        {"QuartInOut", EaseQuartInOut::create(unitMove()), easeQuartInOut},
        {"QuintIn", EaseQuintIn::create(unitMove()), easeQuintIn},
        {"QuintOut", EaseQuintOut::create(unitMove()), easeQuintOut},
        {"QuintInOut", EaseQuintInOut::create(unitMove()), easeQuintInOut},
        {"ExponentialIn", EaseExponentialIn::create(unitMove()), easeExponentialIn},
        {"ExponentialOut", EaseExponentialOut::create(unitMove()), easeExponentialOut},
        {"ExponentialInOut", EaseExponentialInOut::create(unitMove()), easeExponentialInOut},
        {"CircleIn", EaseCircleIn::create(unitMove()), easeCircleIn},
        {"CircleOut", EaseCircleOut::create(unitMove()), easeCircleOut},
        {"CircleInOut", EaseCircleInOut::create(unitMove()), easeCircleInOut},
        {"ElasticIn", EaseElasticIn::create(unitMove()), elasticIn},
        {"ElasticOut", EaseElasticOut::create(unitMove()), elasticOut},
        {"ElasticInOut", EaseElasticInOut::create(unitMove()), elasticInOut},
        {"BackIn", EaseBackIn::create(unitMove()), easeBackIn},
        {"BackOut", EaseBackOut::create(unitMove()), easeBackOut},
        {"BackInOut", EaseBackInOut::create(unitMove()), easeBackInOut},
        {"BounceIn", EaseBounceIn::create(unitMove()), easeBounceIn},
        {"BounceOut", EaseBounceOut::create(unitMove()), easeBounceOut},
        {"BounceInOut", EaseBounceInOut::create(unitMove()), easeBounceInOut},
    };
    for (const Case& c : cases) {
        node_->setPosition(0, 0);
        c.ease->startWithTarget(node_);
        EXPECT_FLOAT_EQ(c.ease->getDuration(), 1) << c.name;
        for (float t : {0.2f, 0.45f, 0.8f}) {
            // The position is reset before each start because the move takes its starting point
            // from the node at that moment. Without the reset, the x left by the previous sample
            // would be added to the next.
            node_->setPosition(0, 0);
            c.ease->startWithTarget(node_);
            c.ease->update(t);
            EXPECT_NEAR(node_->getPositionX(), c.curve(t), 1e-5f) << c.name << " at " << t;
        }
        c.ease->update(1);
        // The last start was made at x = 0, so full progress must land on exactly 1, whatever the
        // curve did before.
        EXPECT_EQ(node_->getPositionX(), 1) << c.name;
        c.ease->stop();
    }
}

TEST_F(EaseActionTest, ElasticActionUsesItsPeriod) {
    auto* ease = EaseElasticOut::create(unitMove(), 0.5f);
    EXPECT_FLOAT_EQ(ease->getPeriod(), 0.5f);
    ease->startWithTarget(node_);
    ease->update(0.3f);
    EXPECT_NEAR(node_->getPositionX(), easeElasticOut(0.3f, 0.5f), 1e-5f);
    // The action applies the same fallback as the function and reports the default instead of the
    // -2 it was given.
    EXPECT_FLOAT_EQ(EaseElasticIn::create(unitMove(), -2)->getPeriod(), kDefaultElasticPeriod);
    EXPECT_FLOAT_EQ(ease->clone()->getPeriod(), 0.5f);
}

TEST_F(EaseActionTest, EaseBezierFollowsTheCubicBezierTiming) {
    // Controls above 1 and below 0 make the curve leave the usual range, and the action must pass
    // such values on without clamping them.
    auto* ease = EaseBezier::create(unitMove(), 0, 1.4f, -0.3f, 1);
    for (float t : {0.1f, 0.5f, 0.9f}) {
        node_->setPosition(0, 0);
        ease->startWithTarget(node_);
        ease->update(t);
        EXPECT_NEAR(node_->getPositionX(), cubicBezierTiming(t, 0, 1.4f, -0.3f, 1), 1e-5f);
    }
}

TEST_F(EaseActionTest, ReverseMirrorsTheCurveOverTheReversedAction) {
    struct Case {
        const char* name;
        ActionInterval* ease;
        Curve mirrored;
    };
    // The cases cover in turning into out, out turning into in, and an in-out curve that is its
    // own mirror.
    const Case cases[] = {
        {"QuadIn", EaseQuadIn::create(unitMove()), easeQuadOut},
        {"BackOut", EaseBackOut::create(unitMove()), easeBackIn},
        {"BounceInOut", EaseBounceInOut::create(unitMove()), easeBounceInOut},
        {"ElasticIn", EaseElasticIn::create(unitMove()), elasticOut},
    };
    for (const Case& c : cases) {
        FiniteTimeAction* reversed = c.ease->reverse();
        ASSERT_NE(reversed, nullptr) << c.name;
        node_->setPosition(0, 0);
        reversed->startWithTarget(node_);
        reversed->update(0.3f);
        // The wrapped move is reversed as well and goes to -1, hence the minus sign in front of
        // the mirrored curve.
        EXPECT_NEAR(node_->getPositionX(), -c.mirrored(0.3f), 1e-5f) << c.name;
    }
    auto* bezier = EaseBezier::create(unitMove(), 0, 0.1f, 0.6f, 1)->reverse();
    node_->setPosition(0, 0);
    bezier->startWithTarget(node_);
    bezier->update(0.3f);
    // A Bezier curve has no named counterpart, so the mirror is written out as 1 - curve(1 - t),
    // which for 0.3 means evaluating the original at 0.7.
    EXPECT_NEAR(node_->getPositionX(), -(1 - cubicBezierTiming(0.7f, 0, 0.1f, 0.6f, 1)), 1e-5f);
}

TEST_F(EaseActionTest, CloneIsAFreshCopyAndANullInnerActionIsRefused) {
    auto* ease = EaseSineInOut::create(MoveBy::create(2, Point(4, 0)));
    ease->startWithTarget(node_);
    ease->step(1);
    // The original is halfway through its 2 seconds, and the copy must take over the duration but
    // not the elapsed time.
    EaseSineInOut* copy = ease->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 2);
    EXPECT_EQ(copy->getElapsed(), 0);
    // The inner action is copied too; if it were shared, running one ease would disturb the
    // progress of the other.
    EXPECT_NE(copy->getInnerAction(), ease->getInnerAction());
    EXPECT_EQ(EaseQuadIn::create(nullptr), nullptr);
    EXPECT_EQ(EaseBezier::create(nullptr, 0, 0, 1, 1), nullptr);
}

}  // namespace
