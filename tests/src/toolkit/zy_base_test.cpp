/*
 * Drives sprites with scripted touches and a clock the tests move by hand, then reads the event
 * log or the node's own state. A typical test makes a sprite, sets its flags or handlers, stages
 * it and sends touches at world points. The touch flags are set before staging, since they decide
 * whether the node registers with the dispatcher on entering. Selection and exclusive touch reach
 * across nodes, so those tests put two on the stage. Save, copy and timed actions are checked
 * towards the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ToolkitTest.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"
#include "toolkit/ZyBase.h"
#include "toolkit/ZySprite.h"

using engine::Point;
using testsupport::drag;
using testsupport::tap;
using testsupport::touchCancel;
using testsupport::touchDown;
using testsupport::touchMove;
using testsupport::touchUp;
using testsupport::twoFingerGesture;

namespace {

using Kinds = std::vector<std::string>;

// With a 100 x 100 sprite here, the picture covers 250 to 350 on both axes, which is the basis for
// the offsets used below.
const Point kCentre(300, 300);

class ZyBaseTest : public ToolkitTest {
  protected:
    // A 100 x 100 sprite centred on kCentre whose events go to the log.
    ZySprite* listenedSprite(const std::string& file = "a.png", const Point& at = kCentre) {
        ZySprite* sprite = makeSprite(file, at);
        // Listening installs click and move handlers, whose setters make the node clickable and
        // movable. A test about a plain button therefore has to set moveAble back to false.
        log.listenTo(sprite);
        return sprite;
    }

    EventLog log;
};

// --- clicks ---

struct ClickZoneCase {
    const char* name;
    Point offset;
    bool clicks;
};

void PrintTo(const ClickZoneCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickZoneTest : public ZyBaseTest, public ::testing::WithParamInterface<ClickZoneCase> {};

// The zone is judged per axis and not by distance: (14,14) is almost 20 units away and still
// clicks, while (15,0) is nearer and does not.
TEST_P(ClickZoneTest, AFingerWithinFourteenUnitsClicksAndFifteenDrags) {
    ZySprite* sprite = listenedSprite();
    stage(sprite);

    drag({kCentre, kCentre + GetParam().offset});

    EXPECT_EQ(log.count("click"), GetParam().clicks ? 1 : 0);
    // Movable and clickable: move-ended comes exactly when the touch is no click.
    EXPECT_EQ(log.count("moveEnded"), GetParam().clicks ? 0 : 1);
    EXPECT_EQ(log.count("touchEnded"), 1);
}

// The cases sit on both sides of the limit, with negative offsets to show that the sign does not
// matter.
INSTANTIATE_TEST_SUITE_P(Offsets, ClickZoneTest,
                         ::testing::Values(ClickZoneCase{"Diagonal14", Point(14, 14), true},
                                           ClickZoneCase{"Back14", Point(-14, -14), true},
                                           ClickZoneCase{"Right15", Point(15, 0), false},
                                           ClickZoneCase{"Up15", Point(0, 15), false},
                                           ClickZoneCase{"Left15", Point(-15, 3), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyBaseTest, AFingerThatWandersOffAndComesBackStillClicks) {
    ZySprite* sprite = listenedSprite();
    sprite->moveAble = false;
    stage(sprite);

    // The finger goes 40 units out but lifts 3 units from where it began. The place of the lift
    // decides, not the farthest point reached.
    drag({kCentre, kCentre + Point(40, 0), kCentre + Point(3, 0)});

    EXPECT_EQ(log.count("click"), 1);
}

struct DoubleClickCase {
    const char* name;
    std::int64_t gapMs;
    bool withDoubleClickHandler;
    Kinds clicks;
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) {
    *os << c.name;
}

class DoubleClickTest : public ZyBaseTest, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickTest, TheSecondTapWithinTheIntervalIsADoubleClick) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    sprite->setOnClick(&log, &EventLog::onClick);
    if (GetParam().withDoubleClickHandler)
        sprite->setOnDblClick(&log, &EventLog::onDblClick);
    stage(sprite);

    tap(kCentre);
    // The jump alone sets the gap between the taps, which is why the limit can be tested to the
    // millisecond.
    time.jumpMs(GetParam().gapMs);
    tap(kCentre);

    EXPECT_EQ(log.kinds(), GetParam().clicks);
}

// The interval includes its end: 250 ms is a double click and 251 ms is a second click. Without a
// double-click handler the second tap counts as a plain click however soon it comes, so quick taps
// are not lost.
INSTANTIATE_TEST_SUITE_P(
    Gaps, DoubleClickTest,
    ::testing::Values(DoubleClickCase{"At250", 250, true, {"click", "dblClick"}},
                      DoubleClickCase{"At251", 251, true, {"click", "click"}},
                      DoubleClickCase{"NoHandlerAt100", 100, false, {"click", "click"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyBaseTest, ACancelledTouchStillClicksAfterTheCancelHandler) {
    ZySprite* sprite = listenedSprite();
    sprite->moveAble = false;
    stage(sprite);

    touchDown(1, kCentre);
    // The cancel comes at (5,5) from the start, inside the click zone, so it ends the touch like a
    // lift there would. The cancel handler runs first, then the click, and touchEnded closes the
    // sequence.
    touchCancel(1, kCentre + Point(5, 5));

    EXPECT_EQ(log.kinds({"beforeMoving"}),
              (Kinds{"touchAble", "touchCancelled", "click", "touchEnded"}));
    // The node is free again.
    tap(kCentre);
    EXPECT_EQ(log.count("click"), 2);
}

TEST_F(ZyBaseTest, ADisabledNodeTakesNoTouch) {
    ZySprite* sprite = listenedSprite();
    stage(sprite);
    sprite->setEnabled(false, false);

    tap(kCentre);

    // A disabled node is not even asked whether it accepts the touch, so the log stays completely
    // empty.
    EXPECT_TRUE(log.entries.empty());
}

// --- which touches a node takes ---

struct ExclusiveCase {
    const char* name;
    bool exclusiveTouch;
    bool secondTaken;
};

void PrintTo(const ExclusiveCase& c, std::ostream* os) {
    *os << c.name;
}

class ExclusiveTouchTest : public ZyBaseTest,
                           public ::testing::WithParamInterface<ExclusiveCase> {};

// Finger 1 is held on the first node while finger 2 taps the second. It is the second node's own
// flag that decides whether it waits: exclusive gives 0 clicks now and 1 after the lift, shared
// gives 1 and then 2.
TEST_P(ExclusiveTouchTest, ASecondFingerOnAnotherNodeWaitsForTheFirst) {
    EventLog firstLog;
    ZySprite* first = makeSprite("a.png", kCentre);
    firstLog.listenTo(first);
    ZySprite* second = listenedSprite("b.png", Point(700, 300));
    second->exclusiveTouch = GetParam().exclusiveTouch;
    stage(first);
    stage(second);

    touchDown(1, kCentre);
    // The number is the finger's id. It has to differ from the held finger 1, or the tap would not
    // be a second touch.
    tap(Point(700, 300), 2);
    touchUp(1, kCentre);

    EXPECT_EQ(log.count("click"), GetParam().secondTaken ? 1 : 0);
    EXPECT_EQ(firstLog.count("click"), 1);
    // Once the first finger is up, the second node takes touches again.
    tap(Point(700, 300), 3);
    EXPECT_EQ(log.count("click"), GetParam().secondTaken ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ExclusiveTouchTest,
                         ::testing::Values(ExclusiveCase{"Exclusive", true, false},
                                           ExclusiveCase{"Shared", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A node that leaves the stage mid-touch never sees its finger lift. Leaving must give up its
// claim on the touch, or exclusive nodes elsewhere would go on refusing fingers.
TEST_F(ZyBaseTest, LeavingTheStageMidTouchFreesTheTouchForOthers) {
    ZySprite* first = makeSprite("a.png", kCentre);
    first->clickAble = true;
    ZySprite* second = listenedSprite("b.png", Point(700, 300));
    stage(first);
    stage(second);

    touchDown(1, kCentre);
    first->removeFromParent();
    tap(Point(700, 300), 2);

    EXPECT_EQ(log.count("click"), 1);
    // The lift still arrives for a finger whose node has gone, and has to pass without a receiver.
    touchUp(1, kCentre);
}

struct VisibilityCase {
    const char* name;
    bool invisibleTouchAble;
    int clicks;
};

void PrintTo(const VisibilityCase& c, std::ostream* os) {
    *os << c.name;
}

class InvisibleParentTest : public ZyBaseTest,
                            public ::testing::WithParamInterface<VisibilityCase> {};

// The sprite's own visible flag stays on and just the parent is hidden, so the node has to look up
// through its ancestors to refuse the touch.
TEST_P(InvisibleParentTest, ANodeUnderAHiddenParentIgnoresTouchesUnlessAllowed) {
    engine::Node* parent = engine::Node::create();
    scene->addChild(parent);
    parent->setVisible(false);
    ZySprite* sprite = listenedSprite();
    sprite->setInvisibleTouchAble(GetParam().invisibleTouchAble);
    stage(sprite, parent);

    tap(kCentre);

    EXPECT_EQ(log.count("click"), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Flags, InvisibleParentTest,
                         ::testing::Values(VisibilityCase{"Ignored", false, 0},
                                           VisibilityCase{"Allowed", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyBaseTest, ACustomTouchRectReplacesTheContentForHitTesting) {
    ZySprite* sprite = listenedSprite();
    stage(sprite);

    // In the node's own space: only its lower-left quarter.
    sprite->setCustomizeTouchRect(engine::Rect(0, 0, 50, 50), true);
    // The rect covers world 250 to 300 on both axes. The tap at 325 misses it although it is on
    // the picture, and the one at 275 hits.
    tap(kCentre + Point(25, 25));
    tap(kCentre + Point(-25, -25));
    EXPECT_EQ(log.count("click"), 1);

    // In world space: a spot outside the picture.
    sprite->setCustomizeTouchRect(engine::Rect(600, 600, 20, 20), false);
    tap(Point(610, 610));
    EXPECT_EQ(log.count("click"), 2);

    // Cancelling brings the content box back: the far spot stops working and the point that missed
    // before now clicks, adding exactly one.
    sprite->cancelCustomizeTouchRect();
    tap(Point(610, 610));
    tap(kCentre + Point(25, 25));
    EXPECT_EQ(log.count("click"), 3);
}

// --- dragging ---

struct DragCase {
    // One drag: the free axes, the limits for the node's position and the finger's path from touch
    // to lift. An empty rect means no limits, as the Free case shows by ending at (130,50).
    const char* name;
    bool moveAbleX;
    bool moveAbleY;
    engine::Rect bounds;
    std::vector<Point> path;
    Point expected;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.name;
}

class DragTest : public ZyBaseTest, public ::testing::WithParamInterface<DragCase> {};

// The finger lands 10 units above the node's position and that gap is kept, so a finger at
// (130,60) puts the node at (130,50). A locked axis keeps its starting value.
TEST_P(DragTest, TheNodeFollowsTheFingerOnItsFreeAxesWithinItsBounds) {
    ZySprite* sprite = makeSprite("a.png", Point(50, 0));
    sprite->setOnMoving(&log, &EventLog::onMoving);
    sprite->moveAbleX = GetParam().moveAbleX;
    sprite->moveAbleY = GetParam().moveAbleY;
    // The limits apply to the node's position, not to its edges. With a width of 100 and a height
    // of 0, x stays within 0 to 100 and y is held at 0, so a finger at x 300 leaves the node at
    // 100.
    sprite->setCustomizeMoveAbleRect(GetParam().bounds);
    stage(sprite);

    drag(GetParam().path);

    EXPECT_EQ(sprite->getPosition(), GetParam().expected);
    ASSERT_NE(log.last("moving"), nullptr);
    // The event carries the position after locks and limits, so a handler sees the same place the
    // node has.
    EXPECT_EQ(log.last("moving")->move.x, GetParam().expected.x);
    EXPECT_EQ(log.last("moving")->move.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DragTest,
    ::testing::Values(
        DragCase{
            "Free", true, true, engine::Rect(), {Point(50, 10), Point(130, 60)}, Point(130, 50)},
        DragCase{"YLocked",
                 true,
                 false,
                 engine::Rect(),
                 {Point(50, 10), Point(110, 100)},
                 Point(110, 0)},
        DragCase{"XLocked",
                 false,
                 true,
                 engine::Rect(),
                 {Point(50, 10), Point(110, 100)},
                 Point(50, 90)},
        DragCase{"BoundedRight",
                 true,
                 true,
                 engine::Rect(0, 0, 100, 0),
                 {Point(50, 10), Point(300, 200), Point(400, 250)},
                 Point(100, 0)},
        DragCase{"BoundedLeft",
                 true,
                 true,
                 engine::Rect(0, 0, 100, 0),
                 {Point(50, 10), Point(20, 60), Point(-200, 300)},
                 Point(0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// The last step, from (320,300) to (330,310), is (10,10) and is added to (500,500). A drag
// measured from the touch's start would pull the node back to (330,310) instead.
TEST_F(ZyBaseTest, RelativeMoveAddsEachStepToWhereTheNodeIs) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    sprite->moveAble = true;
    sprite->setRelativeMove(true);
    stage(sprite);

    touchDown(1, kCentre);
    touchMove(1, kCentre + Point(20, 0));
    // Something else moves the node meanwhile; the drag goes on from there.
    sprite->setPosition(Point(500, 500));
    touchMove(1, kCentre + Point(30, 10));
    touchUp(1, kCentre + Point(30, 10));

    EXPECT_EQ(sprite->getPosition(), Point(510, 510));
}

TEST_F(ZyBaseTest, AWillMoveToHandlerDecidesWhereTheNodeGoes) {
    ZySprite* sprite = listenedSprite();
    stage(sprite);

    // The handler swaps the proposed target for its own point, and the node goes there whatever
    // the finger did.
    log.rewriteMoves = true;
    log.rewrittenTo = Point(42, 24);
    drag({kCentre, kCentre + Point(60, 0)});
    EXPECT_EQ(sprite->getPosition(), Point(42, 24));

    // A refusal leaves the node where it was and reports no moving.
    log.rewriteMoves = false;
    log.allowMoving = false;
    // This drag has to start at (42,24), where the node now is, because the old centre no longer
    // hits it.
    drag({Point(42, 24), Point(142, 24)});
    EXPECT_EQ(sprite->getPosition(), Point(42, 24));
    // The one event is from the first drag.
    EXPECT_EQ(log.count("moving"), 1);
}

TEST_F(ZyBaseTest, TheMoveEventsDescribeTheDrag) {
    ZySprite* sprite = listenedSprite();
    // The finger lifts at (5,5), inside the click zone. A clickable node would report a click
    // there and no moveEnded, which is the event under test.
    sprite->clickAble = false;
    stage(sprite);

    touchDown(1, kCentre);
    time.jumpMs(30);
    touchMove(1, kCentre + Point(40, -10));
    time.jumpMs(20);
    // Back by more than 20 units in x: the drag turns where the last move was.
    touchMove(1, kCentre + Point(5, 5));
    touchUp(1, kCentre + Point(5, 5));

    const EventLog::Entry* moving = log.last("moving");
    ASSERT_NE(moving, nullptr);
    // The node's new position: it started centred on kCentre.
    EXPECT_EQ(moving->move.x, 305);
    EXPECT_EQ(moving->move.y, 305);
    const EventLog::Entry* ended = log.last("moveEnded");
    ASSERT_NE(ended, nullptr);
    const ZyMoveEvent& e = ended->move;
    EXPECT_EQ(Point(e.x, e.y), kCentre + Point(5, 5));
    // Both offsets are taken from the touch's start, (300,300) to (305,305), and ignore the detour
    // in between.
    EXPECT_EQ(Point(e.beginOffsetX, e.beginOffsetY), Point(5, 5));
    EXPECT_EQ(Point(e.worldOffsetX, e.worldOffsetY), Point(5, 5));
    // The largest distance is kept for each axis on its own and without sign: 40 in x from the
    // first move, and 10 in y, where the later 5 is smaller.
    EXPECT_EQ(Point(e.maxOffsetX, e.maxOffsetY), Point(40, 10));
    // Lifting where the last move was: no change since it.
    EXPECT_EQ(Point(e.deltaX, e.deltaY), Point(0, 0));
    // The turn point is the place of the first move, (340,290), so the offset from there to
    // (305,305) is (-35,15).
    EXPECT_EQ(Point(e.turnOffsetX, e.turnOffsetY), Point(-35, 15));
    // The two clock jumps add up, 30 + 20, counted from the touch and not from the last move.
    EXPECT_EQ(e.elapsed, 50);
    EXPECT_NE(e.touch, nullptr);
}

// Without clickAble a lift cannot become a click, so even a tap that never moved ends in
// moveEnded.
TEST_F(ZyBaseTest, AMovableNodeThatIsNotClickableReportsMoveEndedAtEveryLift) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    sprite->setOnMoveEnded(&log, &EventLog::onMoveEnded);
    stage(sprite);

    tap(kCentre);

    EXPECT_EQ(log.kinds(), Kinds{"moveEnded"});
}

// --- selection ---

TEST_F(ZyBaseTest, SelectingOneOfTwoSingleSelectNodesDeselectsTheOther) {
    ZySprite* first = makeSprite("a.png", kCentre);
    ZySprite* second = makeSprite("b.png", Point(700, 300));
    for (ZySprite* sprite : {first, second}) {
        sprite->clickAble = true;
        // Both nodes take part in one shared selection, held in a static pointer on the base
        // class.
        sprite->toggleSelect = true;
        sprite->setOnSelected(&log, &EventLog::onSelected);
        stage(sprite);
    }

    tap(kCentre);
    EXPECT_TRUE(first->getIsSelected());
    EXPECT_EQ(ZyBase::getToggleSelectedObj(), first);

    // Drops the events of the first tap, so a deselect found below must stem from the second.
    log.entries.clear();
    tap(Point(700, 300));

    EXPECT_TRUE(second->getIsSelected());
    EXPECT_FALSE(first->getIsSelected());
    EXPECT_EQ(ZyBase::getToggleSelectedObj(), second);
    // The first node's handler has to hear that it lost the selection, though nobody touched it.
    // The order of the two messages is left open.
    bool firstToldDeselected = false;
    for (const EventLog::Entry& entry : log.entries)
        firstToldDeselected = firstToldDeselected || (entry.node == first && !entry.selected);
    EXPECT_TRUE(firstToldDeselected);

    // A second tap toggles it off again.
    tap(Point(700, 300));
    EXPECT_FALSE(second->getIsSelected());
}

TEST_F(ZyBaseTest, TheToggleSelectedNodeIsForgottenWhenItIsDestroyed) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    sprite->toggleSelect = true;
    sprite->setIsSelected(true);
    EXPECT_EQ(ZyBase::getToggleSelectedObj(), sprite);

    time.frames(1);  // the autorelease pool lets go of the unstaged sprite

    // The shared pointer does not keep the node alive, so destruction has to reset it. Otherwise
    // the next selection would reach into a dead node.
    EXPECT_EQ(ZyBase::getToggleSelectedObj(), nullptr);
}

// --- the pressed look ---

TEST_F(ZyBaseTest, APressedNodeIsTintedAndFadedUntilTheFingerLifts) {
    ZySprite* sprite = listenedSprite();
    sprite->moveAble = false;
    stage(sprite);

    touchDown(1, kCentre);
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(sprite->getOpacity(), 200);

    // Leaving the click zone drops the look of a clickable node that cannot move.
    touchMove(1, kCentre + Point(30, 0));
    EXPECT_EQ(sprite->getColor(), engine::Color3B::white());
    touchMove(1, kCentre);
    // Once dropped, the look stays off for the rest of the touch, even with the finger back in the
    // zone.
    EXPECT_EQ(sprite->getColor(), engine::Color3B::white());

    touchUp(1, kCentre);
    EXPECT_EQ(sprite->getOpacity(), 255);
}

TEST_F(ZyBaseTest, EffectPresetsSwitchThePressedLook) {
    ZySprite* sprite = listenedSprite();
    stage(sprite);

    // Switches off tint and fade together, so a pressed node looks the same as an idle one.
    sprite->noClickMoveEffect();
    touchDown(1, kCentre);
    EXPECT_EQ(sprite->getColor(), engine::Color3B::white());
    EXPECT_EQ(sprite->getOpacity(), 255);
    touchUp(1, kCentre);

    sprite->defaultClickMoveEffect();
    touchDown(1, kCentre);
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{166, 166, 166}));
    // The preset fades to 180, further than the 200 a sprite without a preset shows when pressed.
    EXPECT_EQ(sprite->getOpacity(), 180);
    touchUp(1, kCentre);
}

// --- two fingers ---

struct PinchCase {
    const char* name;
    float startScale;
    float expectedScale;
};

void PrintTo(const PinchCase& c, std::ostream* os) {
    *os << c.name;
}

class PinchTest : public ZyBaseTest, public ::testing::WithParamInterface<PinchCase> {};

// The growth from 300 to 600 units is set against the design width of 1363, giving a factor of 1 +
// 2 * 300 / 1363, about 1.44. Doubling the distance therefore does not double the scale.
TEST_P(PinchTest, DoublingTheFingerDistanceInOneStepScalesByTheWindowShare) {
    ZySprite* sprite = listenedSprite();
    sprite->scaleAble = true;
    sprite->setScale(GetParam().startScale);
    stage(sprite);

    // The second finger moves once at 300 units (the first step only measures),
    // then straight to 600.
    twoFingerGesture(kCentre,
                     {kCentre + Point(300, 0), kCentre + Point(300, 0), kCentre + Point(600, 0)});

    EXPECT_NEAR(sprite->getScaleX(), GetParam().expectedScale, 1e-4);
    EXPECT_EQ(sprite->getScaleX(), sprite->getScaleY());
    // A two-finger touch is never a click.
    EXPECT_EQ(log.count("click"), 0);
}

// From 1.5 the factor would lead to about 2.16, so the result stops at the limit of 2. A mirrored
// node grows in size but keeps its minus sign, or it would flip over during the pinch.
INSTANTIATE_TEST_SUITE_P(Scales, PinchTest,
                         ::testing::Values(PinchCase{"FromOne", 1.0f, 1.0f + 2.0f * 300 / 1363},
                                           PinchCase{"CappedAtTwo", 1.5f, 2.0f},
                                           PinchCase{"MirroredKeepsItsSign", -1.0f,
                                                     -(1.0f + 2.0f * 300 / 1363)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZyBaseTest, PinchingInStopsAtTheMinimumScale) {
    ZySprite* sprite = listenedSprite();
    sprite->scaleAble = true;
    sprite->minScale = 0.9f;
    stage(sprite);

    // Closing the fingers from 600 to 10 units asks for far less than 0.9, so the result is the
    // limit itself.
    twoFingerGesture(kCentre,
                     {kCentre + Point(600, 0), kCentre + Point(600, 0), kCentre + Point(10, 0)});

    EXPECT_FLOAT_EQ(sprite->getScale(), 0.9f);
}

TEST_F(ZyBaseTest, TwistingTwoFingersTurnsTheNodeFromTheThirdStep) {
    ZySprite* sprite = listenedSprite();
    sprite->rotateAble = true;
    stage(sprite);

    touchDown(1, kCentre);
    // The fingers stay one unit off the axes. The lines (1,200) and (-200,1) are still exactly at
    // right angles, so the turn between the last two steps is a full 90 degrees.
    touchDown(2, kCentre + Point(200, 1));
    touchMove(2, kCentre + Point(200, 1));  // measures the distance only
    touchMove(2, kCentre + Point(1, 200));  // records the finger line's angle
    EXPECT_EQ(sprite->getRotation(), 0);
    touchMove(2, kCentre + Point(-200, 1));  // a quarter turn anticlockwise
    touchUp(2, kCentre + Point(-200, 1));
    touchUp(1, kCentre);

    // Rotation counts clockwise and is kept from 0 upwards, so a quarter turn the other way reads
    // 360 - 90 = 270.
    EXPECT_NEAR(sprite->getRotation(), 270, 1e-3);
}

// The gesture must leave nothing behind that marks the next single finger as part of it. The
// gesture itself gives no click, so the one counted is the tap's.
TEST_F(ZyBaseTest, AfterAGestureTheNodeDragsAndClicksAgain) {
    ZySprite* sprite = listenedSprite();
    sprite->scaleAble = true;
    stage(sprite);

    twoFingerGesture(kCentre, {kCentre + Point(200, 0), kCentre + Point(250, 0)});
    tap(kCentre);

    EXPECT_EQ(log.count("click"), 1);
}

// --- handlers, registration, lifetime ---

TEST_F(ZyBaseTest, EveryHandlerRunsOnTheLastTargetGiven) {
    EventLog other;
    ZySprite* sprite = makeSprite("a.png", kCentre);
    sprite->setOnClick(&log, &EventLog::onClick);
    // A node has one target for its handlers, so naming another here also redirects the click
    // handler set before it.
    sprite->setOnTouchEnded(&other, &EventLog::onTouchEnded);
    // No target: the handler joins the current one.
    sprite->setOnTouchAble(nullptr, &EventLog::onTouchAble);
    stage(sprite);

    tap(kCentre);

    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(other.kinds(), (Kinds{"touchAble", "click", "touchEnded"}));

    // A null function clears the slot only.
    sprite->setOnClick(nullptr, nullptr);
    other.entries.clear();
    tap(kCentre);
    EXPECT_EQ(other.kinds(), (Kinds{"touchAble", "touchEnded"}));
}

// Setting a handler is enough to make the node react, without a flag set by hand. The double-click
// setter turns on clickAble, and the move-ended setter turns on moveAble.
TEST_F(ZyBaseTest, SettersOfClickAndMoveHandlersSwitchTheNodeOn) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    EXPECT_FALSE(sprite->clickAble);
    EXPECT_FALSE(sprite->moveAble);
    sprite->setOnDblClick(&log, &EventLog::onDblClick);
    sprite->setOnMoveEnded(&log, &EventLog::onMoveEnded);
    EXPECT_TRUE(sprite->clickAble);
    EXPECT_TRUE(sprite->moveAble);
}

TEST_F(ZyBaseTest, ANodeRemovedByItsOwnClickHandlerFinishesTheTouch) {
    // Records the click before removing the node, so the log shows that the handler ran even if
    // the rest of the touch goes wrong.
    struct Remover : EventLog {
        void onClickRemove(engine::Node* node, void* touch) {
            onClick(node, touch);
            node->removeFromParent();
        }
    } remover;
    ZySprite* sprite = makeSprite("a.png", kCentre);
    sprite->setOnClick(&remover, &Remover::onClickRemove);
    sprite->setOnTouchEnded(&remover, &EventLog::onTouchEnded);
    stage(sprite);
    time.frames(1);  // from now on the scene holds the only reference

    // Removal inside the handler gives up the scene's reference. The touch code has to keep the
    // node alive until touchEnded has been sent, since it still works on the node's members.
    tap(kCentre);

    EXPECT_EQ(remover.kinds(), (Kinds{"click", "touchEnded"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Both sprites lie on the same spot and swallow touches, so whichever is asked first keeps the
// tap. Smaller numbers go first: -10 beats the default 0, then -20 beats -10.
TEST_F(ZyBaseTest, TouchPriorityChangesAtOnceForARegisteredNode) {
    EventLog lowLog;
    ZySprite* high = makeSprite("a.png", kCentre);
    ZySprite* low = makeSprite("b.png", kCentre);
    log.listenTo(high);
    lowLog.listenTo(low);
    for (ZySprite* sprite : {high, low}) {
        sprite->swallowTouches = true;
        // With exclusive touch off, priority and swallowing alone decide who gets the tap.
        sprite->exclusiveTouch = false;
    }
    high->touchPriority = -10;
    stage(high);
    stage(low);

    tap(kCentre);
    EXPECT_EQ(log.count("click"), 1);
    EXPECT_EQ(lowLog.count("click"), 0);

    // The node is already registered, so the setter must also reorder it in the dispatcher.
    // Earlier, the plain field was enough because it was set before staging.
    low->setNewTouchPriority(-20);
    tap(kCentre);
    EXPECT_EQ(lowLog.count("click"), 1);
    EXPECT_EQ(log.count("click"), 1);
}

TEST_F(ZyBaseTest, OnlyNodesWithATouchFlagRegisterAndLeavingUnregisters) {
    engine::TouchDispatcher* dispatcher = director().getTouchDispatcher();
    ZySprite* plain = makeSprite("a.png", kCentre);
    ZySprite* touchable = makeSprite("b.png", kCentre);
    touchable->touchAble = true;
    ZySprite* pinchable = makeSprite("c.png", kCentre);
    // Scaling needs two fingers at once, so this flag registers the node for the standard touches
    // too, while touchAble registers it for the targeted ones.
    pinchable->scaleAble = true;
    stage(plain);
    stage(touchable);
    stage(pinchable);

    // A sprite inherits from both delegate types, and the cast picks which of its two
    // registrations is looked up.
    auto targeted = [](ZySprite* s) { return static_cast<engine::TargetedTouchDelegate*>(s); };
    auto standard = [](ZySprite* s) { return static_cast<engine::StandardTouchDelegate*>(s); };
    EXPECT_FALSE(dispatcher->isRegistered(targeted(plain)));
    EXPECT_TRUE(dispatcher->isRegistered(targeted(touchable)));
    EXPECT_FALSE(dispatcher->isRegistered(standard(touchable)));
    EXPECT_TRUE(dispatcher->isRegistered(standard(pinchable)));

    // Touch-able alone registers but claims nothing.
    touchable->setOnTouchAble(&log, &EventLog::onTouchAble);
    tap(kCentre);
    EXPECT_EQ(log.count("touchAble"), 0);

    touchable->removeFromParent();
    // Leaving the stage has to take the node out of the dispatcher, which would otherwise go on
    // sending touches to it.
    EXPECT_FALSE(dispatcher->isRegistered(targeted(touchable)));
}

// --- save, restore, copy ---

TEST_F(ZyBaseTest, SavedPlacementComesBackAtOnceOrOverTime) {
    ZySprite* sprite = makeSprite("a.png", Point(10, 20));
    stage(sprite);
    sprite->setScaleX(2);
    sprite->setScaleY(3);
    sprite->setRotation(45);
    sprite->saveCurrentPosition();
    sprite->saveCurrentScale();
    sprite->saveCurrentRotate();
    sprite->saveCurrentZOrder();

    sprite->setPosition(Point(500, 500));
    sprite->setScale(1);
    sprite->setRotation(0);
    sprite->setZOrder(9);
    // A time of 0 sets the saved value on the spot, so the checks below need no clock step.
    sprite->restoreSavedPosition(0);
    sprite->restoreSavedScale(0);
    sprite->restoreSavedRotate(0);
    sprite->restoreSavedZOrder();
    EXPECT_EQ(sprite->getPosition(), Point(10, 20));
    EXPECT_EQ(sprite->getScaleX(), 2);
    EXPECT_EQ(sprite->getScaleY(), 3);
    EXPECT_EQ(sprite->getRotation(), 45);
    EXPECT_EQ(sprite->getZOrder(), 0);

    sprite->setPosition(Point(110, 20));
    sprite->restoreSavedPosition(1.0f);
    time.seconds(0.5f);
    // Halfway through one second the node is halfway from 110 back to 10, which is 60.
    EXPECT_NEAR(sprite->getPositionX(), 60, 0.01);
    time.seconds(0.5f);
    EXPECT_EQ(sprite->getPosition(), Point(10, 20));
}

// Placement, selection mode, user tag and touch rect are copied either way. Handlers, touch flags
// and priority come along just with full, so a copy of the looks stays passive.
TEST_F(ZyBaseTest, CopyPropertiesCarriesLooksAndWithFullAlsoHandlersAndFlags) {
    ZySprite* from = makeSprite("a.png", Point(40, 50));
    from->setOnClick(&log, &EventLog::onClick);
    from->moveAble = true;
    from->touchPriority = -7;
    from->toggleSelect = true;
    from->setUserTag(3.5f);
    from->setRotation(30);
    from->setCustomizeTouchRect(engine::Rect(1, 2, 3, 4), true);

    struct Case {
        bool full;
        bool handlersAndFlags;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.full ? "full" : "looks only");
        ZySprite* to = makeSprite("b.png", Point());
        ZyBase::copyProperties(from, to, c.full);
        EXPECT_EQ(to->getPosition(), Point(40, 50));
        EXPECT_EQ(to->getRotation(), 30);
        EXPECT_TRUE(to->toggleSelect);
        EXPECT_EQ(to->getUserTag(), 3.5f);
        EXPECT_EQ(to->getCustomizeTouchRect(), engine::Rect(1, 2, 3, 4));
        EXPECT_EQ(to->moveAble, c.handlersAndFlags);
        EXPECT_EQ(to->clickAble, c.handlersAndFlags);
        EXPECT_EQ(to->touchPriority, c.handlersAndFlags ? -7 : 0);
        // The copied rect is a patch of 3 x 4 units near the corner. It would miss the tap at the
        // centre, so it is dropped before the click check.
        to->cancelCustomizeTouchRect();

        log.entries.clear();
        to->setPosition(Point(700, 300));
        stage(to);
        tap(Point(700, 300));
        EXPECT_EQ(log.count("click"), c.handlersAndFlags ? 1 : 0);
        // Takes the copy off the stage, so that in the next round a single node lies under the
        // tap.
        to->removeFromParent();
    }
}

// A plain node has no interactive part, so the conversion gives null and the kind is kTypeNone.
// The kind may also be asked of a null pointer, with the same answer.
TEST_F(ZyBaseTest, TheInteractivePartAndKindOfANodeAreFound) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    engine::Node* plain = engine::Node::create();
    EXPECT_EQ(ZyBase::convertToZyBase(sprite), static_cast<ZyBase*>(sprite));
    EXPECT_EQ(ZyBase::convertToZyBase(plain), nullptr);
    EXPECT_EQ(ZyBase::nodeZyInstanceType(sprite), ZyBase::kTypeSprite);
    EXPECT_EQ(ZyBase::nodeZyInstanceType(plain), ZyBase::kTypeNone);
    EXPECT_EQ(ZyBase::nodeZyInstanceType(nullptr), ZyBase::kTypeNone);
}

TEST_F(ZyBaseTest, MoveInAndOutSlideTheNodeAndLeaveItWhereItWas) {
    ZySprite* sprite = makeSprite("a.png", Point(100, 100));
    stage(sprite);

    sprite->runActionMoveIn(0.5f, Point(0, 200), 0.5f);
    EXPECT_FALSE(sprite->isVisible());
    // The node waits hidden at its place plus the offset, 100 + 200 = 300, from the moment of the
    // call, so it does not flash at its final place during the delay.
    EXPECT_EQ(sprite->getPosition(), Point(100, 300));
    // The delay and the slide take 0.5 seconds each, so 1.1 seconds covers both.
    time.seconds(1.1f);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getPosition(), Point(100, 100));

    sprite->runActionMoveOut(0.5f, Point(300, 0), 0);
    time.seconds(0.25f);
    // Half the slide covers half of the 300 units: 100 + 150 = 250.
    EXPECT_NEAR(sprite->getPositionX(), 250, 0.5);
    time.seconds(0.35f);
    EXPECT_FALSE(sprite->isVisible());
    // After sliding out the node is hidden first and then put back, so showing it again later
    // finds it in its old place.
    EXPECT_EQ(sprite->getPosition(), Point(100, 100));
}

TEST_F(ZyBaseTest, DelayRemoveTakesTheNodeOffAfterTheDelay) {
    ZySprite* sprite = makeSprite("a.png", kCentre);
    stage(sprite);

    sprite->runActionDelayRemove(0.5f);
    // The two checks at 0.4 and 0.6 seconds enclose the delay of 0.5, showing that the node goes
    // neither early nor late.
    time.seconds(0.4f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    time.seconds(0.2f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
