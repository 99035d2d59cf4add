/*
 * Checks the easing curves between animation keys: Bezier, stepped and linear, each mapping a time
 * fraction from 0 to 1 to a progress value.
 */
#include <gtest/gtest.h>

#include "skeletal/Curve.h"

namespace {

using skeletal::Curve;

// Two handles of a cubic running from (0, 0) to (1, 1), then the expected progress at a quarter,
// half and three quarters of the time.
struct EaseCase {
    float cx1, cy1, cx2, cy2;
    float at25, at50, at75;
};

// Exact values of the cubic, solved for x and then evaluated for y.
TEST(CurveTest, BezierMatchesTheExactCubic) {
    // The first pair is symmetric, so its outer values add up to 1. The last gives x and y the
    // same polynomial and is therefore a straight line.
    const EaseCase cases[] = {
        {0.25f, 0, 0.75f, 1, 0.182356f, 0.5f, 0.817644f},
        {0.5f, 0, 1, 1, 0.075402f, 0.278066f, 0.586424f},
        {0, 0, 1, 1, 0.25f, 0.5f, 0.75f},
    };
    for (const EaseCase& c : cases) {
        const Curve curve = Curve::bezier(c.cx1, c.cy1, c.cx2, c.cy2);
        SCOPED_TRACE(testing::Message()
                     << c.cx1 << ", " << c.cy1 << ", " << c.cx2 << ", " << c.cy2);
        EXPECT_NEAR(curve.apply(0.25f), c.at25, 1e-5);
        EXPECT_NEAR(curve.apply(0.5f), c.at50, 1e-5);
        EXPECT_NEAR(curve.apply(0.75f), c.at75, 1e-5);
    }
}

TEST(CurveTest, HandlesOutsideTheUnitSquare) {
    // y handles beyond 1 overshoot; x handles are clamped so time never runs backwards.
    const Curve overshoot = Curve::bezier(0.5f, 2, 0.5f, 2);
    // At the middle the exact value is 1.625, while both ends stay pinned to 0 and 1.
    EXPECT_GT(overshoot.apply(0.5f), 1.0f);
    const Curve clamped = Curve::bezier(-3, 0, 4, 1);
    const Curve reference = Curve::bezier(0, 0, 1, 1);
    EXPECT_NEAR(clamped.apply(0.3f), reference.apply(0.3f), 1e-6);
    EXPECT_FLOAT_EQ(overshoot.apply(0), 0);
    EXPECT_FLOAT_EQ(overshoot.apply(1), 1);
}

TEST(CurveTest, SteppedHoldsAndLinearFollows) {
    EXPECT_EQ(Curve::stepped().apply(0.99f), 0);
    EXPECT_FLOAT_EQ(Curve::linear().apply(0.3f), 0.3f);
}

}  // namespace
