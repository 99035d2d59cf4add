/*
 * Checks rectangle and affine transform arithmetic with small hand-worked values. Whole-number
 * results are compared exactly, while results that involve rotation get a tolerance, since sine
 * and cosine are rounded.
 */
#include <gtest/gtest.h>

#include "engine/Geometry.h"

namespace {

using engine::AffineTransform;
using engine::Point;
using engine::Rect;

TEST(RectTest, ContainsCountsEdgesAsInside) {
    // Spans x from 10 to 40 and y from 20 to 60.
    Rect r(10, 20, 30, 40);
    struct Case {
        Point p;
        bool inside;
    } cases[] = {{{10, 20}, true},    {{40, 60}, true},     {{25, 40}, true}, {{40, 20}, true},
                 {{9.9f, 30}, false}, {{25, 60.1f}, false}, {{41, 61}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(RectTest, IntersectionAndUnion) {
    Rect a(0, 0, 10, 10);
    Rect b(5, 5, 10, 10);
    EXPECT_EQ(a.intersection(b), Rect(5, 5, 5, 5));
    EXPECT_EQ(a.unionWithRect(b), Rect(0, 0, 15, 15));
    // Touching edges intersect in a line; apart rectangles do not intersect at all.
    EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));
    // The shared edge at x = 10 gives a rectangle of zero width that keeps its height of 5.
    EXPECT_EQ(a.intersection(Rect(10, 0, 5, 5)), Rect(10, 0, 0, 5));
    EXPECT_FALSE(a.intersectsRect(Rect(11, 0, 5, 5)));
    // With no overlap the result is the default Rect.
    EXPECT_EQ(a.intersection(Rect(11, 0, 5, 5)), Rect());
}

TEST(AffineTransformTest, RotationIsClockwiseInDegrees) {
    // With y pointing up, a clockwise quarter turn takes (1, 0) to (0, -1).
    Point p = AffineTransform::rotationDegrees(90).apply(Point(1, 0));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
}

TEST(AffineTransformTest, ComposedTransformRoundTripsThroughItsInverse) {
    AffineTransform t = AffineTransform::scaling(2, 3)
                            .then(AffineTransform::rotationDegrees(33))
                            .then(AffineTransform::translation(100, -50));
    Point p(7, -4);
    Point back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
    // then() applies the left transform first.
    Point q =
        AffineTransform::translation(1, 0).then(AffineTransform::scaling(10, 10)).apply(Point());
    // The origin moves to (1, 0) and is then scaled to (10, 0); the opposite order would give (1,
    // 0).
    EXPECT_EQ(q, Point(10, 0));
}

TEST(AffineTransformTest, RectIsTheBoundsOfTheTransformedCorners) {
    // The turn maps (x, y) to (y, -x), so the corners span x from 0 to 20 and y from -10 to 0, and
    // width and height swap.
    Rect r = AffineTransform::rotationDegrees(90).apply(Rect(0, 0, 10, 20));
    EXPECT_NEAR(r.getMinX(), 0, 1e-5);
    EXPECT_NEAR(r.getMinY(), -10, 1e-5);
    EXPECT_NEAR(r.size.width, 20, 1e-5);
    EXPECT_NEAR(r.size.height, 10, 1e-5);
}

}  // namespace
