/*
 * Compares the angle helpers, called directly and without a fixture, with expected values for
 * directions all around a point, for vertical lines and for angles on either side of 0 degrees.
 */
#include <gtest/gtest.h>

#include "toolkit/ZyUtils.h"

namespace {

constexpr float kPi = 3.1415927f;

TEST(Angles, TheNormalDirectionRunsCounterClockwiseFromPlusX) {
    struct Case {
        engine::Point p1;
        float radians;
    };
    const engine::Point origin(0, 0);
    for (const Case& c : {
             // The angle runs from 0 up to 2 pi, so {0, -1} gives 3 pi / 2 and not -pi / 2. Two
             // equal points have no direction and give pi.
             Case{{1, 0}, 0},
             Case{{1, 1}, kPi / 4},
             Case{{0, 1}, kPi / 2},
             Case{{-1, 1}, 3 * kPi / 4},
             Case{{-1, 0}, kPi},
             Case{{-1, -1}, 5 * kPi / 4},
             Case{{0, -1}, 3 * kPi / 2},
             Case{{1, -1}, 7 * kPi / 4},
             Case{{0, 0}, kPi},
         }) {
        EXPECT_NEAR(ZyUtils::twoPointRadianNormal(c.p1, origin), c.radians, 1e-5f)
            << "(" << c.p1.x << ", " << c.p1.y << ")";
    }
}

TEST(Angles, ThePlainAngleIsTheArcTangentOrAQuarterTurnOnTheYAxis) {
    EXPECT_NEAR(ZyUtils::twoPointRadian({3, 4}, {1, 2}), kPi / 4, 1e-6f);
    // Both differences are negative here, and -1 / -1 = 1 gives the same pi / 4 as 2 / 2 above:
    // the plain angle does not tell opposite directions apart.
    EXPECT_NEAR(ZyUtils::twoPointRadian({1, 0}, {2, 1}), kPi / 4, 1e-6f);
    EXPECT_FLOAT_EQ(ZyUtils::twoPointRadian({5, -2}, {5, 7}), 1.5707964f);
    EXPECT_FLOAT_EQ(ZyUtils::twoPointRadian({9, 3}, {2, 3}), 0.0f);
}

TEST(Angles, SubDegreeIsTheUnsignedDifferenceUpTo180) {
    struct Case {
        float a, b, difference;
    };
    // A difference over 180 is taken the other way round: 350 - 10 = 340 becomes 360 - 340 = 20.
    for (const Case& c : {Case{10, 350, 20}, Case{350, 10, 20}, Case{90, 30, 60}, Case{30, 90, 60},
                          Case{0, 180, 180}, Case{-170, 170, 20}}) {
        EXPECT_FLOAT_EQ(ZyUtils::subDegree(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(Angles, DegreesAndRadiansConvert) {
    EXPECT_NEAR(ZyUtils::radianToDegree(kPi), 180.0f, 1e-4f);
    EXPECT_NEAR(ZyUtils::degreeToRadian(90), kPi / 2, 1e-6f);
}

}  // namespace
