/*
 * Plays rounds of the gift-box game with simulated fingers on a test clock and reads the outcome
 * from the game's getters, the running page and the recorded sounds. A round goes from a box in
 * play, through a tap or a drop that releases its toy, to the toy leaving the world, which makes
 * way for the next box. The waits between steps matter, because a box or toy has to be in place
 * before it can be touched or thrown. Tests about one particular toy use bringOut, which opens
 * boxes and throws out the other toys until that one appears.
 */
#include <gtest/gtest.h>

#include "GiftBoxTestKit.h"
#include "engine/RecordingAudioEngine.h"
#include "engine/View.h"

namespace {

// A box's turn ends when it leaves the world, opened or not. throwOut sets the body at x = 60 and
// runs two frames, enough for the game to put up a successor, and the toy count has to stay at 0.
TEST_F(GiftBoxTest, ABoxThrownOutUnopenedBringsTheNextBoxAndNoToy) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1013);
    ZySprite* first = game->getBox();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(game->bodyOf(first), nullptr);
    EXPECT_EQ(game->getBoxIndex(), 1);
    EXPECT_TRUE(played("P008:0012"));
    throwOut(game, first);
    // The next box is on its way down, not yet under physics.
    ASSERT_NE(game->getBox(), nullptr);
    EXPECT_EQ(game->bodyOf(game->getBox()), nullptr);
    EXPECT_EQ(game->getToysMade(), 0);
    time_.seconds(1.5f);
    EXPECT_EQ(game->getBoxIndex(), 2);
}

TEST_F(GiftBoxTest, BoxesLandOnTheFloorOfWideAndTallScreens) {
    for (const engine::Size frame : {engine::Size(1363, 768), engine::Size(2000, 900)}) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        // Each size gets a fresh start: the old application goes first, the sandbox restarts and
        // receives its content again, and the frame size is set before launch() so that the stage
        // and the game are built for it.
        delegate_.reset();
        sandbox_.relaunch();
        sandbox_.useGeneratedContent();
        engine::Director::getInstance().getView()->setFrameSize(frame.width, frame.height);
        launch();
        showStage();
        P008* game = openGame();
        ASSERT_NE(game, nullptr);
        ZySprite* box = game->getBox();
        time_.seconds(2);
        // A box that had left the world would have been replaced, as in the test above, so the
        // same pointer after two seconds means it stayed in play.
        EXPECT_EQ(game->getBox(), box);
        b2Body* body = game->bodyOf(box);
        ASSERT_NE(body, nullptr);
        EXPECT_LT(std::fabs(body->GetLinearVelocity().y), 0.5f);
        // Physics positions are in units of 32 points, so 4.6875 is 150 points above the visible
        // bottom. With the origin at y = 0 the body may lie between 3.1875 and 8.1875.
        const float floor = engine::Director::getInstance().getVisibleOrigin().y / 32 + 4.6875f;
        EXPECT_NEAR(body->GetPosition().y, floor + 1, 2.5f);
    }
}

TEST_F(GiftBoxTest, TappedBoxesTakeTurnsAndACarriedOneGoesWhereItIsDropped) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    const int first = openBoxByTap(game);
    EXPECT_EQ(game->getBoxTarget(), 1);
    EXPECT_EQ(game->getNextTapTarget(), 2);
    ASSERT_NE(first, 0);
    EXPECT_EQ(game->getToysMade(), 1);
    EXPECT_TRUE(played("P010:0013elf"));
    // The girl visits a boy: both voices, the boy's first.
    EXPECT_TRUE(played("P008:0013boy"));
    EXPECT_TRUE(played("P008:0013girl"));
    EXPECT_TRUE(played("Common:boy_11"));
    throwOut(game, game->getToy(first));
    time_.seconds(1.5f);

    // Carried to the friend and let go over its drop area.
    ZySprite* box = game->getBox();
    ASSERT_NE(box, nullptr);
    carryTo(box, worldCentre(game->getLayout()->getSubNodeByKey("judge02")));
    time_.seconds(3);
    // The next tap was due at 2 as well, so the target alone would not tell a drop from a tap. The
    // turn still standing at 2 shows that the drop did not use it up.
    EXPECT_EQ(game->getBoxTarget(), 2);
    EXPECT_EQ(game->getNextTapTarget(), 2);
    EXPECT_EQ(game->getToysMade(), 2);
}

TEST_F(GiftBoxTest, OverlappingDropAreasGiveTheBoxToTheFirstPet) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    engine::Node* first = game->getLayout()->getSubNodeByKey("judge01");
    engine::Node* second = game->getLayout()->getSubNodeByKey("judge02");
    // With both areas at one position the drop point fits either of them, so only their precedence
    // decides.
    second->setPosition(first->getPosition());
    carryTo(game->getBox(), worldCentre(first));
    time_.seconds(3);
    EXPECT_EQ(game->getBoxTarget(), 1);
    EXPECT_EQ(game->getToysMade(), 1);
}

TEST_F(GiftBoxTest, TheHorseRocksTwiceForAClockwiseCircleOnly) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringOut(game, P008::kHorseTag));
    // Extra time for the circle and the hint to appear. While they wait for the finger, the horse
    // itself is disabled.
    time_.seconds(1.2f);
    ASSERT_NE(game->getGestureCircle(), nullptr);
    ASSERT_NE(game->getHint(), nullptr);
    ZySprite* horse = game->getToy(P008::kHorseTag);
    EXPECT_FALSE(horse->isEnabled());
    const engine::Point centre = horse->getParent()->convertToWorldSpace(horse->getPosition());
    // World y grows upwards, so the wrong way runs from (100, 0) at step 0 to (0, 100) at step 6,
    // relative to the centre. It must leave the circle in place for another try.
    circleAround(centre, false);
    EXPECT_NE(game->getGestureCircle(), nullptr);
    EXPECT_TRUE(played("P008:0006"));
    circleAround(centre, true);
    EXPECT_EQ(game->getGestureCircle(), nullptr);
    EXPECT_EQ(game->getHint(), nullptr);
    EXPECT_TRUE(played("P008:0009"));
    EXPECT_TRUE(sandbox_.audio().isBackgroundMusicPaused());
    // Long enough for both plays. The music stays paused from the accepted circle until they are
    // over, when the horse takes touches again.
    time_.seconds(8);
    EXPECT_EQ(game->getHorsePlays(), 2);
    EXPECT_TRUE(horse->isEnabled());
    EXPECT_FALSE(sandbox_.audio().isBackgroundMusicPaused());
}

TEST_F(GiftBoxTest, AToyThatLeavesTakesItsCircleAlong) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringOut(game, P008::kHorseTag));
    time_.seconds(1.2f);
    ASSERT_NE(game->getGestureCircle(), nullptr);
    throwOut(game, game->getToy(P008::kHorseTag));
    EXPECT_EQ(game->getGestureCircle(), nullptr);
    EXPECT_EQ(game->getHint(), nullptr);
    // Null getters would also fit a circle that was forgotten but still attached, so the children
    // are searched too.
    for (engine::Node* child : game->getChildren())
        EXPECT_EQ(dynamic_cast<GestureCircle*>(child), nullptr);
}

TEST_F(GiftBoxTest, TheCarsTripHoldsTheWorldStillUntilItIsBack) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringOut(game, P008::kCarTag));
    time_.seconds(1.2f);
    ASSERT_NE(game->getGestureCircle(), nullptr);
    ZySprite* car = game->getToy(P008::kCarTag);
    // Kept in the parent's coordinates, as getPosition() returns them for the later comparisons;
    // only the finger needs world space.
    const engine::Point home = car->getPosition();
    circleAround(car->getParent()->convertToWorldSpace(home), true);
    EXPECT_FALSE(game->isTicking());
    EXPECT_TRUE(played("P008:0007"));
    time_.seconds(1);
    EXPECT_NE(car->getPosition(), home);
    time_.seconds(1.5f);
    EXPECT_TRUE(game->isTicking());
    EXPECT_EQ(car->getPosition(), home);
    EXPECT_TRUE(car->isEnabled());
}

TEST_F(GiftBoxTest, TheBouncerAsksForWallsThatAnyGrabTakesDown) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringOut(game, P008::kBouncerTag));
    time_.seconds(1);
    EXPECT_FALSE(game->hasWalls());
    ZySprite* bouncer = game->getToy(P008::kBouncerTag);
    const engine::Point at = worldCentre(bouncer);
    testsupport::touchDown(1, at);
    // Ten steps of 15 lift the bouncer by 150 points. It is active while still held, but the walls
    // wait until after the release.
    for (int step = 1; step <= 10; ++step) {
        time_.frames(1);
        testsupport::touchMove(1, at + engine::Point(0, 15.0f * step));
    }
    EXPECT_TRUE(game->isBouncerActive());
    EXPECT_FALSE(game->hasWalls());
    testsupport::touchUp(1, at + engine::Point(0, 150));
    time_.seconds(2);
    EXPECT_TRUE(game->hasWalls());
    // The centre is computed anew because the bouncer is no longer where it was first grabbed.
    testsupport::touchDown(1, worldCentre(bouncer));
    time_.frames(1);
    EXPECT_FALSE(game->hasWalls());
    testsupport::touchUp(1, worldCentre(bouncer));
}

TEST_F(GiftBoxTest, TheSixthToyThrownOutEndsTheGameWithFireworks) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    for (int round = 0; round < P008::kToyCount; ++round) {
        const int tag = openBoxByTap(game);
        ASSERT_NE(tag, 0) << "round " << round;
        // The horse and the car get time for their circle, so the throw also covers a toy that
        // leaves while its circle is up.
        if (tag == P008::kHorseTag || tag == P008::kCarTag)
            time_.seconds(1.2f);
        // In the sixth round every toy has been released, yet the game is not over: the last toy's
        // leaving ends it, not its opening.
        EXPECT_FALSE(game->isFinished());
        throwOut(game, game->getToy(tag));
        time_.seconds(1.5f);
    }
    EXPECT_EQ(game->getToysMade(), 6);
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(game->getBox(), nullptr);
    EXPECT_TRUE(played("Common:effect"));
    EXPECT_TRUE(played("P008:0015boy"));
    time_.seconds(1.5f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

TEST_F(GiftBoxTest, VoicesFollowThePairOfPets) {
    struct Case {
        int pet, friendPet;
        bool boy, girl;
    };
    // The pair's clips sound once for each sex present: 2 with 3 is two girls, which gives one
    // girl clip and no boy clip.
    const Case cases[] = {{2, 5, true, true}, {2, 3, false, true}, {4, 6, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pet << " visits " << c.friendPet);
        P008* game = openGame(c.pet, c.friendPet);
        ASSERT_NE(game, nullptr);
        // The sound record runs on across the pairs, so played() would still find clips from an
        // earlier one. For 2 and 3 the boy count already holds the clip of 2 and 5, and only the
        // difference of 0 is telling.
        const int boys = countOf("P008:0013boy");
        const int girls = countOf("P008:0013girl");
        const char* friendVoice = c.friendPet >= 4 ? "Common:boy_11" : "Common:girl_11";
        const int friendVoices = countOf(friendVoice);
        ASSERT_NE(openBoxByTap(game), 0);
        EXPECT_EQ(countOf("P008:0013boy") - boys, c.boy ? 1 : 0);
        EXPECT_EQ(countOf("P008:0013girl") - girls, c.girl ? 1 : 0);
        EXPECT_EQ(countOf(friendVoice) - friendVoices, 1);
    }
}

TEST_F(GiftBoxTest, LeavingDuringAPerformanceBringsTheMusicBack) {
    P008* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(bringOut(game, P008::kFirstToyTag));
    time_.seconds(1.5f);
    tapNode(game->getToy(P008::kFirstToyTag));
    EXPECT_TRUE(played("P008:0005"));
    EXPECT_TRUE(sandbox_.audio().isBackgroundMusicPaused());
    // The performance is cut short here, so its normal end cannot be what resumes the music;
    // leaving has to do it.
    pressBackKey();
    EXPECT_FALSE(sandbox_.audio().isBackgroundMusicPaused());
    EXPECT_TRUE(game->isLeaving());
}

}  // namespace
