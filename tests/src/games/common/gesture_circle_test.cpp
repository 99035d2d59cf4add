/*
 * Drives a GestureCircle with simulated fingers and checks when it reports a completed clockwise
 * loop. The fixture puts one recogniser on a running scene and sends its callbacks to an owner
 * that records them as strings, so the tests compare both the number and the order of events.
 * Helpers turn ring angles into points and points into a touch-down, moves and a lift.
 * Parameterised suites vary the landing place, start, shape and direction of the stroke; the rest
 * cover repeated strokes, cancels, removal from inside a callback, bad arguments and touches
 * played from a script.
 */
#include "games/common/GestureCircle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "ScriptRunner.h"
#include "Touches.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using engine::Point;
using testsupport::touchCancel;
using testsupport::touchDown;
using testsupport::touchMove;
using testsupport::touchUp;

namespace {

const Point kCentre(600, 400);

// A point `degrees` counter-clockwise from the right of the ring's centre.
Point around(float degrees, float radius = GestureCircle::kRadius) {
    const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
    return Point(kCentre.x + radius * std::cos(radians), kCentre.y + radius * std::sin(radians));
}

// Checkpoint centres: `count` of them from the one at `from` degrees, `step` apart
// (negative: clockwise). Each centre lies in its own hit area only.
std::vector<Point> checkpoints(float from, int count, float step = -45.0f) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back(around(from + step * static_cast<float>(i)));
    return points;
}

// A finger drawn along the ring from `from` degrees through `sweep` degrees
// (negative: clockwise), a point every 5 degrees.
std::vector<Point> arc(float from, float sweep) {
    // Sweep must be at least 5 degrees either way, or steps is 0 and the division below has no
    // meaning. A sweep of -360 gives 72 steps and so 73 points, the last back on the first.
    std::vector<Point> points;
    const int steps = static_cast<int>(std::abs(sweep) / 5.0f);
    for (int i = 0; i <= steps; ++i)
        points.push_back(around(from + sweep * static_cast<float>(i) / static_cast<float>(steps)));
    return points;
}

// Keeps every point of both lists, so a shared end appears twice and costs one more move event.
std::vector<Point> joined(std::vector<Point> first, const std::vector<Point>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Down at the first point, a move to every point (the first included: a finger
// wobbles where it lands), up at the last.
void stroke(const std::vector<Point>& points, int id = 1) {
    // The landing alone marks no checkpoint, so without a move at the first point the stroke would
    // lack its start. The moves number exactly points.size(), which the event counts below rely
    // on.
    touchDown(id, points.front());
    for (const Point& point : points)
        touchMove(id, point);
    touchUp(id, points.back());
}

int visitedCount(const GestureCircle& circle) {
    int n = 0;
    // The checkpoints form a closed ring with no null at the end. The test sits at the bottom of
    // the loop because the walk starts on the very node that stops it.
    const GestureCircle::CirclePoint* point = &circle.getHead();
    do {
        n += point->visited ? 1 : 0;
        point = point->next;
    } while (point != &circle.getHead());
    return n;
}

// Names the callback from which the owner removes the recogniser; None leaves it on the scene.
enum class Removal { None, InCompletion, InTouchEnded, InMoving };

// What the toy's scene does with the recogniser's callbacks: it writes them down
// and, when asked, takes the recogniser off the scene from inside one of them.
class CircleOwner : public engine::Ref {
  public:
    void onDone() {
        // The event is written down before the removal, so the record is complete whatever the
        // removal sets off.
        events.push_back("done");
        if (removal == Removal::InCompletion && circle)
            circle->removeFromParent();
    }
    void onTouchEnded(engine::Node* node) {
        // Comparing with circle proves that the callback hands over the recogniser itself; another
        // node shows up as a differently worded event and fails the comparisons.
        events.push_back(node == circle ? "ended" : "ended by a stranger");
        if (removal == Removal::InTouchEnded)
            node->removeFromParent();
    }
    void onMoving(engine::Node* node) {
        events.push_back(node == circle ? "moving" : "moving by a stranger");
        if (removal == Removal::InMoving)
            node->removeFromParent();
    }

    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // A plain pointer that holds no reference, so the owner does not keep the recogniser alive in
    // the removal tests.
    GestureCircle* circle = nullptr;
    Removal removal = Removal::None;
    std::vector<std::string> events;
};

// Any other class with a handler of the right shape.
class Stranger : public engine::Ref {
  public:
    void onNode(engine::Node*) {}
};

// A handler below the recogniser that takes every touch it is offered.
class Catcher : public engine::Layer {
  public:
    // Returning true claims the touch. A count of 0 therefore means that the recogniser took the
    // touch first, and 1 that it let it pass.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// Tells when the node it hangs on has let go of its children.
class Tracer : public engine::Node {
  public:
    ~Tracer() override {
        if (gone)
            *gone = true;
    }
    // Points at a flag owned by the test, which must outlive the tracer since the destructor
    // writes through it.
    bool* gone = nullptr;
};

// Error lines logged while it lives.
class LogLines {
  public:
    LogLines() {
        // The sink captures this, which is why the class cannot be copied and why the destructor
        // must replace the sink before the object goes.
        engine::setLogSink(
            [this](engine::LogLevel level, const std::string&, const std::string& message) {
                if (level == engine::LogLevel::Error)
                    lines.push_back(message);
            });
    }
    ~LogLines() { engine::setLogSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    std::vector<std::string> lines;
};

// A running scene with one recogniser around kCentre, every callback going to
// the owner, and the scene its only holder.
class GestureCircleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        time.frames(1);
        circle = GestureCircle::createWithPoint(kCentre, &owner, &CircleOwner::onDone);
        // A fatal failure in SetUp makes the test body be skipped, so the tests can use circle
        // without checking it.
        ASSERT_NE(circle, nullptr);
        circle->setTouchEndedCallback(&CircleOwner::onTouchEnded);
        circle->setMovingCallback(&CircleOwner::onMoving);
        owner.circle = circle;
        scene->addChild(circle);
        time.frames(1);
    }
    // Runs before the fixture's members are destroyed, so the director is reset while the owner
    // and the sandbox still exist.
    void TearDown() override { engine::Director::getInstance().reset(); }

    // Declared first, so it is built before the other members and destroyed after them.
    testsupport::GameSandbox sandbox;
    testsupport::GameTime time;
    CircleOwner owner;
    engine::Scene* scene = nullptr;
    GestureCircle* circle = nullptr;
};

// --- which touches are claimed ---

struct ClaimCase {
    const char* name;
    Point at;
    bool claimed;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureCircleClaimTest : public GestureCircleTest,
                               public ::testing::WithParamInterface<ClaimCase> {};

// The stroke lands at the tested point and then goes round the whole ring. An unclaimed touch must
// stay silent even when its later moves cross the checkpoints, since the claim is settled at the
// landing.
TEST_P(GestureCircleClaimTest, OnlyTouchesLandingInAHitAreaAreClaimedAndFollowed) {
    auto* catcher = engine::createAutoreleased<Catcher>();
    catcher->setTouchMode(engine::TouchMode::OneByOne);
    catcher->setTouchEnabled(true);
    scene->addChild(catcher);

    // Lands at the point, then draws a whole clockwise loop.
    stroke(joined({GetParam().at}, arc(0, -360)));

    if (GetParam().claimed) {
        EXPECT_EQ(catcher->began, 0);
        // One move for the landing point plus 73 for the arc, 74 in all.
        EXPECT_EQ(owner.count("moving"), 1 + static_cast<int>(arc(0, -360).size()));
        EXPECT_EQ(owner.count("ended"), 1);
    } else {
        EXPECT_EQ(catcher->began, 1);
        EXPECT_EQ(owner.events, std::vector<std::string>{});
    }
}

// The two cases at 69 and 71 to the right of the head pin the edge of its hit area between those
// distances. At 22.5 degrees the finger is midway between two checkpoints and is still claimed, so
// their areas leave no gap there.
INSTANTIATE_TEST_SUITE_P(
    Landings, GestureCircleClaimTest,
    ::testing::Values(ClaimCase{"the ring's centre", kCentre, false},
                      ClaimCase{"far away", Point(1200, 100), false},
                      ClaimCase{"just beyond the head's area", around(0) + Point(71, 0), false},
                      ClaimCase{"just inside the head's area", around(0) + Point(69, 0), true},
                      ClaimCase{"on a checkpoint", around(90), true},
                      ClaimCase{"between two checkpoints", around(22.5f), true}));

// --- strokes from every checkpoint ---

class GestureCircleStartTest : public GestureCircleTest,
                               public ::testing::WithParamInterface<float> {};

TEST_P(GestureCircleStartTest, AClockwiseLoopCompletesWhenTheFingerLifts) {
    const float start = GetParam();
    // From 90 degrees this visits 90, 45, 0 and on down to -225, which is 135: eight different
    // checkpoints, without returning to the first.
    const std::vector<Point> loop = checkpoints(start, 8);
    touchDown(1, loop.front());
    for (const Point& point : loop)
        touchMove(1, point);
    // All eight are marked by now, yet the completion has to wait for the lift.
    EXPECT_TRUE(circle->circleDone());
    EXPECT_EQ(owner.count("done"), 0);
    touchUp(1, loop.back());
    // With a single "ended" in the list and "done" at its back, the touch-ended callback must come
    // before the completion.
    EXPECT_EQ(owner.events.back(), "done");
    EXPECT_EQ(owner.count("ended"), 1);
    EXPECT_EQ(owner.count("done"), 1);
    EXPECT_EQ(owner.count("moving"), 8);

    // A second loop on the same recogniser, this time with dense points, shows that the marks of
    // the first do not get in the way.
    stroke(arc(start, -360));
    EXPECT_EQ(owner.count("done"), 2);
}

TEST_P(GestureCircleStartTest, AnAnticlockwiseLoopNeverCompletes) {
    const float start = GetParam();
    // Nine checkpoints 45 degrees apart close the loop on its start; the arcs go round once and
    // twice. Going this way, a checkpoint is reached before its previous one in the ring, so extra
    // laps do not help either.
    for (const std::vector<Point>& loop :
         {checkpoints(start, 9, 45), arc(start, 360), arc(start, 720)}) {
        stroke(loop);
        EXPECT_FALSE(circle->circleDone());
    }
    EXPECT_EQ(owner.count("ended"), 3);
    EXPECT_EQ(owner.count("done"), 0);
}

TEST_P(GestureCircleStartTest, SevenCheckpointsAndALiftEndTheStrokeWithoutCompleting) {
    stroke(checkpoints(GetParam(), 7));
    EXPECT_EQ(owner.count("ended"), 1);
    EXPECT_EQ(owner.count("done"), 0);
    // Read after the lift: the end of a stroke leaves the marks standing, and it is the next touch
    // that clears them.
    EXPECT_EQ(visitedCount(*circle), 7);
}

INSTANTIATE_TEST_SUITE_P(Checkpoints, GestureCircleStartTest,
                         ::testing::Values(0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f,
                                           315.0f));

// --- strokes of other shapes ---

struct StrokeCase {
    const char* name;
    std::vector<Point> points;
    bool completes;
};

void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureCircleStrokeTest : public GestureCircleTest,
                                public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(GestureCircleStrokeTest, AStrokeCompletesOnlyThroughAllEightInClockwiseTurn) {
    stroke(GetParam().points);
    EXPECT_EQ(owner.count("ended"), 1);
    EXPECT_EQ(owner.count("done"), GetParam().completes ? 1 : 0);
}

// In the first case 270 is left out, so 225 arrives with its previous checkpoint unmarked and the
// chain stops there. In the second, 225 is touched too early but again after 270, and then counts.
// Half a turn and back stays on the lower half of the ring and does not reach 90. Two loops in one
// touch still give one completion, because it is reported at the lift.
INSTANTIATE_TEST_SUITE_P(
    Shapes, GestureCircleStrokeTest,
    ::testing::Values(
        StrokeCase{"one checkpoint skipped",
                   joined(checkpoints(0, 2), checkpoints(-135, 6)),  // 0, 315, 225 ... 45, 0
                   false},
        StrokeCase{"a skipped checkpoint made up in turn",
                   joined({around(0), around(315), around(225)}, checkpoints(270, 6)), true},
        StrokeCase{"half clockwise and back", joined(arc(0, -180), arc(-180, 180)), false},
        StrokeCase{"a tap's worth of wobble on one checkpoint", {around(90), around(90)}, false},
        // The areas overlap so much that the last one is reached before the finger is.
        StrokeCase{"seven eighths of the arc", arc(0, -315), true},
        StrokeCase{"two loops", arc(180, -720), true}));

// One move over two overlapping areas marks them in ring order from the head:
// the second only when the first is its previous checkpoint.
struct OverlapCase {
    float degrees;
    // Indices run clockwise: 0 is 0 degrees, 1 is 315, 2 is 270, and so on to 6 at 90 and 7 at 45.
    int start;                  // ring index from the head
    // Needs one entry for each of the kPointCount checkpoints, as the test indexes it without a
    // check.
    std::vector<bool> visited;  // by ring index
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.degrees << " degrees";
}

class GestureCircleOverlapTest : public GestureCircleTest,
                                 public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(GestureCircleOverlapTest, AFirstMoveMarksTheStartAndAClockwiseNeighbourInTheSamePass) {
    touchDown(1, around(GetParam().degrees));
    touchMove(1, around(GetParam().degrees));
    const GestureCircle::CirclePoint* point = &circle->getHead();
    for (int i = 0; i < GestureCircle::kPointCount; ++i, point = point->next) {
        EXPECT_EQ(point->start, i == GetParam().start) << "checkpoint " << i;
        EXPECT_EQ(point->visited, GetParam().visited[i]) << "checkpoint " << i;
    }
    // After kPointCount steps the walk must be back at the head, which proves that the ring closes
    // at that length.
    EXPECT_EQ(point, &circle->getHead());
    touchUp(1, around(GetParam().degrees));
}

// At -67.5 degrees the finger is in the areas of 315 (index 1) and 270 (index 2). Index 1 is met
// first and becomes the start; index 2 follows it and is marked in the same pass. At 67.5 the same
// happens with indices 6 and 7.
INSTANTIATE_TEST_SUITE_P(
    FirstMoves, GestureCircleOverlapTest,
    ::testing::Values(
        OverlapCase{0, 0, {true, false, false, false, false, false, false, false}},
        OverlapCase{-22.5f, 0, {true, true, false, false, false, false, false, false}},
        // 45 degrees comes last in the ring; its previous one (90) is not visited.
        OverlapCase{22.5f, 0, {true, false, false, false, false, false, false, false}},
        OverlapCase{-67.5f, 1, {false, true, true, false, false, false, false, false}},
        OverlapCase{67.5f, 6, {false, false, false, false, false, false, true, true}}));

// --- strokes after strokes ---

TEST_F(GestureCircleTest, EveryNewTouchStartsOver) {
    // The two strokes together cover all eight checkpoints, so a completion here would mean that
    // marks had leaked from one touch into the next.
    stroke(checkpoints(0, 5));    // 0 to 180
    stroke(checkpoints(180, 5));  // 180 back round to 0
    EXPECT_EQ(owner.count("done"), 0);

    stroke(checkpoints(0, 8));
    EXPECT_EQ(owner.count("done"), 1);
    // No move has followed yet, so the landing itself must have cleared the start and the marks of
    // the completed loop.
    touchDown(1, around(90));
    EXPECT_FALSE(circle->hasStartPoint());
    EXPECT_FALSE(circle->circleDone());
    touchUp(1, around(90));
    EXPECT_EQ(owner.count("done"), 1);
    // Three strokes and the tap at 90 degrees: each touch ends once, completed or not.
    EXPECT_EQ(owner.count("ended"), 4);
}

TEST_F(GestureCircleTest, ACancelledTouchEndsTheStrokeWithoutCompleting) {
    const std::vector<Point> loop = arc(0, -360);
    touchDown(1, loop.front());
    for (const Point& point : loop)
        touchMove(1, point);
    // The same arc would complete on a lift. A cancel still reports the end of the touch but drops
    // the finished ring, so circleDone is false afterwards.
    touchCancel(1, loop.back());
    EXPECT_EQ(owner.count("ended"), 1);
    EXPECT_EQ(owner.count("done"), 0);
    EXPECT_FALSE(circle->circleDone());

    stroke(loop);
    EXPECT_EQ(owner.count("done"), 1);
}

// --- the owner letting go from inside a callback ---

struct RemovalCase {
    const char* name;
    Removal removal;
    bool cancelled;
    std::vector<std::string> events;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureCircleRemovalTest : public GestureCircleTest,
                                 public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(GestureCircleRemovalTest, TheRecogniserOutlivesTheCallbackThatRemovesIt) {
    bool gone = false;
    auto* tracer = engine::createAutoreleased<Tracer>();
    tracer->gone = &gone;
    // The tracer hangs on the recogniser, so its flag turns true once the recogniser has let its
    // children go.
    circle->addChild(tracer);
    time.frames(1);
    owner.removal = GetParam().removal;

    const std::vector<Point> loop = checkpoints(0, 8);
    touchDown(1, loop.front());
    for (const Point& point : loop)
        touchMove(1, point);
    if (GetParam().cancelled)
        touchCancel(1, loop.back());
    else
        touchUp(1, loop.back());

    EXPECT_EQ(owner.events, GetParam().events);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Checked before another frame runs: the recogniser has to last through the callback, yet be
    // gone once the touch is over.
    EXPECT_TRUE(gone);
    // From here circle and owner.circle point at a destroyed node. The replayed loop must reach no
    // handler, so the recorded events are compared with the same list again.
    stroke(loop);
    time.frames(2);
    EXPECT_EQ(owner.events, GetParam().events);
}

std::vector<std::string> movesThen(std::vector<std::string> last) {
    // One "moving" for each of the eight points of checkpoints(0, 8).
    std::vector<std::string> events(8, "moving");
    events.insert(events.end(), last.begin(), last.end());
    return events;
}

// Removal in the touch-ended callback of a completed loop does not swallow the completion that
// follows. Removal in the first move cuts the touch off at once: no more moves are reported, and
// no end.
INSTANTIATE_TEST_SUITE_P(
    Callbacks, GestureCircleRemovalTest,
    ::testing::Values(RemovalCase{"in the completion", Removal::InCompletion, false,
                                  movesThen({"ended", "done"})},
                      RemovalCase{"in the touch-ended callback", Removal::InTouchEnded, false,
                                  movesThen({"ended", "done"})},
                      RemovalCase{"in the touch-ended callback of a cancel", Removal::InTouchEnded,
                                  true, movesThen({"ended"})},
                      RemovalCase{"in the moving callback", Removal::InMoving, false, {"moving"}}));

// --- bad set-up ---

TEST_F(GestureCircleTest, NoTargetOrNoCompletionMakesNoRecogniser) {
    LogLines log;
    // Both nulls carry their full type, so each call differs from a valid one in a single
    // argument.
    EXPECT_EQ(GestureCircle::createWithPoint(kCentre, static_cast<CircleOwner*>(nullptr),
                                             &CircleOwner::onDone),
              nullptr);
    EXPECT_EQ(GestureCircle::createWithPoint(kCentre, &owner,
                                             static_cast<void (CircleOwner::*)()>(nullptr)),
              nullptr);
    // Fatal on a mismatch, because the next line indexes the list.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("GestureCircle"), std::string::npos) << log.lines[0];
}

TEST_F(GestureCircleTest, ACallbackOfAnotherClassIsLoggedAndLeftUnset) {
    LogLines log;
    circle->setTouchEndedCallback(&Stranger::onNode);
    circle->setMovingCallback(&Stranger::onNode);
    EXPECT_EQ(log.lines.size(), 2u);

    stroke(checkpoints(0, 8));
    // The refused setters also drop the handlers that SetUp installed: a full loop now records its
    // completion and no "ended" or "moving".
    EXPECT_EQ(owner.events, std::vector<std::string>{"done"});
}

// --- from a desktop script ---

// Plays a script's touches on the running scene.
class ScriptTouches : public desktop::ScriptTarget {
  public:
    void touchBegan(int id, const Point& point) override { touchDown(id, point); }
    void touchMoved(int id, const Point& point) override { touchMove(id, point); }
    void touchEnded(int id, const Point& point) override { touchUp(id, point); }
    // The scripts here hold touches alone, so the remaining hooks are stubs that do nothing or
    // report no result.
    void pressKey(engine::KeypadKey) override {}
    void enterBackground() override {}
    void enterForeground() override {}
    bool saveShot(const std::string&) override { return false; }
    std::optional<Point> findNodeCentre(const std::string&) override { return std::nullopt; }
    std::optional<int> currentPage() override { return std::nullopt; }
    bool storeSetting(const std::string&, int) override { return false; }
    void reportError(const std::string& message) override { ADD_FAILURE() << message; }
};

struct PathCase {
    const char* name;
    float step;  // degrees between corners; negative: clockwise
    bool completes;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureCirclePathTest : public GestureCircleTest,
                              public ::testing::WithParamInterface<PathCase> {};

TEST_P(GestureCirclePathTest, ALoopOfSixteenCornersInAScriptPathCountsWhenClockwise) {
    std::string text = "path";
    // Seventeen corners make sixteen steps; at 22.5 degrees each they add up to 360, so the path
    // closes on its start. Every second corner is a checkpoint's centre.
    for (int i = 0; i <= 16; ++i) {
        const Point corner = around(GetParam().step * static_cast<float>(i));
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, " %.2f %.2f", corner.x, corner.y);
        text += numbers;
    }
    text += " 1.0\n";
    const desktop::ScriptResult parsed = desktop::parseScript(text, "circle.txt");
    ASSERT_TRUE(parsed.ok()) << parsed.error;

    ScriptTouches touches;
    desktop::ScriptRunner runner(parsed.script, touches);
    // The cap on frames turns a script that does not finish into a failed assertion below instead
    // of an endless loop.
    for (int frame = 0; frame < 240 && !runner.finished(); ++frame) {
        // Called ahead of the frame, so the script's touches are sent before time moves on.
        runner.beforeFrame();
        time.frames(1);
    }
    ASSERT_TRUE(runner.finished());
    EXPECT_EQ(owner.count("ended"), 1);
    EXPECT_EQ(owner.count("done"), GetParam().completes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, GestureCirclePathTest,
                         ::testing::Values(PathCase{"clockwise", -22.5f, true},
                                           PathCase{"anticlockwise", 22.5f, false}));

}  // namespace
