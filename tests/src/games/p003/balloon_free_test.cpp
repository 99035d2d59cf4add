/*
 * Checks a balloon from the moment it is full: where its physics body starts, how it rises and
 * comes to rest under the top edge, and how a tap pops it. The tests open a game through the
 * BalloonTest fixture, free balloons with holdUntilFull or freeBalloon, and let the test clock run
 * before they look at body, picture and counters. Body positions are in physics units and are
 * multiplied by 32 to compare them with screen points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BalloonTestKit.h"
#include "engine/Director.h"
#include "shapes/ShapeCache.h"

namespace {

TEST_F(BalloonTest, AFullBalloonStickingOutIsMovedInsideTheScreen) {
    struct Case {
        const char* where;
        engine::Point finger;
        engine::Point placed;
    };
    // The knot is at the finger; the balloon is 120 wide and 160 tall above it.
    const Case cases[] = {
        {"top", {700, 700}, {700, 608}},     {"left", {20, 300}, {60, 300}},
        {"right", {1350, 300}, {1303, 300}}, {"top left", {10, 760}, {60, 608}},
        {"inside", {700, 300}, {700, 300}},
    };
    // The knot is the middle of the balloon's lower edge, so half the width, 60, must fit on
    // either side of it and the full 160 above it. A finger at x 20 therefore gives 60, and one at
    // y 700 or 760 gives 608, since 608 + 160 = 768.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        P003* game = openGame();
        ASSERT_NE(game, nullptr);
        holdUntilFull(game, 4, c.finger);
        ZySprite* balloon = game->getBalloon(4);
        b2Body* body = P003::bodyOf(balloon);
        ASSERT_NE(body, nullptr);
        // The body starts where the balloon was moved to.
        EXPECT_NEAR(body->GetPosition().x * 32, c.placed.x, 1.5f);
        EXPECT_NEAR(body->GetPosition().y * 32, c.placed.y, 1.5f);
        // Finger 4 is lifted before the next case puts it down again in a newly opened game.
        testsupport::touchUp(4, c.finger);
        time_.frames(1);
    }
}

TEST_F(BalloonTest, FreeBalloonsRiseToTheTopAndStayInsideTheScreen) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    for (int n : {1, 2, 8})
        freeBalloon(game, n);
    time_.seconds(6);
    for (int n : {1, 2, 8}) {
        SCOPED_TRACE(n);
        ZySprite* balloon = game->getBalloon(n);
        const engine::Rect box = ZyUtils::calculateAABBInWorld(balloon);
        EXPECT_GT(box.getMaxY(), 740);
        // The picture reaches a little above the body's top.
        EXPECT_LE(box.getMaxY(), 773);
        EXPECT_GE(box.getMinX(), -2);
        EXPECT_LE(box.getMaxX(), 1365);
    }
}

TEST_F(BalloonTest, FreeBalloonsKeepTheirShapesAfterTheCachePurgeOrAReset) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    // The purge falls between opening the game and freeing a balloon. Balloon 6 must thus find its
    // shape after a purge, and balloon 7 after a purge and a full reset.
    engine::Director::getInstance().purgeCachedData();
    for (int n : {6, 7}) {
        SCOPED_TRACE(n);
        // Another game may drop every shape in between.
        if (n == 7)
            shapes::ShapeCache::getInstance().reset();
        ZySprite* balloon = freeBalloon(game, n);
        b2Body* body = P003::bodyOf(balloon);
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->GetFixtureList(), nullptr);
        EXPECT_FLOAT_EQ(balloon->getAnchorPoint().x, 0.5f);
        EXPECT_FLOAT_EQ(balloon->getAnchorPoint().y, 0.0f);
        EXPECT_GT(body->GetMass(), 0);
    }
}

TEST_F(BalloonTest, ATapPopsAFreeBalloonOnceAndCountsIt) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* balloon = freeBalloon(game, 3);
    time_.seconds(3);
    ASSERT_NE(P003::bodyOf(balloon), nullptr);
    // Taken before the taps, so that a drop of exactly one shows that two fingers did not remove
    // two bodies.
    const int bodies = game->getWorld()->GetBodyCount();
    const engine::Point at = worldCentre(balloon);
    testsupport::tap(at);
    // A second finger inside the moment before it disappears.
    testsupport::tap(at, 2);
    auto* pop = dynamic_cast<ZySkeletonAnimation*>(balloon->getChildByTag(P003::kPopTag));
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(P003::bodyOf(balloon), nullptr);
    EXPECT_EQ(game->getWorld()->GetBodyCount(), bodies - 1);
    EXPECT_EQ(flagOf(balloon), P003::kPopped);
    time_.seconds(0.1f);
    // By now the balloon is hidden and scaled to nothing; this third tap must leave both the sound
    // and the counter at one.
    testsupport::tap(at, 3);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FLOAT_EQ(balloon->getScale(), 0.0f);
    EXPECT_EQ(countOf("P003:0004"), 1);
    EXPECT_EQ(game->getBalloonsDone(), 1);
}

TEST_F(BalloonTest, ABalloonOnItsHolderDoesNotPop) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    // The handler is called directly, so it is the handler itself that must refuse a balloon still
    // on its holder, whatever the touch handling lets through.
    game->onBallClicked(game->getBalloon(1), nullptr);
    EXPECT_FALSE(played("P003:0004"));
    EXPECT_EQ(game->getBalloonsDone(), 0);
    EXPECT_TRUE(game->getBalloon(1)->isVisible());
}

}  // namespace
