/*
 * Checks how leaves, stains and lather come off the reindeer when tools are dragged over it. Each
 * test picks a tool up, moves the held finger so that the working part of the tool reaches its
 * target, and lifts it before taking the next tool. Stains need two steps: lather first, then
 * water, towel or dryer. The kit's binLeaf, latherAt and blowAt leave the finger down and store
 * its place in lastFinger_, so the caller must lift it.
 */
#include <gtest/gtest.h>

#include "BathTestKit.h"

namespace {

TEST_F(BathTest, ALeafFallsIntoTheBinOnlyWithin25OfItsMiddle) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    binLeaf(game, 0, 26);
    ASSERT_NE(game->getCarriedLeaf(), nullptr);
    EXPECT_TRUE(played("P009:0003"));
    EXPECT_FALSE(game->getLeaves()[0].done);
    // From 26 beside the middle, two half-point steps bring the leaf to 25, where it drops
    // although the finger is still down.
    moveFinger(lastFinger_, lastFinger_ - engine::Point(1, 0), 2);
    EXPECT_TRUE(game->getLeaves()[0].done);
    EXPECT_EQ(game->getCarriedLeaf(), nullptr);
    time_.seconds(1);
    EXPECT_TRUE(played("P009:0004"));
    lift(lastFinger_);
    time_.seconds(1);
    EXPECT_EQ(remaining(game->getLeaves()), 4);
}

TEST_F(BathTest, ALeafLetGoOffTheBinGoesBackOnTheReindeer) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    binLeaf(game, 1, 80);
    ASSERT_NE(game->getCarriedLeaf(), nullptr);
    lift(lastFinger_);
    time_.seconds(1);
    EXPECT_EQ(game->getCarriedLeaf(), nullptr);
    EXPECT_TRUE(game->getLeaves()[1].sprite->isVisible());
    EXPECT_FALSE(game->getLeaves()[1].done);
    // The gloves picked up again at once: the bin's pending slide out must not come.
    const engine::Point again = pickUp(game, "gloves");
    time_.seconds(1);
    // A right edge beyond x = 0 means the bin has not slid out to the left during the second's
    // wait.
    EXPECT_GT(ZyUtils::calculateAABBInWorld(game->getBinFront()).getMaxX(), 0);
    lift(again);
}

TEST_F(BathTest, OnlyLatherLetsTheWaterWashAStainOff) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    // A reference into the game's own list, so each later look at done sees the current state.
    const P009::_thing& stain = game->getStains()[3];
    const engine::Point at = worldOf(stain.sprite);

    // Rinsing the bare stain: it gets wet, not clean.
    const engine::Point start = pickUp(game, "sprinkler");
    // Measured after the pick-up, with the tool already in the hand. The finger then moves by the
    // same vector that takes the nozzle to its target.
    const engine::Point nozzle = worldOf(game->getTool("sprinkler")) + engine::Point(-25, 5);
    const engine::Point target = at + engine::Point(95, 25);
    moveFinger(start, fingerFor(start, nozzle, target));
    time_.seconds(0.6f);
    EXPECT_FALSE(stain.done);
    EXPECT_TRUE(played("P009:0006"));
    lift(fingerFor(start, nozzle, target));
    time_.seconds(0.5f);

    latherAt(game, at, 1.0f);
    EXPECT_FALSE(game->getBubbles().empty());
    EXPECT_TRUE(played("P009:0005"));
    lift(lastFinger_);
    time_.seconds(0.5f);
    EXPECT_FALSE(stain.done);

    // Sweeping the water over the lather.
    const engine::Point again = pickUp(game, "sprinkler");
    const engine::Point from = worldOf(game->getTool("sprinkler")) + engine::Point(-25, 5);
    engine::Point finger = again;
    // The sweep tries up to 7 rows of 11 places and stops once the stain is gone, so the test does
    // not depend on the exact spot where the water lands.
    for (float dy = -40; dy <= 200 && !stain.done; dy += 40) {
        for (float dx = 40; dx <= 240 && !stain.done; dx += 20) {
            // Each place is worked out from the pick-up pair, not from the previous step, so
            // rounding does not add up.
            const engine::Point next = fingerFor(again, from, at + engine::Point(dx, dy));
            moveFinger(finger, next, 3);
            finger = next;
            time_.seconds(0.25f);
        }
    }
    EXPECT_TRUE(stain.done);
    EXPECT_FALSE(stain.sprite->isVisible());
    lift(finger);
}

TEST_F(BathTest, TheTowelAndTheDryerTakeLatherAndTheStainsUnderItAway) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    const P009::_thing& rubbed = game->getStains()[4];
    const engine::Point rubAt = worldOf(rubbed.sprite);
    latherAt(game, rubAt, 0.6f);
    lift(lastFinger_);
    time_.seconds(0.5f);
    const std::size_t lather = game->getBubbles().size();
    ASSERT_GT(lather, 0u);

    const engine::Point start = pickUp(game, "towel");
    moveFinger(start, rubAt);
    // Rubbing needs movement: the towel swings 12 points to either side on alternate frames, for
    // at most 70 frames.
    for (int rub = 0; rub < 70 && !rubbed.done; ++rub) {
        testsupport::touchMove(1, rubAt + engine::Point(rub % 2 == 0 ? 12.0f : -12.0f, 0));
        time_.frames(1);
    }
    EXPECT_TRUE(rubbed.done);
    EXPECT_LT(game->getBubbles().size(), lather);
    EXPECT_TRUE(played("P009:0009"));
    lift(rubAt);
    time_.seconds(0.5f);

    const P009::_thing& blown = game->getStains()[1];
    const engine::Point blowAtPoint = worldOf(blown.sprite);
    latherAt(game, blowAtPoint, 0.6f);
    lift(lastFinger_);
    time_.seconds(0.5f);
    // Lather alone does not clean, so the dryer has to be what removes this stain.
    EXPECT_FALSE(blown.done);
    blowAt(game, blowAtPoint, 1.5f);
    EXPECT_TRUE(blown.done);
    EXPECT_TRUE(played("P009:0008"));
    lift(lastFinger_);
    EXPECT_EQ(game->getDryerEmitter(), nullptr);
}

}  // namespace
