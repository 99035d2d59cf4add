/*
 * Covers how the bath ends and how it is left: by drying a clean reindeer, by the back key, or
 * with a tool still in the hand. The end needs no leaves, stains or lather left and then three
 * seconds of blowing in one hold, so cleanTheReindeer runs before the drying test. The back key
 * deals with what is on top first, the story or the photo, and leaves the game only when neither
 * is open.
 */
#include <gtest/gtest.h>

#include "BathTestKit.h"
#include "engine/RecordingAudioEngine.h"
#include "pet/Model.h"

namespace {

class BathEndTest : public BathTest {
  protected:
    // Every leaf into the bin, every stain lathered and blown away: nothing left to do.
    void cleanTheReindeer(P009* game) {
        // On its way to one leaf the glove may take another: each round takes the first left.
        for (int round = 0; round < 2 * P009::kLeafCount && remaining(game->getLeaves()) > 0;
             ++round) {
            // The loop condition guarantees a leaf that is not done, so this search stops inside
            // the list.
            int next = 0;
            while (game->getLeaves()[next].done)
                ++next;
            binLeaf(game, next);
            lift(lastFinger_);
            time_.seconds(0.8f);
        }
        // Stains are lathered first and dried afterwards, because the dryer takes a stain only
        // along with the lather over it.
        for (int k = 0; k < P009::kStainCount; ++k) {
            latherAt(game, worldOf(game->getStains()[k].sprite), 0.4f);
            lift(lastFinger_);
            time_.seconds(0.4f);
        }
        // Each round aims at the first bubble still there, since one blow may clear several. The
        // limit of 40 keeps a stubborn bubble from hanging the test; callers check that the list
        // is empty.
        for (int round = 0; round < 40 && !game->getBubbles().empty(); ++round) {
            blowAt(game, worldOf(game->getBubbles().front().sprite), 0.7f);
            lift(lastFinger_);
            time_.seconds(0.3f);
        }
    }
    engine::Point reindeerMiddle(P009* game) { return worldCentre(game->getZones().front().layer); }
    static int airBubbles(P009* game) {
        int count = 0;
        // Only direct children of the layout are searched, and each sprite whose file name
        // contains the text adds 1.
        for (engine::Node* child : game->getLayout()->getChildren())
            if (auto* sprite = dynamic_cast<ZySprite*>(child))
                count += sprite->getSpriteFileName().find("airBubble") != std::string::npos;
        return count;
    }
};

TEST_F(BathEndTest, NothingEndsWhileTheReindeerIsDirty) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    // Four seconds is more than a clean reindeer would need, so the remaining dirt is what holds
    // the end back.
    blowAt(game, reindeerMiddle(game), 4);
    EXPECT_FALSE(game->isCounting());
    EXPECT_FALSE(game->isGameOver());
    EXPECT_TRUE(played("P009:0008"));
    lift(lastFinger_);
}

TEST_F(BathEndTest, ACleanReindeerBlownDryForThreeSecondsInOneHoldEndsTheBath) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    cleanTheReindeer(game);
    ASSERT_EQ(remaining(game->getLeaves()), 0);
    ASSERT_EQ(remaining(game->getStains()), 0);
    ASSERT_TRUE(game->getBubbles().empty());
    EXPECT_FALSE(game->getLeafArrow()->isVisible());

    // The dryer blows from the moment it is taken up: 2.9 s in all with the reach.
    blowAt(game, reindeerMiddle(game), 2.5f);
    EXPECT_TRUE(game->isCounting());
    // The 2.9 s are 0.15 s for the pick-up, 15 frames for the reach and 2.5 s of holding. Lifting
    // the finger must set the time back to 0.
    EXPECT_LT(game->getDryBlowTime(), 3);
    lift(lastFinger_);
    EXPECT_FALSE(game->isGameOver());
    EXPECT_FLOAT_EQ(game->getDryBlowTime(), 0);
    time_.seconds(0.5f);

    blowAt(game, reindeerMiddle(game), 2.5f);
    // Had the first hold been kept, the total would be about 5.8 s and the bath over by now. Half
    // a second more takes this hold to about 3.4 s.
    EXPECT_FALSE(game->isGameOver());
    time_.seconds(0.5f);
    EXPECT_TRUE(game->isGameOver());
    // The finger is still down here, so the end itself has to stop the dryer without waiting for
    // the release.
    EXPECT_EQ(game->getDryerEmitter(), nullptr);
    EXPECT_TRUE(played("Common:santa_05"));
    EXPECT_TRUE(played("P009:0010girl"));
    ASSERT_NE(game->getPet(), nullptr);
    lift(lastFinger_);
    time_.seconds(1);
    for (const char* tool : {"gloves", "showerGel", "sprinkler", "towel", "hair"})
        EXPECT_FALSE(game->getTool(tool)->isEnabled()) << tool;
    time_.seconds(5.2f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

TEST_F(BathEndTest, AirBubblesRiseAtMostOnceEveryTwoSeconds) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    latherAt(game, worldOf(game->getStains()[0].sprite), 3.5f);
    // The hold lasts about 3.9 s with the reach. With gaps of two seconds, a third bubble could
    // come no sooner than 4 s after the first. SetUp resets the game's static clocks, so an
    // earlier test cannot shift this count.
    EXPECT_EQ(airBubbles(game), 2);
    lift(lastFinger_);
}

TEST_F(BathEndTest, TheBackKeyClosesTheStoryFirstAndThenLeaves) {
    P009* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isStoryOpen());
    pressBackKey();
    EXPECT_FALSE(game->isStoryOpen());
    EXPECT_FALSE(game->isLeaving());
    // Gives the closed story time to go, so that the second press reaches the game.
    time_.seconds(2);
    pressBackKey();
    EXPECT_TRUE(game->isLeaving());
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1016);
}

TEST_F(BathEndTest, TheBackKeyPutsThePhotoAwaySoTheCameraWorksAgain) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    tapNode(game->getCameraButton());
    EXPECT_TRUE(game->isPhotoShown());
    EXPECT_TRUE(played("Menu:0002"));
    pressBackKey();
    EXPECT_FALSE(game->isPhotoShown());
    EXPECT_FALSE(game->isLeaving());
    time_.seconds(0.5f);
    tapNode(game->getCameraButton());
    EXPECT_TRUE(game->isPhotoShown());
}

TEST_F(BathEndTest, LeavingWithAToolHeldStopsItsSound) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    const engine::Point held = pickUp(game, "sprinkler");
    EXPECT_TRUE(played("P009:0006"));
    // Compared with the count before the key, not with zero, as other effects may be playing too.
    const int playing = sandbox_.audio().playingEffectCount();
    pressBackKey();
    EXPECT_LT(sandbox_.audio().playingEffectCount(), playing);
    time_.seconds(1.1f);
    // The release comes only after the time the page change needs, so a finger that outlasts the
    // game must do no harm.
    testsupport::touchUp(1, held);
    EXPECT_EQ(runningPage(), 1016);
}

TEST_F(BathEndTest, ADryerLetGoAtOnceLeavesNothingBlowing) {
    P009* game = openBath();
    ASSERT_NE(game, nullptr);
    const engine::Point at = worldCentre(game->getTool("hair"));
    testsupport::touchDown(1, at);
    // Two frames are shorter than the 0.15 s that pickUp holds. A start still pending at the
    // release must be dropped, or the air would blow with no finger on the dryer.
    time_.frames(2);
    testsupport::touchUp(1, at);
    time_.seconds(0.5f);
    EXPECT_EQ(game->getDryerEmitter(), nullptr);
    EXPECT_FALSE(played("P009:0008"));
}

}  // namespace
