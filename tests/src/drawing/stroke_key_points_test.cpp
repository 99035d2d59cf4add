/*
 * Checks how strokeKeyPoints thins a dense polyline to the points that shape it: short input comes
 * back unchanged, a nearly straight run shrinks to its ends, and corners survive. The strokes are
 * built from evenly spaced runs, glued end to end so that a shared corner is not entered twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drawing/StrokeKeyPoints.h"

namespace {

using engine::Point;

// Gives steps + 1 points, both ends included. The cast keeps the division from being an integer
// one, which would yield 0 until the last step.
std::vector<Point> run(Point from, Point to, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    return points;
}

std::vector<Point> joined(std::vector<Point> a, const std::vector<Point>& b) {
    // Skips b's first point, which repeats a's last; b must not be empty.
    a.insert(a.end(), b.begin() + 1, b.end());
    return a;
}

TEST(StrokeKeyPoints, ShortStrokesStayAsTheyAre) {
    EXPECT_TRUE(strokeKeyPoints({}).empty());
    const std::vector<Point> two = {Point(1, 2), Point(3, 4)};
    EXPECT_EQ(strokeKeyPoints(two), two);
}

TEST(StrokeKeyPoints, AStraightRunKeepsOnlyItsEnds) {
    // A slight wobble below the turning angle does not count.
    std::vector<Point> points = run(Point(0, 0), Point(100, 0), 20);
    // Points lie 5 apart, so 0.3 tilts the segments on either side by about 3.4 degrees.
    points[7].y = 0.3f;
    points[13].y = -0.3f;
    EXPECT_EQ(strokeKeyPoints(points), (std::vector<Point>{Point(0, 0), Point(100, 0)}));
}

TEST(StrokeKeyPoints, ATurnKeepsItsSharpestCorner) {
    const std::vector<Point> ell =
        joined(run(Point(0, 0), Point(60, 0), 12), run(Point(60, 0), Point(60, 60), 12));
    const std::vector<Point> keys = strokeKeyPoints(ell);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys.front(), Point(0, 0));
    EXPECT_EQ(keys[1], Point(60, 0));
    EXPECT_EQ(keys.back(), Point(60, 60));
}

TEST(StrokeKeyPoints, AClosedStrokeEndsWhereItBegan) {
    std::vector<Point> square = run(Point(0, 0), Point(50, 0), 10);
    square = joined(square, run(Point(50, 0), Point(50, 50), 10));
    square = joined(square, run(Point(50, 50), Point(0, 50), 10));
    square = joined(square, run(Point(0, 50), Point(0, 0), 10));
    const std::vector<Point> keys = strokeKeyPoints(square);
    EXPECT_EQ(keys.front(), keys.back());
    EXPECT_EQ(keys, (std::vector<Point>{Point(0, 0), Point(50, 0), Point(50, 50), Point(0, 50),
                                        Point(0, 0)}));
}

}  // namespace
