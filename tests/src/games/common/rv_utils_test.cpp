/*
 * Checks the RvUtils helpers, first those that work on plain values and then those that work on
 * nodes in a scene. Texts, rectangles and random ranges run from parameter tables that hold the
 * input beside what is expected. The scene tests build parents with their own offset, scale or
 * turn, call a helper and mostly compare places in world coordinates, because local ones differ
 * from parent to parent. Drag tests send touches and then read what an EventLog or a small
 * listener noted down, while tests of actions move time on by hand before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <set>
#include <string>

#include "../../toolkit/ToolkitTest.h"
#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Random48.h"
#include "engine/Touch.h"
#include "games/common/RvUtils.h"
#include "toolkit/ZyMoveEvent.h"
#include "toolkit/ZySprite.h"

using engine::Point;
using testsupport::tap;
using testsupport::touchDown;
using testsupport::touchMove;
using testsupport::touchUp;

namespace {

// Compares each axis with an absolute tolerance of a thousandth, since points that went through a
// parent's scale or turn and back carry float rounding that an exact comparison would reject.
void expectPoint(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A node's position is given in its parent's space, so it is the parent that converts it. The node
// must have a parent, as the pointer is used without a check.
Point worldPosition(engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

// A plain node at `at`, scaled, with its origin in its lower-left corner.
engine::Node* makeParent(engine::Node* stage, const Point& at, float scale) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(at);
    parent->setScale(scale);
    stage->addChild(parent);
    return parent;
}

// --- texts ---

struct NumberCase {
    // The number is turned into text at both widths, so one row can expect digits in `three` and
    // "error" in `two`, as 100 does.
    int n;
    const char* three;
    const char* two;
};

// Googletest finds this overload through the namespace of its argument and uses it to print the
// parameter, so a failing case shows its number instead of raw bytes. It has to stay in the same
// namespace as the struct.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.n;
}

class RvNumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RvNumberTextTest, NumbersArePaddedWithZerosAndOutOfRangeIsAnError) {
    EXPECT_EQ(RvUtils::numIntTo3String(GetParam().n), GetParam().three);
    EXPECT_EQ(RvUtils::numIntTo2String(GetParam().n), GetParam().two);
}

// The rows stand on both sides of each limit: 99 is the last number for two digits and 999 the
// last for three. INT_MIN is there because it has no positive counterpart in an int, so code that
// negates its input would overflow on it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, RvNumberTextTest,
    ::testing::Values(NumberCase{0, "000", "00"}, NumberCase{7, "007", "07"},
                      NumberCase{9, "009", "09"}, NumberCase{10, "010", "10"},
                      NumberCase{99, "099", "99"}, NumberCase{100, "100", "error"},
                      NumberCase{999, "999", "error"}, NumberCase{1000, "error", "error"},
                      NumberCase{-1, "error", "error"}, NumberCase{INT_MIN, "error", "error"}));

// --- rectangles ---

struct RectCase {
    // A plain int rather than an enum value, so that the table can also pass kinds that do not
    // exist, such as 9 and -1.
    int kind;
    Point origin;
};

void PrintTo(const RectCase& c, std::ostream* os) {
    *os << "kind " << c.kind;
}

class RvRectInRangeTest : public ::testing::TestWithParam<RectCase> {};

// The point stays at (100, 100) and the kind names the spot of the rectangle that lies on it. With
// y growing upwards and a size of 40 by 1000, a top kind puts the origin at 100 - 1000 = -900 and
// a middle one at 100 - 500 = -400. Across, a centred kind gives 100 - 20 = 80 and a right one 100
// - 40 = 60. The very unequal sides make a mix-up of width and height show.
TEST_P(RvRectInRangeTest, TheKindSaysWhereThePointLiesInTheRectangle) {
    const engine::Rect rect = RvUtils::getRectInRange(Point(100, 100), GetParam().kind, 40, 1000);
    expectPoint(rect.origin, GetParam().origin);
    EXPECT_EQ(rect.size, engine::Size(40, 1000));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RvRectInRangeTest,
                         ::testing::Values(RectCase{RvUtils::kTopLeft, Point(100, -900)},
                                           RectCase{RvUtils::kMiddleLeft, Point(100, -400)},
                                           RectCase{RvUtils::kBottomLeft, Point(100, 100)},
                                           RectCase{RvUtils::kMiddleTop, Point(80, -900)},
                                           RectCase{RvUtils::kCentre, Point(80, -400)},
                                           RectCase{RvUtils::kMiddleBottom, Point(80, 100)},
                                           RectCase{RvUtils::kTopRight, Point(60, -900)},
                                           RectCase{RvUtils::kMiddleRight, Point(60, -400)},
                                           RectCase{RvUtils::kBottomRight, Point(60, 100)},
                                           // Unknown kinds centre the rectangle.
                                           RectCase{9, Point(80, -400)},
                                           RectCase{-1, Point(80, -400)}));

// Half the size is taken off each axis: 10 - 3 = 7 and 20 - 4 = 16.
TEST(RvRectInRange, WithoutAKindTheRectangleIsCentred) {
    const engine::Rect rect = RvUtils::getRectInRange(Point(10, 20), 6, 8);
    expectPoint(rect.origin, Point(7, 16));
    EXPECT_EQ(rect.size, engine::Size(6, 8));
}

// --- numbers ---

struct RangeCase {
    const char* name;
    // The two bounds may come in either order: the "Swapped" row has 9 here and 2 in `max`, and
    // must behave like 2 to 9.
    int min;
    int max;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class RvRandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

// The fixed seed makes the 400 draws the same on every run, so a failure can be repeated. Each
// draw must lie between the sorted bounds, both included. For small ranges the set of values seen
// must also be complete, which catches an end that is never drawn.
TEST_P(RvRandomRangeTest, EveryDrawStaysInTheRangeAndSmallRangesAreCovered) {
    engine::random48().seed(7);
    const int low = std::min(GetParam().min, GetParam().max);
    const int high = std::max(GetParam().min, GetParam().max);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        const int value = RvUtils::randomRange(GetParam().min, GetParam().max);
        ASSERT_GE(value, low);
        ASSERT_LE(value, high);
        seen.insert(value);
    }
    // The subtraction is done in long long because INT_MAX - INT_MIN does not fit an int. A
    // difference below 8 means at most 8 values, few enough for 400 draws to meet them all; for 2
    // to 9 the difference is 7 and the set must hold 8. Inside the branch the int arithmetic
    // cannot overflow any more.
    if (static_cast<long long>(high) - low < 8) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low + 1));
    }
}

// The rows at INT_MAX and INT_MIN and the one over every int make a width computed in int
// overflow. The lambda turns `name` into part of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ranges, RvRandomRangeTest,
                         ::testing::Values(RangeCase{"Single", 3, 3}, RangeCase{"Ordered", 2, 9},
                                           RangeCase{"Swapped", 9, 2}, RangeCase{"FromZero", 0, 4},
                                           RangeCase{"Negative", -5, -2},
                                           RangeCase{"AcrossZero", -3, 3},
                                           RangeCase{"UpToIntMax", INT_MAX - 3, INT_MAX},
                                           RangeCase{"DownToIntMin", INT_MIN, INT_MIN + 2},
                                           RangeCase{"ZeroToIntMax", 0, INT_MAX},
                                           RangeCase{"EveryInt", INT_MIN, INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- scene helpers ---

// What a scene does when a node it returns home is back.
class HomeLog : public engine::Ref {
  public:
    // Notes the parent during the call itself, because a sprite that leaves after its glide has
    // none by the time the test looks. The pointers are not retained, so after a removal they may
    // be compared but not followed.
    void onHome(engine::Node* node) {
        homeNode = node;
        homeParent = node->getParent();
    }
    engine::Node* homeNode = nullptr;
    engine::Node* homeParent = nullptr;
};

// A scene that drops a dragged node's touch from its own moving handler.
class CancellingScene : public engine::Ref {
  public:
    // Cancels while the touch is still being handed out, which is the hard moment for it. The cast
    // is unchecked, so this handler may only be given to a ZySprite.
    void onMoving(engine::Node* node, void*) {
        ++moves;
        RvUtils::cTouchesCancelled(static_cast<ZySprite*>(node));
    }
    void onTouchEnded(engine::Node*, void*) { ++ends; }
    int moves = 0;
    int ends = 0;
};

class RvUtilsTest : public ToolkitTest {
  protected:
    EventLog log;
};

// The parent stands at (100, 50) with scale 2, so the touch at (300, 250) becomes ((300 - 100) /
// 2, (250 - 50) / 2) = (100, 100) in its space. The other way, (10, 20) becomes (100 + 20, 50 +
// 40) = (120, 90). The same results are expected whether the helper gets the bare touch or the
// event that carries it.
TEST_F(RvUtilsTest, TouchesAreReadInTheNodesParentAndBackInWorld) {
    engine::Node* parent = makeParent(scene, Point(100, 50), 2);
    engine::Node* node = engine::Node::create();
    parent->addChild(node);
    engine::Touch touch;
    touch.setTouchInfo(1, 300, 250);
    ZyMoveEvent event;
    event.touch = &touch;

    expectPoint(RvUtils::cTouchToNodeSpace(node, &touch), Point(100, 100));
    expectPoint(RvUtils::cTouchToNodeSpace(node, &event), Point(100, 100));
    expectPoint(RvUtils::cTouchToWorldSpace(node, &touch), Point(300, 250));
    expectPoint(RvUtils::cTouchToWorldSpace(node, &event), Point(300, 250));
    expectPoint(RvUtils::nodeToWorldPos(node, Point(10, 20)), Point(120, 90));
    expectPoint(RvUtils::worldToNodePos(node, Point(120, 90)), Point(10, 20));

    // Without a node or a parent the touch stays in world coordinates.
    engine::Node* loose = engine::Node::create();
    expectPoint(RvUtils::cTouchToNodeSpace(loose, &touch), Point(300, 250));
    expectPoint(RvUtils::cTouchToNodeSpace(nullptr, &touch), Point(300, 250));
    expectPoint(RvUtils::cTouchToWorldSpace(nullptr, &event), Point(300, 250));
    expectPoint(RvUtils::nodeToWorldPos(loose, Point(10, 20)), Point(10, 20));
}

// The sprite at (10, 20) under a parent at (100, 100) with scale 2 shows at (120, 140). In the new
// parent at (-50, 30) with scale 0.5 that is (170 / 0.5, 110 / 0.5) = (340, 220). Only the place
// is converted: scale and rotation are copied as numbers, so under another parent the copy can
// show at another size.
TEST_F(RvUtilsTest, ACloneSitsWhereTheSpriteIsOnScreenInTheGivenParent) {
    engine::Node* from = makeParent(scene, Point(100, 100), 2);
    engine::Node* into = makeParent(scene, Point(-50, 30), 0.5f);
    ZySprite* sprite = makeSprite("img/bell.png", Point(10, 20));
    sprite->setAnchorPoint(Point(0.2f, 0.8f));
    sprite->setScale(1.5f);
    sprite->setRotation(30);
    sprite->setOpacity(100);
    from->addChild(sprite, 7);

    ZySprite* copy = RvUtils::cloneSprite(sprite, into, -1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getParent(), into);
    expectPoint(worldPosition(copy), worldPosition(sprite));
    EXPECT_EQ(shownFile(copy), "img/bell.png");
    EXPECT_EQ(copy->getAnchorPoint(), sprite->getAnchorPoint());
    EXPECT_FLOAT_EQ(copy->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(copy->getRotation(), 30);
    EXPECT_EQ(copy->getOpacity(), 100);
    EXPECT_EQ(copy->getZOrder(), 7);
    // The saved position must be the copy's own, in its new parent's space. The sprite's numbers
    // would lead it to another place on screen.
    expectPoint(copy->getSavedPosition(), copy->getPosition());
    EXPECT_EQ(copy->getSavedZOrder(), 7);
    EXPECT_FLOAT_EQ(copy->getSavedRotate(), 30);
    // No touch behaviour comes with it.
    EXPECT_FALSE(copy->clickAble || copy->moveAble);

    // A z of 0 or more is taken; without a parent the copy joins the sprite's own.
    ZySprite* onTop = RvUtils::cloneSprite(sprite, into, 3);
    ASSERT_NE(onTop, nullptr);
    EXPECT_EQ(onTop->getZOrder(), 3);
    // Within the same parent no conversion is needed, so the local position is expected unchanged.
    ZySprite* sibling = RvUtils::cloneSprite(sprite, nullptr, -5);
    ASSERT_NE(sibling, nullptr);
    EXPECT_EQ(sibling->getParent(), from);
    expectPoint(sibling->getPosition(), Point(10, 20));
}

TEST_F(RvUtilsTest, NoCopyIsMadeWithoutAPictureOrAPlace) {
    engine::Node* into = makeParent(scene, Point(), 1);
    ZySprite* empty = ZySprite::create();
    into->addChild(empty);
    ZySprite* loose = makeSprite("img/loose.png", Point(5, 5));

    // Three ways to get no copy: a sprite that has no picture, a sprite without a parent when none
    // is given either, and no sprite at all. The count afterwards shows that nothing was left
    // behind in the target, where only `empty` is a child.
    EXPECT_EQ(RvUtils::cloneSprite(empty, into, 0), nullptr);
    EXPECT_EQ(RvUtils::cloneSprite(loose, nullptr, 0), nullptr);
    EXPECT_EQ(RvUtils::cloneSprite(nullptr, into, 0), nullptr);
    EXPECT_EQ(into->getChildrenCount(), 1u);
    // Off the stage with a parent given, its position counts as world.
    ZySprite* copy = RvUtils::cloneSprite(loose, into, 0);
    ASSERT_NE(copy, nullptr);
    expectPoint(worldPosition(copy), Point(5, 5));
}

// Three things must survive the move between parents: the place on screen, the saved home as a
// place on screen, and the running rotation. The target is scaled and turned by 90 degrees, so a
// conversion that handles offsets alone fails. With the parent as the only holder, the move also
// has to keep the sprite alive between leaving one parent and joining the next.
TEST_F(RvUtilsTest, AChangedParentKeepsTheNodeOnScreenWithItsWayHomeAndItsAction) {
    engine::Node* from = makeParent(scene, Point(40, 30), 1);
    engine::Node* into = makeParent(scene, Point(100, 50), 0.5f);
    into->setRotation(90);
    ZySprite* sprite = makeSprite("img/star.png", Point(150, 150));
    sprite->saveCurrentPosition();
    sprite->setPosition(Point(200, 220));
    from->addChild(sprite, 4);
    sprite->runAction(engine::RotateBy::create(1, 90));
    // Only the parent holds the sprite from here on.
    time.frames(1);
    const float turnBefore = sprite->getRotation();
    // Both places are read before the move and in world coordinates: (240, 250) for the sprite and
    // (190, 180) for its home. The local numbers change with the parent and could not be compared.
    const Point onScreen = worldPosition(sprite);
    const Point homeOnScreen = from->convertToWorldSpace(sprite->getSavedPosition());

    RvUtils::changeParent(sprite, into, -1);

    EXPECT_EQ(sprite->getParent(), into);
    EXPECT_EQ(from->getChildrenCount(), 0u);
    EXPECT_EQ(sprite->getZOrder(), 4);
    expectPoint(worldPosition(sprite), onScreen);
    expectPoint(into->convertToWorldSpace(sprite->getSavedPosition()), homeOnScreen);
    // If the action had stopped on the way, the rotation would still be at `turnBefore` after
    // these frames.
    time.frames(6);
    EXPECT_GT(sprite->getRotation(), turnBefore);

    RvUtils::changeParent(sprite, from, 9);
    EXPECT_EQ(sprite->getZOrder(), 9);
    expectPoint(worldPosition(sprite), onScreen);
}

TEST_F(RvUtilsTest, ChangingParentWithoutANodeOrParentChangesNothing) {
    engine::Node* into = makeParent(scene, Point(100, 50), 2);
    ZySprite* loose = makeSprite("img/loose.png", Point(5, 6));
    RvUtils::changeParent(loose, into, -1);
    EXPECT_EQ(loose->getParent(), nullptr);
    expectPoint(loose->getPosition(), Point(5, 6));

    ZySprite* placed = makeSprite("img/placed.png", Point(7, 8));
    into->addChild(placed);
    RvUtils::changeParent(placed, nullptr, -1);
    EXPECT_EQ(placed->getParent(), into);
    // The cast gives the null the same pointer type as the sprites above, so this call takes the
    // same signature as theirs.
    RvUtils::changeParent(static_cast<ZySprite*>(nullptr), into, -1);
    EXPECT_EQ(into->getChildrenCount(), 1u);
}

// --- covers ---

struct CoverCase {
    const char* name;
    bool invisibleTouchAble;
    // The expected outcome, kept apart from the flag that is passed in, so the test body does not
    // have to derive one from the other.
    bool blocksWhenHidden;
};

void PrintTo(const CoverCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes in through WithParamInterface because the fixture already has googletest's
// Test as a base; TestWithParam would bring in a second one.
class RvCoverTest : public RvUtilsTest, public ::testing::WithParamInterface<CoverCase> {};

// The layer spans (100, 100) to (500, 400), and the sprite at (380, 280) in it shows at (480,
// 380), where the taps go. A cover centred on the layer's position would reach only to (300, 250)
// and let the tap through.
TEST_P(RvCoverTest, ACoverSwallowsTouchesOnItsNodeWhileItCanTakeThem) {
    // A layout-like layer: it ignores its anchor for its position.
    engine::Layer* layout = engine::Layer::create();
    layout->setContentSize(engine::Size(400, 300));
    layout->setPosition(Point(100, 100));
    scene->addChild(layout);
    // Near the layer's far corner, well away from where its anchor would put a sprite.
    ZySprite* below = makeSprite("img/below.png", Point(380, 280));
    log.listenTo(below);
    layout->addChild(below);
    ZySprite* cover = RvUtils::createCorverSprite(layout, -100, GetParam().invisibleTouchAble);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getParent(), scene);

    const Point corner(480, 380);
    tap(corner);
    EXPECT_EQ(log.count("click"), 0);
    EXPECT_EQ(log.count("touchAble"), 0);

    cover->setVisible(false);
    tap(corner);
    // The log is never cleared, and the first tap must have left it at 0, so a count of 1 can only
    // come from the tap after hiding.
    EXPECT_EQ(log.count("click"), GetParam().blocksWhenHidden ? 0 : 1);
    // The cover never moves.
    expectPoint(cover->getPosition(), layout->getPosition());
}

INSTANTIATE_TEST_SUITE_P(Covers, RvCoverTest,
                         ::testing::Values(CoverCase{"HidingLiftsTheBlock", false, false},
                                           CoverCase{"TouchableWhenHidden", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RvUtilsTest, ANodeWithoutAParentGetsNoCover) {
    EXPECT_EQ(RvUtils::createCorverSprite(engine::Node::create(), -10, false), nullptr);
    EXPECT_EQ(RvUtils::createCorverSprite(nullptr, -10, false), nullptr);
}

// --- dragging ---

TEST_F(RvUtilsTest, AMovingNodeFollowsTheFingerOnTheFreeAxisWithItsHandlers) {
    ZySprite* below = makeSprite("img/below.png", Point(300, 300));
    log.listenTo(below);
    below->touchPriority = 0;
    stage(below);
    // The tool gets a log of its own, so that its exact order of events can be checked without
    // those of the sprite below it.
    EventLog toolLog;
    ZySprite* tool = makeSprite("img/tool.png", Point(300, 300));
    // The `false` before the priority -10 leaves the touch to others as well, and the `true,
    // false` after it frees x and locks y. The finger goes from (300, 300) to (360, 380), so the
    // tool must end at (360, 300).
    RvUtils::addMovingEventToNode(tool, &toolLog, &EventLog::onTouchAble, &EventLog::onMoving,
                                  &EventLog::onTouchEnded, false, -10, true, false, true, false);
    EXPECT_TRUE(tool->clickAble && tool->moveAble);
    EXPECT_FALSE(tool->clickEffect || tool->moveEffect);
    stage(tool);

    touchDown(1, Point(300, 300));
    touchMove(1, Point(330, 340));
    touchMove(1, Point(360, 380));
    touchUp(1, Point(360, 380));

    expectPoint(tool->getPosition(), Point(360, 300));
    EXPECT_EQ(toolLog.kinds(),
              (std::vector<std::string>{"touchAble", "moving", "moving", "touchEnded"}));
    // Not swallowing: the node below had the touch too.
    EXPECT_EQ(log.count("touchAble"), 1);
}

// The first move is followed to x = 320. After the cancel, neither the move to 380 nor the lift
// may reach the node, so the log ends without a "touchEnded".
TEST_F(RvUtilsTest, CancellingTouchesMidDragStopsTheNodeAtOnce) {
    ZySprite* sprite = makeSprite("img/drag.png", Point(300, 300));
    RvUtils::addMovingEventToNode(sprite, &log, &EventLog::onTouchAble, &EventLog::onMoving,
                                  &EventLog::onTouchEnded, true, 0, true, true, false, true);
    stage(sprite);
    touchDown(1, Point(300, 300));
    touchMove(1, Point(320, 300));
    expectPoint(sprite->getPosition(), Point(320, 300));

    RvUtils::cTouchesCancelled(sprite);
    touchMove(1, Point(380, 300));
    touchUp(1, Point(380, 300));
    expectPoint(sprite->getPosition(), Point(320, 300));
    EXPECT_EQ(log.kinds(), (std::vector<std::string>{"touchAble", "moving"}));

    // Off the dispatcher: a new touch goes nowhere.
    tap(Point(320, 300), 2);
    EXPECT_EQ(log.count("touchAble"), 1);
    EXPECT_FALSE(sprite->touchDelegateAdded);
}

TEST_F(RvUtilsTest, ANodeCanCancelItsTouchesFromItsOwnHandler) {
    CancellingScene game;
    ZySprite* sprite = makeSprite("img/drag.png", Point(300, 300));
    // The handler for the start of a touch may be null; the moves are still reported.
    RvUtils::addMovingEventToNode(sprite, &game, nullptr, &CancellingScene::onMoving,
                                  &CancellingScene::onTouchEnded, true, 0, true, true, true, false);
    stage(sprite);
    ZySprite* other = makeSprite("img/other.png", Point(600, 300));
    log.listenTo(other);
    stage(other);

    testsupport::drag({Point(300, 300), Point(320, 300), Point(340, 300), Point(360, 300)});
    // Three moves are sent but the handler cancels in the first, so one is counted, no end
    // follows, and the sprite stays at x = 320 instead of going on to 360.
    EXPECT_EQ(game.moves, 1);
    EXPECT_EQ(game.ends, 0);
    expectPoint(sprite->getPosition(), Point(320, 300));
    // The dropped touch holds no other exclusive node back.
    tap(Point(600, 300), 2);
    EXPECT_EQ(log.count("click"), 1);
}

// The glide from (300, 300) to the saved (100, 100) takes 0.2 s, so at 0.1 s the sprite must be
// strictly between the two with no call made yet. At 0.3 s it is over. The sprite has a parent of
// its own here so that the child count tells whether it was removed.
TEST_F(RvUtilsTest, AfterTheTouchTheSpriteGlidesHomeCallsBackAndLeaves) {
    engine::Node* parent = makeParent(scene, Point(), 1);
    ZySprite* sprite = makeSprite("img/towel.png", Point(100, 100));
    sprite->saveCurrentPosition();
    sprite->setPosition(Point(300, 300));
    parent->addChild(sprite);
    HomeLog home;

    RvUtils::afterTouchEndAction(sprite, 0.2f, &home, &HomeLog::onHome, true);
    time.seconds(0.1f);
    EXPECT_GT(sprite->getPositionX(), 100);
    EXPECT_LT(sprite->getPositionX(), 300);
    EXPECT_EQ(home.homeNode, nullptr);
    time.seconds(0.2f);
    EXPECT_EQ(home.homeNode, sprite);
    // Called at home, still on stage, and removed right after.
    EXPECT_EQ(home.homeParent, parent);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(RvUtilsTest, AStayingSpriteEndsAtItsSavedPosition) {
    ZySprite* sprite = makeSprite("img/towel.png", Point(100, 100));
    sprite->saveCurrentPosition();
    sprite->setPosition(Point(300, 300));
    stage(sprite);
    HomeLog home;
    RvUtils::afterTouchEndAction(sprite, 0.2f, &home, &HomeLog::onHome, false);
    time.seconds(0.3f);
    EXPECT_EQ(sprite->getParent(), scene);
    expectPoint(sprite->getPosition(), Point(100, 100));
    EXPECT_EQ(home.homeNode, sprite);
}

// The saved positions differ by (150 - 100, 80 - 100) = (50, -20), so with the leader at (300,
// 200) the follower belongs at (350, 180). Both share one parent, so its offset and scale play no
// part.
TEST_F(RvUtilsTest, AFollowerKeepsItsSavedDistanceFromTheLeader) {
    engine::Node* parent = makeParent(scene, Point(20, 10), 2);
    ZySprite* leader = makeSprite("img/front.png", Point(100, 100));
    ZySprite* follower = makeSprite("img/back.png", Point(150, 80));
    leader->saveCurrentPosition();
    follower->saveCurrentPosition();
    parent->addChild(leader);
    parent->addChild(follower);

    leader->setPosition(Point(300, 200));
    RvUtils::moveByOther(leader, follower);
    expectPoint(follower->getPosition(), Point(350, 180));
}

}  // namespace
