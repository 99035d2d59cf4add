/*
 * Checks which touches a skeleton node takes and what it does with them. The fixture places a node
 * at (600, 300) with a click handler that writes to a log, and each test adds it to the scene
 * after its own setup. Taps are judged by whether the log's click count grew. The cases cover the
 * posed picture bounds, a fixed touch size, registration with the dispatcher and dragging.
 */
#include <vector>

#include "SkeletonTestKit.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"

namespace {

using engine::Point;
using testsupport::tap;

class SkeletonTouchTest : public SkeletonTest {
  protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        node = makeSkeleton(Point(600, 300));
        ASSERT_NE(node, nullptr);
        node->setOnClick(&log, &EventLog::onClick);
    }
    void TearDown() override {
        log.entries.clear();
        SkeletonTest::TearDown();
    }
    // Which of the taps reach the node as clicks.
    std::vector<bool> clicksAt(const std::vector<Point>& points) {
        std::vector<bool> clicked;
        for (const Point& point : points) {
            const int before = log.count("click");
            tap(point);
            time.frames(1);
            clicked.push_back(log.count("click") > before);
        }
        return clicked;
    }

    EventLog log;
    ZySkeletonAnimation* node = nullptr;
};

// The last point is (40, 75) from the node, the hat's centre: the hand at (30, 70) plus the
// picture's offset (10, 5). The third, at height 150, lies above the body's 100.
TEST_F(SkeletonTouchTest, TapsHitThePosedBoundsOfThePictures) {
    scene->addChild(node);
    // The body covers (-20, 0) to (20, 100) around the node's origin, the hat a
    // 20 x 40 box turned onto the hand at (30, 70).
    EXPECT_EQ(clicksAt({Point(600, 350), Point(585, 305), Point(600, 450), Point(560, 350),
                        Point(640, 75 + 300)}),
              (std::vector<bool>{true, true, false, false, true}));

    node->playAnimation("lift", true, 0);
    time.frames(2);
    // The lift moves the body's range from 300..400 to 500..600, so the old spot misses and 550
    // hits.
    EXPECT_EQ(clicksAt({Point(600, 350), Point(600, 550)}), (std::vector<bool>{false, true}));
}

TEST_F(SkeletonTouchTest, TheNodeScaleCountsInTheBounds) {
    node->setScale(2);
    scene->addChild(node);
    // Twice as large: x from 560 to 640, y from 300 to 500 for the body.
    EXPECT_EQ(clicksAt({Point(565, 480), Point(555, 480), Point(600, 495), Point(600, 505)}),
              (std::vector<bool>{true, false, true, false}));
}

TEST_F(SkeletonTouchTest, ATouchSizeIsPlacedByTheAnchorPoint) {
    node->setAnchorPoint(Point(0.5f, 0.5f));
    node->setTouchAbleSize(engine::Size(100, 50));
    scene->addChild(node);
    // The rectangle starts at minus anchor times size: -0.5 * 100 = -50 and -0.5 * 50 = -25. On
    // screen it spans 550..650 by 275..325, so (600, 350) misses although the body picture is
    // there: the touch size replaces the picture bounds.
    EXPECT_EQ(node->getCustomizeTouchRect(), engine::Rect(-50, -25, 100, 50));
    // Around the node's origin (the node has no content size, so the anchor moves nothing).
    EXPECT_EQ(clicksAt({Point(551, 276), Point(649, 324), Point(600, 350), Point(545, 300),
                        Point(600, 330), Point(655, 300)}),
              (std::vector<bool>{true, true, false, false, false, false}));
}

TEST_F(SkeletonTouchTest, ItRegistersOnlyWhenItTakesTouchesAndLeavesOnExit) {
    engine::TouchDispatcher& dispatcher = *engine::Director::getInstance().getTouchDispatcher();
    // The dispatcher is asked by delegate pointer, so the node is converted to that base before
    // the lookup.
    auto* delegate = static_cast<engine::TargetedTouchDelegate*>(node);
    scene->addChild(node);
    EXPECT_TRUE(dispatcher.isRegistered(delegate));
    scene->removeChild(node);
    EXPECT_FALSE(dispatcher.isRegistered(delegate));

    // This one has no click handler, unlike the fixture's node, so entering the scene does not
    // register it.
    ZySkeletonAnimation* still = makeSkeleton(Point(600, 300));
    scene->addChild(still);
    EXPECT_FALSE(dispatcher.isRegistered(static_cast<engine::TargetedTouchDelegate*>(still)));
}

TEST_F(SkeletonTouchTest, AMovableSkeletonIsDraggedByItsBody) {
    node->setOnMoveEnded(&log, &EventLog::onMoveEnded);
    scene->addChild(node);
    testsupport::drag({Point(600, 350), Point(650, 360), Point(700, 370)});
    time.frames(1);
    // The node keeps its distance to the finger: the finger travels (100, 20) in two moves, and
    // (600, 300) becomes (700, 320).
    EXPECT_EQ(node->getPosition(), Point(700, 320));
    EXPECT_EQ(log.count("moveEnded"), 1);
}

}  // namespace
