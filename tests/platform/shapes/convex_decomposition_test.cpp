/*
 * Checks the splitting of outlines into convex pieces small enough for a physics polygon. Valid
 * outlines run through one parameterised test, which looks at the pieces themselves, compares
 * their total area with that of the outline, and samples a grid of points to find gaps and
 * overlaps. Two plain tests pin the exact corner count after clean-up and at the size limit. The
 * last one feeds outlines that must be refused with a problem code and no pieces.
 */
#include "shapes/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace shapes {
namespace {

constexpr int kMaxVertices = 8;
// Corners closer together than this are expected to merge, such as (2, 2) and (2, 2.001) in the
// RepeatedAndStraightCorners outline.
constexpr float kWeld = 0.005f;

// Corners run counter-clockwise, starting on the positive x axis.
Polygon regular(int corners, float radius) {
    Polygon polygon;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * b2_pi * static_cast<float>(i) / static_cast<float>(corners);
        polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return polygon;
}

// Alternating outer and inner corners: concave everywhere but the tips.
Polygon star(int tips, float outer, float inner) {
    Polygon polygon;
    for (int i = 0; i < 2 * tips; ++i) {
        // Steps of half a tip: five tips give ten corners 36 degrees apart, with even ones on the
        // outer radius and odd ones on the inner.
        const float angle = b2_pi * static_cast<float>(i) / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? outer : inner;
        polygon.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return polygon;
}

// Even-odd rule; points exactly on edges are avoided by the sampling grid.
bool insideOutline(const Polygon& polygon, const b2Vec2& p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const b2Vec2& a = polygon[i];
        const b2Vec2& b = polygon[j];
        // Counts the edges crossed by a ray from p towards positive x. Comparing the two ends with
        // the same strict test skips horizontal edges, which also keeps the divisor from being
        // zero, and counts a corner shared by two edges once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Expects counter-clockwise corners: p must not lie to the right of an edge. A point exactly on an
// edge counts as inside, so on a shared diagonal it would be found in both pieces.
bool insideConvex(const Polygon& piece, const b2Vec2& p) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (b2Cross(piece[(i + 1) % piece.size()] - piece[i], p - piece[i]) < 0)
            return false;
    }
    return true;
}

struct OutlineCase {
    std::string name;
    Polygon outline;
};

// GoogleTest finds this overload through the namespace of OutlineCase and prints the name instead
// of the raw contents.
void PrintTo(const OutlineCase& c, std::ostream* out) {
    *out << c.name;
}

class ConvexDecompositionTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverExactlyTheOutline) {
    const Polygon& outline = GetParam().outline;
    const ConvexPieces result = decomposeIntoConvex(outline, kMaxVertices, kWeld);
    ASSERT_EQ(result.problem, OutlineProblem::None);
    ASSERT_FALSE(result.pieces.empty());

    float total = 0;
    for (const Polygon& piece : result.pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), static_cast<std::size_t>(kMaxVertices));
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const b2Vec2& a = piece[i];
            const b2Vec2& b = piece[(i + 1) % piece.size()];
            const b2Vec2& c = piece[(i + 2) % piece.size()];
            // Zero is allowed, so a straight corner passes while a clockwise turn fails.
            EXPECT_GE(b2Cross(b - a, c - b), 0) << "piece turns clockwise at a corner";
        }
        total += signedArea(piece);
    }
    // Pieces add positive area, but a clockwise outline has a negative one, hence the absolute
    // value. The relative margin also absorbs welding: dropping (2, 2.001) loses a sliver of 0.001
    // from an area of about 4, where 0.004 is allowed.
    EXPECT_NEAR(total, std::fabs(signedArea(outline)), 1e-3f * std::fabs(signedArea(outline)));

    // Off-grid samples so none lands on an edge or a diagonal.
    b2Vec2 low = outline[0];
    b2Vec2 high = outline[0];
    for (const b2Vec2& p : outline) {
        low = b2Min(low, p);
        high = b2Max(high, p);
    }
    for (int i = 0; i < 37; ++i) {
        for (int j = 0; j < 37; ++j) {
            const b2Vec2 p(low.x + (high.x - low.x) * (i + 0.37f) / 37,
                           low.y + (high.y - low.y) * (j + 0.61f) / 37);
            int covering = 0;
            for (const Polygon& piece : result.pieces)
                covering += insideConvex(piece, p) ? 1 : 0;
            // Exactly one piece must cover an inner point: 0 would mean a gap and 2 an overlap,
            // which could cancel out in the area check.
            EXPECT_EQ(covering, insideOutline(outline, p) ? 1 : 0) << p.x << ", " << p.y;
        }
    }
}

// The names become part of the test names, so they must be unique and free of spaces. The ten- and
// twenty-corner outlines are convex already and are split purely because of the limit of eight.
INSTANTIATE_TEST_SUITE_P(
    Outlines, ConvexDecompositionTest,
    ::testing::Values(OutlineCase{"ClockwiseSquare", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}},
                      OutlineCase{"LShape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
                      OutlineCase{"TenCornerConvex", regular(10, 2)},
                      OutlineCase{"TwentyCornerConvex", regular(20, 2)},
                      OutlineCase{"FiveTipStar", star(5, 2, 0.8f)},
                      OutlineCase{"Comb",
                                  {{0, 0},
                                   {5, 0},
                                   {5, 3},
                                   {4, 3},
                                   {4, 1},
                                   {3, 1},
                                   {3, 3},
                                   {2, 3},
                                   {2, 1},
                                   {1, 1},
                                   {1, 3},
                                   {0, 3}}},
                      OutlineCase{"RepeatedAndStraightCorners",
                                  {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 2.001f}, {0, 2}}}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

// Of six corners, the second (0, 0) is a repeat and (1, 0) lies on the straight line to (2, 0),
// which leaves four.
TEST(ConvexDecomposition, DropsRepeatedAndStraightCornersBeforeSplitting) {
    const ConvexPieces result =
        decomposeIntoConvex({{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, kMaxVertices, kWeld);
    ASSERT_EQ(result.pieces.size(), 1u);
    EXPECT_EQ(result.pieces[0].size(), 4u);
}

// Eight corners equal the limit, so the limit itself is still allowed.
TEST(ConvexDecomposition, ConvexOutlineWithinTheLimitStaysWhole) {
    const ConvexPieces result = decomposeIntoConvex(regular(8, 1), kMaxVertices, kWeld);
    ASSERT_EQ(result.pieces.size(), 1u);
    EXPECT_EQ(result.pieces[0].size(), 8u);
}

TEST(ConvexDecomposition, ReportsOutlinesWithoutAUsableInside) {
    // The bow tie's two halves wind in opposite directions and its signed area is 0, yet it must
    // be reported as crossing itself and not as degenerate. In the figure of eight no edges cross:
    // two unit squares merely meet at (1, 1), and that touch is enough to refuse it.
    const struct {
        const char* name;
        Polygon outline;
        OutlineProblem problem;
    } cases[] = {
        {"empty", {}, OutlineProblem::Degenerate},
        {"two corners", {{0, 0}, {1, 1}}, OutlineProblem::Degenerate},
        {"one point repeated", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, OutlineProblem::Degenerate},
        {"on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, OutlineProblem::Degenerate},
        {"there and back", {{0, 0}, {2, 0}, {1, 0}}, OutlineProblem::Degenerate},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, OutlineProblem::SelfIntersecting},
        {"figure of eight",
         {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},
         OutlineProblem::SelfIntersecting},
    };
    for (const auto& c : cases) {
        const ConvexPieces result = decomposeIntoConvex(c.outline, kMaxVertices, kWeld);
        EXPECT_EQ(result.problem, c.problem) << c.name;
        EXPECT_TRUE(result.pieces.empty()) << c.name;
    }
}

}  // namespace
}  // namespace shapes
