/*
 * Follows a balloon from limp on its holder, through blowing, to one of three ends: limp again,
 * escaped, or free with a physics body. The tests drive the blowing either in exact steps, with
 * grabWithoutSteps and blow, or by the clock, with holdUntilFull or a plain touch. The picture
 * name, the scale, the flag and the parent of balloon and holder together tell which state it is
 * in.
 */
#include <gtest/gtest.h>

#include "BalloonTestKit.h"
#include "pet/Model.h"

namespace {

TEST_F(BalloonTest, TheRoomHoldsEightLimpBalloonsOnTheirHoldersAndBothPets) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1008);
    for (int n = 1; n <= P003::kBalloonCount; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(game->getHolder(n), nullptr);
        ZySprite* balloon = game->getBalloon(n);
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(game->getHolder(n)->getTag(), n);
        // While limp, the balloon is a child of its holder; the two change places in the node tree
        // once it is free.
        EXPECT_EQ(balloon->getParent(), game->getHolder(n));
        EXPECT_EQ(flagOf(balloon), P003::kOnHolder);
        EXPECT_NE(balloon->getSpriteFileName().find("_s.png"), std::string::npos);
    }
    ASSERT_NE(game->getPet(1), nullptr);
    ASSERT_NE(game->getPet(2), nullptr);
    EXPECT_EQ(game->getPet(1)->getModelNo(), 5);
    EXPECT_EQ(game->getPet(2)->getModelNo(), 2);
    // The girl's greeting has no recording; it is asked for all the same.
    EXPECT_TRUE(played("P003:0006girl"));
}

TEST_F(BalloonTest, ReleasedAtHalfOrLessItGoesLimpAndPastHalfItEscapes) {
    struct Case {
        int steps;
        bool escapes;
    };
    // 24 and 25 steps lie on either side of the limit between going limp and escaping. 149 is the
    // last count at which a release still matters, because step 150 frees the balloon by itself.
    for (const Case c : {Case{0, false}, Case{24, false}, Case{25, true}, Case{149, true}}) {
        SCOPED_TRACE(c.steps);
        P003* game = openGame();
        ASSERT_NE(game, nullptr);
        ZySprite* holder = game->getHolder(3);
        const engine::Point home = holder->getPosition();
        ZySprite* balloon = grabWithoutSteps(game, 3);
        EXPECT_TRUE(played("P003:0001"));
        EXPECT_EQ(balloon->getSpriteFileName().find("_s.png"), std::string::npos);
        // Blowing swaps the limp picture for the full one and starts that at 0.4. Going limp
        // brings back the "_s.png" picture at scale 1, so a scale of 1 alone does not mean a full
        // balloon.
        EXPECT_FLOAT_EQ(balloon->getScale(), 0.4f);
        blow(game, balloon, c.steps);
        // The finger drags the holder away from home first; otherwise the later checks of its
        // position could not tell a return from never having moved.
        testsupport::touchMove(3, onString(game, 3) + engine::Point(40, 60));
        time_.frames(2);
        testsupport::touchUp(3, onString(game, 3));
        time_.seconds(0.3f);
        EXPECT_EQ(played("P003:0002"), c.escapes);
        // The flying balloon is reported as its holder, not as the balloon sprite, since the
        // holder is what moves with the balloon on it.
        EXPECT_EQ(game->getFlyingBalloon() == holder, c.escapes);
        if (c.escapes) {
            EXPECT_FALSE(holder->isEnabled());
            EXPECT_FALSE(balloon->isEnabled());
            EXPECT_NE(holder->getPosition(), home);
        } else {
            EXPECT_TRUE(holder->isEnabled());
            EXPECT_EQ(holder->getPosition(), home);
            EXPECT_EQ(holder->getZOrder(), holder->getSavedZOrder());
            EXPECT_FLOAT_EQ(balloon->getScale(), 1.0f);
            EXPECT_NE(balloon->getSpriteFileName().find("_s.png"), std::string::npos);
        }
        EXPECT_EQ(game->getBalloonsDone(), 0);
    }
}

TEST_F(BalloonTest,
       TheHundredAndFiftiethStepFreesTheBalloonUnderTheFingerAndTheReleaseDoesNothing) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* holder = game->getHolder(5);
    ZySprite* balloon = grabWithoutSteps(game, 5);
    blow(game, balloon, 149);
    // One step short of full nothing has changed yet: the balloon still hangs on its holder.
    EXPECT_EQ(balloon->getParent(), holder);
    EXPECT_TRUE(holder->isEnabled());
    blow(game, balloon, 1);
    EXPECT_TRUE(played("P003:0007boy"));
    EXPECT_FALSE(holder->isEnabled());
    // The balloon moves up into the layout and the holder becomes its child, drawn behind it at
    // -1, so the string follows the balloon from here on. The tag must survive the move, as it
    // still tells which balloon this is.
    EXPECT_EQ(balloon->getParent(), game->getLayout());
    EXPECT_EQ(balloon->getTag(), 5);
    EXPECT_EQ(holder->getParent(), balloon);
    EXPECT_EQ(holder->getZOrder(), -1);
    time_.frames(2);
    b2Body* body = P003::bodyOf(balloon);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(flagOf(balloon), P003::kFree);
    EXPECT_TRUE(body->IsFixedRotation());
    EXPECT_NE(body->GetFixtureList(), nullptr);

    // The balloon no longer belongs to the finger, so lifting it must neither play the escape
    // sound nor start a flight.
    testsupport::touchUp(5, onString(game, 5));
    time_.frames(2);
    EXPECT_FALSE(played("P003:0002"));
    EXPECT_EQ(game->getFlyingBalloon(), nullptr);
    EXPECT_EQ(flagOf(balloon), P003::kFree);
    EXPECT_EQ(game->getBalloonsDone(), 0);
}

TEST_F(BalloonTest, HeldByTheClockTheBalloonIsFreeWhileTheFingerIsStillDown) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point at = onString(game, 2) + engine::Point(0, 80);
    holdUntilFull(game, 2, at);
    ZySprite* balloon = game->getBalloon(2);
    ASSERT_NE(P003::bodyOf(balloon), nullptr);
    // Its knot rose from the finger, and its string hangs under it.
    EXPECT_GT(balloon->getPositionY(), at.y);
    EXPECT_NEAR(balloon->getPositionX(), at.x, 1.0f);
    EXPECT_EQ(game->getHolder(2)->getParent(), balloon);
    testsupport::touchUp(2, at);
    time_.frames(2);
    EXPECT_FALSE(played("P003:0002"));
}

TEST_F(BalloonTest, ATapOnALimpBalloonStartsItsHolderBlowing) {
    P003* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* balloon = game->getBalloon(7);
    // The finger lands on the balloon and not on the string, yet the blowing must start. Ten
    // frames are too few to pass half, so the release makes it limp again.
    testsupport::touchDown(1, worldCentre(balloon));
    time_.frames(10);
    EXPECT_TRUE(played("P003:0001"));
    EXPECT_GT(balloon->getScale(), 0.42f);
    testsupport::touchUp(1, worldCentre(balloon));
    time_.seconds(0.3f);
    EXPECT_FLOAT_EQ(balloon->getScale(), 1.0f);
    EXPECT_EQ(game->getBalloonsDone(), 0);
}

}  // namespace
