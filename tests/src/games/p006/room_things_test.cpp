/*
 * Checks how the room's things behave when a finger carries and releases them: into the toy box,
 * onto the shelf or the sofa, in front of the shelf, or in the air above the floor. Each test
 * looks at the thing's parent, position, depth order and shadow, since a drop may hand the thing
 * from the layout to a piece of furniture. Falls, jumps and the box's rise are animated, so the
 * test clock runs before their end state is read.
 */
#include <gtest/gtest.h>

#include "RoomTestKit.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"

namespace {

TEST_F(RoomTest, TheRoomOpensWithItsThingsGlowsAndTheBarSlidingAway) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getPageNumber(), 1011);
    // Thirteen things, the window's frost, the sofa's and the lamp's glow.
    EXPECT_EQ(game->getGlowNodes().size(), 16u);
    for (engine::Node* glow : game->getGlowNodes())
        EXPECT_EQ(glow->getOpacity(), 1);
    // Thing 10 has a fixed depth, unlike thing 1, whose depth follows from its height in the room.
    EXPECT_EQ(thing(game, 10)->getZOrder(), 666);
    EXPECT_EQ(thing(game, 1)->getZOrder(), P006::depthOf(thing(game, 1)->getPositionY()));
    EXPECT_FALSE(game->isBarOpen());
    EXPECT_FLOAT_EQ(key(game, "propsBar")->getPositionX(), 1363 - 25);
    EXPECT_TRUE(game->getSparkleEmitter()->isActive());
    EXPECT_FALSE(game->getSnowEmitter()->isActive());
    EXPECT_TRUE(played("P006:0014girl"));
}

// Uses two things on purpose: the cushion, which the box does not take, and then the teddy, which
// it does. The box must stay at rest after the first and come up for the second.
TEST_F(RoomTest, AToyOverTheBoxJumpsInAndGoesAndOtherThingsPassOverIt) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* box = key(game, "box");
    const engine::Point rest = box->getPosition();

    ZySprite* cushion = thing(game, 1);
    carry(cushion, {worldCentre(box) + engine::Point(0, 40), worldCentre(box)});
    EXPECT_EQ(cushion->getParent(), game->getLayout());
    EXPECT_EQ(countOf("Menu:0012"), 0);
    EXPECT_FLOAT_EQ(box->getPositionY(), rest.y);

    ZySprite* teddy = thing(game, 4);
    // The test keeps its own reference, because the teddy is taken out of the box at the end and
    // its parent is still read after that. The release below balances it.
    teddy->retain();
    testsupport::touchDown(1, worldCentre(teddy));
    time_.seconds(0.3f);
    // The box comes up to be filled.
    EXPECT_FLOAT_EQ(box->getPositionY(), 80);
    testsupport::touchMove(1, worldCentre(box) + engine::Point(0, 40));
    time_.frames(1);
    // The box takes the toy during the move, before the finger is lifted. From then on the toy is
    // disabled, so the later touch up must not place it anywhere.
    EXPECT_EQ(teddy->getParent(), box);
    EXPECT_FALSE(teddy->isEnabled());
    EXPECT_EQ(countOf("Menu:0012"), 1);
    // Lifted over the seat, it is the box's still: nothing places it.
    testsupport::touchUp(1, engine::Point(1100, 310));
    time_.frames(1);
    EXPECT_EQ(teddy->getParent(), box);
    EXPECT_EQ(teddy->getZOrder(), 1);
    EXPECT_FALSE(teddy->getChildByTag(P006::kShadowTag)->isVisible());
    // Counts both carries, the cushion's and the teddy's.
    EXPECT_EQ(countOf("Common:put_out"), 2);
    time_.seconds(0.3f);
    EXPECT_EQ(teddy->getParent(), nullptr);
    teddy->release();
    // The thirteen glows less the teddy's.
    EXPECT_EQ(game->getGlowNodes().size(), 15u);
    // With the toy gone the box sinks back to where it stood.
    time_.seconds(1.5f);
    EXPECT_FLOAT_EQ(box->getPositionY(), rest.y);
}

TEST_F(RoomTest, AThingLetGoAbove400FallsToTheFloorAndAt400Stays) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* rocket = thing(game, 13);
    // The feet are at 401, one unit over the limit. The carry ends one frame after the finger is
    // lifted, so the rocket must already be lower and still have an action running.
    carry(rocket, {fingerForFeet(rocket, {700, 401})});
    EXPECT_LT(rocket->getPositionY(), 401);
    EXPECT_GT(rocket->numberOfRunningActions(), 0u);
    time_.seconds(1.5f);
    // The landing height is checked as a range and not as one value. Only x is exact, since the
    // fall is straight down.
    EXPECT_GE(rocket->getPositionY(), 20);
    EXPECT_LE(rocket->getPositionY(), 219);
    EXPECT_FLOAT_EQ(rocket->getPositionX(), 700);
    EXPECT_EQ(rocket->getZOrder(), P006::depthOf(rocket->getPositionY()));
    EXPECT_TRUE(rocket->getChildByTag(P006::kShadowTag)->isVisible());

    // Exactly 400 still counts as standing, so nothing moves in 1.5 s. The depth there is 368,
    // which is 768 - 400, and the touch priority is the same number negated.
    carry(rocket, {fingerForFeet(rocket, {700, 400})});
    ASSERT_FLOAT_EQ(rocket->getPositionY(), 400);
    time_.seconds(1.5f);
    EXPECT_FLOAT_EQ(rocket->getPositionY(), 400);
    EXPECT_EQ(rocket->getZOrder(), 368);
    EXPECT_EQ(rocket->touchPriority, -368);
}

TEST_F(RoomTest, AThingSetOnTheShelfStandsInItUntilPickedUpAgain) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* shelf = key(game, "BgProp003");
    ZySprite* cushion = thing(game, 1);
    const engine::Rect board = shelf->getContentRectInWorld();
    // The point is 125 above the shelf's lower edge, high enough for the thing to stand inside.
    const engine::Point feet(board.getMinX() + 160, board.getMinY() + 125);
    carry(cushion, {fingerForFeet(cushion, feet)});
    ASSERT_EQ(cushion->getParent(), shelf);
    // The cushion is now a child of the shelf, so its position is in the shelf's space and has to
    // be converted before it is compared with the world point.
    const engine::Point onShelf = shelf->convertToWorldSpace(cushion->getPosition());
    EXPECT_NEAR(onShelf.x, feet.x, 0.01);
    EXPECT_NEAR(onShelf.y, feet.y, 0.01);
    EXPECT_TRUE(cushion->getChildByTag(P006::kShadowTag)->isVisible());

    testsupport::touchDown(1, worldCentre(cushion));
    time_.frames(1);
    EXPECT_EQ(cushion->getParent(), game->getLayout());
    // A held thing goes back to the layout at depth 768, and its shadow is hidden until it is put
    // down.
    EXPECT_EQ(cushion->getZOrder(), 768);
    EXPECT_FALSE(cushion->getChildByTag(P006::kShadowTag)->isVisible());
    testsupport::touchMove(1, engine::Point(1000, 100));
    time_.frames(1);
    testsupport::touchUp(1, engine::Point(1000, 100));
    time_.frames(1);
    EXPECT_EQ(cushion->getParent(), game->getLayout());
}

TEST_F(RoomTest, DroppedOnTheShelfsFrontAThingComesDownInFrontAndOnTheSeatItSits) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Rect shelf = key(game, "BgProp003")->getContentRectInWorld();
    ZySprite* books = thing(game, 3);
    // Only 50 above the shelf's lower edge, so the books are not taken in. They come down 100
    // units, to 50 below that edge, and the 100 added to their depth matches that distance.
    carry(books, {fingerForFeet(books, {shelf.getMinX() + 150, shelf.getMinY() + 50})});
    EXPECT_EQ(books->getParent(), game->getLayout());
    EXPECT_EQ(books->getZOrder(), P006::depthOf(shelf.getMinY() + 50) + 100);
    time_.seconds(0.3f);
    EXPECT_FLOAT_EQ(books->getPositionY(), shelf.getMinY() - 50);
    EXPECT_TRUE(books->getChildByTag(P006::kShadowTag)->isVisible());

    ZySprite* sofa = key(game, "sofa");
    const engine::Rect s = sofa->getContentRectInWorld();
    ZySprite* ball = thing(game, 5);
    // The feet are 100 above the sofa's lower edge. As a child of the sofa the ball keeps that as
    // its own y of 100, and it gets the depth 250 there.
    carry(ball, {fingerForFeet(ball, {s.getMinX() + 300, s.getMinY() + 100})});
    ASSERT_EQ(ball->getParent(), sofa);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 100);
    EXPECT_EQ(ball->getZOrder(), 250);
}

}  // namespace
