/*
 * Checks the arithmetic behind pen strokes without a graphics context: where stamps fall along a
 * path, how points become curves, and how colours blend along a stroke. Stamps are caught by a
 * recording callback in place of a real brush. Curve and colour results are compared with values
 * worked out by hand or with a second call given explicit settings. The stamp and colour objects
 * keep state between calls, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/ColorGlide.h"
#include "drawing/PenCurves.h"
#include "drawing/StampTrail.h"

namespace {

using engine::Point;

// One call of the stamp callback: the place of the stamp and the two points that give it its
// direction.
struct Stamp {
    Point at;
    Point from;
    Point to;
};

// Stands in for the code that paints a stamp. Its list is read after the call, so segment has to
// use the caller's object and not a copy.
struct Recorder {
    std::vector<Stamp> stamps;
    void operator()(const Point& at, const Point& from, const Point& to) {
        stamps.push_back({at, from, to});
    }
};

// Keeps only x, which is enough for horizontal strokes and allows exact comparison with whole
// numbers.
std::vector<float> xs(const std::vector<Stamp>& stamps) {
    std::vector<float> out;
    for (const Stamp& s : stamps)
        out.push_back(s.at.x);
    return out;
}

TEST(StampTrail, StampsLieOneStepApartAcrossSegments) {
    StampTrail trail;
    trail.setStep(10);
    trail.restart();
    Recorder first;
    // The stamps at 0, 10 and 20 leave 5 units over, which count towards the next stamp.
    EXPECT_TRUE(trail.segment(Point(0, 0), Point(25, 0), first));
    EXPECT_EQ(xs(first.stamps), (std::vector<float>{0, 10, 20}));
    // The next segment carries on from the stamp at 20, not from its own start.
    Recorder second;
    EXPECT_TRUE(trail.segment(Point(25, 0), Point(45, 0), second));
    EXPECT_EQ(xs(second.stamps), (std::vector<float>{30, 40}));
    // Many short moves still give evenly spaced stamps.
    Recorder shortMoves;
    // Nine moves of 3 units end at 47, 50 and so on up to 71. Each is shorter than the step, so
    // the distance must be counted from the last stamp at 40.
    for (int x = 47; x <= 71; x += 3)
        trail.segment(Point(x - 3, 0), Point(x, 0), shortMoves);
    EXPECT_EQ(xs(shortMoves.stamps), (std::vector<float>{50, 60, 70}));
}

TEST(StampTrail, ASegmentShorterThanTheStepIsCarriedOn) {
    StampTrail trail;
    trail.setStep(10);
    trail.restart();
    Recorder stamps;
    // A zero-length segment right after restart places the first stamp, at 0. The moves to 4 and 9
    // then place none, and the one to 12 passes 10.
    trail.segment(Point(0, 0), Point(0, 0), stamps);
    EXPECT_FALSE(trail.segment(Point(0, 0), Point(4, 0), stamps));
    EXPECT_FALSE(trail.segment(Point(4, 0), Point(9, 0), stamps));
    EXPECT_TRUE(trail.segment(Point(9, 0), Point(12, 0), stamps));
    EXPECT_EQ(xs(stamps.stamps), (std::vector<float>{0, 10}));
}

TEST(StampTrail, ATapStampsOnceUnlessTheStampRotates) {
    StampTrail plain;
    plain.setStep(3);
    plain.restart();
    Recorder tap;
    EXPECT_TRUE(plain.segment(Point(5, 7), Point(5, 7), tap));
    ASSERT_EQ(tap.stamps.size(), 1u);
    EXPECT_EQ(tap.stamps[0].at, Point(5, 7));

    StampTrail rotating;
    rotating.setAutoRotate(true);
    rotating.setFirstStampOwed(true);
    rotating.restart();
    Recorder rotatingTap;
    // A single point gives no direction to turn to. The stamp is therefore held back and stays
    // owed, but its place is remembered as the last stamp.
    rotating.segment(Point(5, 7), Point(5, 7), rotatingTap);
    EXPECT_TRUE(rotatingTap.stamps.empty());
    EXPECT_TRUE(rotating.isFirstStampOwed());
    EXPECT_EQ(rotating.getLastStamp(), Point(5, 7));
}

TEST(StampTrail, ARotatingStrokePutsItsOwedFirstStampFacingTheNextOne) {
    StampTrail trail;
    trail.setStep(10);
    trail.setAutoRotate(true);
    trail.setFirstStampOwed(true);
    trail.restart();
    Recorder stamps;
    // Twenty units at a step of 10 give stamps at y 0, 10 and 20. The first can only be placed
    // once the second is known, which is why it faces (0, 10).
    trail.segment(Point(0, 0), Point(0, 20), stamps);
    ASSERT_EQ(stamps.stamps.size(), 3u);
    EXPECT_EQ(stamps.stamps[0].at, Point(0, 0));
    EXPECT_EQ(stamps.stamps[0].to, Point(0, 10));
    EXPECT_EQ(stamps.stamps[1].at, Point(0, 10));
    EXPECT_EQ(stamps.stamps[1].from, Point(0, 0));
    EXPECT_EQ(stamps.stamps[2].from, Point(0, 10));
    EXPECT_FALSE(trail.isFirstStampOwed());
}

TEST(StampTrail, StepsBelowOneCountAsOne) {
    StampTrail trail;
    // A step of 0 or less would never move forward along a segment, so it is raised to 1.
    trail.setStep(0);
    EXPECT_EQ(trail.getStep(), 1);
    trail.setStep(-4);
    EXPECT_EQ(trail.getStep(), 1);
}

// Controls come from float arithmetic, so a small difference is allowed. Callers with several
// cases add a trace, because failures are reported at these lines.
void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(PenCurves, CornersChooseTheirOwnSmoothing) {
    struct Case {
        const char* name;
        Point a, b, c;
        float smoothing;  // what a smoothing of 0 comes to
    };
    const Case cases[] = {
        {"straight on", Point(0, 0), Point(10, 0), Point(20, 0), 1.0f / 3},
        {"right angle", Point(0, 0), Point(10, 0), Point(10, 10), (90.0f - 15) / 90 / 3},
        {"spike stays sharp", Point(0, 0), Point(100, 0), Point(0, 10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A smoothing of 0 asks for one chosen from the corner's angle. It must match the same
        // call with the expected value given: a right angle comes to 75 / 90 / 3, about 0.278, and
        // a straight run to 1 / 3.
        const pencurves::Controls chosen = pencurves::controlsAt(c.a, c.b, c.c, 0);
        const pencurves::Controls given = pencurves::controlsAt(c.a, c.b, c.c, c.smoothing);
        expectNear(chosen.incoming, given.incoming);
        expectNear(chosen.outgoing, given.outgoing);
    }
}

TEST(PenCurves, ControlsLieAlongTheNeighboursChordByDistance) {
    // d1 = 10, d2 = 30: a quarter of the smoothing goes before the point.
    const pencurves::Controls controls =
        pencurves::controlsAt(Point(0, 0), Point(10, 0), Point(40, 0), 0.4f);
    // The distances 10 and 30 split 0.4 into 0.1 and 0.3. The controls therefore lie at x 10 - 4 =
    // 6 and x 10 + 12 = 22, the nearer neighbour getting the shorter arm.
    expectNear(controls.incoming, Point(10, 0) + Point(-40, 0) * 0.1f);
    expectNear(controls.outgoing, Point(10, 0) - Point(-40, 0) * 0.3f);
    // Three equal points put both controls on the point.
    const pencurves::Controls same =
        pencurves::controlsAt(Point(3, 4), Point(3, 4), Point(3, 4), 0);
    // Both distances are 0 here, so there is no ratio to split by, and the result must still be
    // the exact point.
    EXPECT_EQ(same.incoming, Point(3, 4));
    EXPECT_EQ(same.outgoing, Point(3, 4));
}

TEST(PenCurves, SmoothLinesAreCutIntoPiecesByTheirPoints) {
    using Kind = pencurves::Piece::Kind;
    // No points give no pieces and two points a plain line, as there is no corner to smooth.
    EXPECT_TRUE(pencurves::smoothLine({}, 0).empty());

    const auto two = pencurves::smoothLine({Point(1, 1), Point(9, 3)}, 0);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].kind, Kind::Line);
    EXPECT_EQ(two[0].to, Point(9, 3));

    // Four open points give three pieces. The end points have a single neighbour and so no control
    // of their own, which leaves one control for each outer piece and two for the middle one.
    const std::vector<Point> open = {Point(0, 0), Point(20, 0), Point(40, 20), Point(60, 20)};
    const auto pieces = pencurves::smoothLine(open, 0);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].kind, Kind::Quadratic);
    EXPECT_EQ(pieces[1].kind, Kind::Cubic);
    EXPECT_EQ(pieces[2].kind, Kind::Quadratic);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].from, open[i]);
        EXPECT_EQ(pieces[i].to, open[i + 1]);
    }
    // The curve is smooth at the joins: each control pair lies on one line through the point.
    const Point in = pieces[0].c1 - open[1];
    const Point out = pieces[1].c1 - open[1];
    // The cross product of the two arms is 0 when they lie on one line. Its tolerance is wider
    // because it multiplies two rounded lengths.
    EXPECT_NEAR(in.x * out.y - in.y * out.x, 0, 1e-2f);
}

TEST(PenCurves, AClosedLineEndsOnTheControlOfItsFirstPoint) {
    const std::vector<Point> square = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10),
                                       Point(0, 0)};
    // Equal first and last points close the line. Every point then has two neighbours, so all four
    // pieces are cubic.
    const auto pieces = pencurves::smoothLine(square, 0.3f);
    ASSERT_EQ(pieces.size(), 4u);
    for (const auto& piece : pieces)
        EXPECT_EQ(piece.kind, pencurves::Piece::Kind::Cubic);
    // The first point's neighbours are the last distinct point and the second point.
    const pencurves::Controls first =
        pencurves::controlsAt(Point(0, 10), Point(0, 0), Point(10, 0), 0.3f);
    expectNear(pieces.front().c1, first.outgoing);
    expectNear(pieces.back().c2, first.incoming);
    EXPECT_EQ(pieces.back().to, Point(0, 0));
}

TEST(PenCurves, CubicsAreSampledByTheLengthOfTheirControlPolygon) {
    // A control polygon 3 units long needs no samples, and one of 30 units gets 7.
    EXPECT_EQ(pencurves::cubicSamples(Point(0, 0), Point(1, 0), Point(2, 0), Point(3, 0)), 0);
    EXPECT_EQ(pencurves::cubicSamples(Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)), 7);
    // At one half the weights are 1, 3, 3 and 1 eighths: x is (30 + 10) / 8 = 5 and y is (30 + 30)
    // / 8 = 7.5.
    expectNear(pencurves::cubicPoint(Point(0, 0), Point(0, 10), Point(10, 10), Point(10, 0), 0.5f),
               Point(5, 7.5f));
    const pencurves::Cubic raised =
        pencurves::raiseQuadratic(Point(0, 0), Point(6, 6), Point(12, 0));
    // Each cubic control lies two thirds of the way from its end to the quadratic control: 6 * 2 /
    // 3 = 4 from the left, 12 - 4 = 8 from the right.
    expectNear(raised.c1, Point(4, 4));
    expectNear(raised.c2, Point(8, 4));
}

const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kBlue{0, 0, 255};

TEST(ColorGlide, GlidesThroughBlendsFromOneColourToTheNext) {
    const ColorGlide::Palette palette = {kRed, kBlue};
    ColorGlide glide;
    glide.setSteps(3);
    std::vector<engine::Color3B> seen;
    for (int i = 0; i < 5; ++i) {
        glide.advance(palette);
        seen.push_back(glide.color(palette));
    }
    // With three steps each advance moves a third of the way: 255 * 2 / 3 = 170 red and 85 blue.
    // Blue comes twice, as the end of one glide and the start of the next, which wraps round to
    // red.
    const std::vector<engine::Color3B> expected = {
        {170, 0, 85}, {85, 0, 170}, kBlue, kBlue, {85, 0, 170}};
    EXPECT_EQ(seen, expected);
}

TEST(ColorGlide, MovingCarriesWholeCyclesAndStaysInThePalette) {
    const ColorGlide::Palette palette = {kRed, kBlue, {0, 255, 0}};
    struct Case {
        int index, step;
        int expectedIndex, expectedStep;
    };
    // With 3 steps, 7 is two cycles and 1 over. From index 1, a step of 6 carries two cycles to
    // index 3, which wraps to 0. A step of -4 goes one cycle back to -1, which wraps to 2, and its
    // remainder -1 is raised by 3 to 2.
    const Case cases[] = {
        {0, 2, 0, 2},   // within the colour
        {0, 7, 2, 1},   // two whole cycles on
        {1, 6, 0, 3},   // a remainder of 0 is raised by the steps
        {0, -4, 2, 2},  // backwards, wrapping below the first colour
        {5, 1, 2, 1},   // an index past the palette wraps
        {-1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << ", " << c.step);
        ColorGlide glide;
        glide.setSteps(3);
        glide.moveTo(palette, c.index, c.step);
        EXPECT_EQ(glide.getIndex(), c.expectedIndex);
        EXPECT_EQ(glide.getStep(), c.expectedStep);
    }
}

TEST(ColorGlide, ChannelsStayWithinAByteAndAGlideNeedsAPalette) {
    const ColorGlide::Palette palette = {kRed, kBlue};
    ColorGlide glide;
    glide.setSteps(3);
    // Two steps back gives 255 + 170 red and -170 blue, which must be held to 255 and 0, not
    // wrapped round as bytes.
    glide.moveTo(palette, 0, -2);  // a step before the colour extrapolates away from blue
    EXPECT_EQ(glide.color(palette), kRed);

    ColorGlide idle;
    idle.setSteps(0);
    EXPECT_EQ(idle.getSteps(), 1);
    // An empty palette has no colour to move to and no size to wrap by, so index and step stay 0.
    idle.advance({});
    idle.moveTo({}, 3, 9);
    EXPECT_EQ(idle.getIndex(), 0);
    EXPECT_EQ(idle.getStep(), 0);
}

}  // namespace
