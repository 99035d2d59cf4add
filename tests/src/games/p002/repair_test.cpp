/*
 * Plays the yard repair game with a simulated finger and checks when work counts as a finished
 * job. The tests open a yard through openYard, run the fixture's gestures for raking, washing,
 * mopping and mending holes, then read the game's lists, tools and job count. Game time moves in
 * steps taken through time_, so the waits inside the gestures decide what has happened by the next
 * check. The order of jobs matters too, since mopped puddles count after the mud is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RepairTestKit.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudioEngine.h"

namespace {

// Counts exact matches. The cast to int lets two counts be subtracted and compared with plain int
// values.
int count(const std::vector<std::string>& keys, const std::string& key) {
    return static_cast<int>(std::count(keys.begin(), keys.end(), key));
}

TEST_F(RepairTest, TheHoleChoiceGivesOneOrTwoDialogs) {
    struct Case {
        int choice;
        std::vector<const char*> holes;
    };
    for (const Case& c :
         {Case{0, {"hole02"}}, Case{1, {"hole01"}}, Case{2, {"hole01", "hole02"}}}) {
        SCOPED_TRACE(c.choice);
        // The trace runs on across the cases.
        const int blowsBefore = count(soundKeys(), "P002:0007");
        P002* game = openYard(c.choice);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->getHoles().size(), c.holes.size());
        ZySprite* hammerTool = game->getTool(P002::kHammerTool);
        for (std::size_t k = 0; k < c.holes.size(); ++k) {
            ZySprite* hole = game->getLayout()->getSubSpriteByKey(c.holes[k]);
            ASSERT_NE(hole, nullptr);
            // Read before each repair, so with two holes the second pass shows that one mended
            // hole is not yet a job.
            EXPECT_EQ(game->getJobsDone(), 0);
            repairHole(game, hole);
            EXPECT_FALSE(game->isDialogOpen());
            // With two holes this expects 2 - 0 - 1 = 1 after the first repair and 2 - 1 - 1 = 0
            // after the second. Since k stays below the size, the unsigned result cannot wrap.
            EXPECT_EQ(game->getHoles().size(), c.holes.size() - k - 1);
            EXPECT_EQ(game->getLayout()->getSubSpriteByKey(c.holes[k]), nullptr);
        }
        EXPECT_EQ(game->getJobsDone(), 1);
        EXPECT_FALSE(hammerTool->isEnabled());
        EXPECT_EQ(hammerTool->getColor().r, 166);
        EXPECT_TRUE(played("P002:0003"));
        EXPECT_TRUE(played("P002:0005"));
        EXPECT_TRUE(played("P002:0009"));
        // A hole has four rivets and a rivet takes one blow, so choices 0 and 1 expect 4 and
        // choice 2 expects 8.
        EXPECT_EQ(count(soundKeys(), "P002:0007") - blowsBefore,
                  4 * static_cast<int>(c.holes.size()));
        // The finished tool is not picked up again.
        const engine::Point at = pickUp(hammerTool);
        moveFinger(at, worldCentre(game->getLayout()->getSubSpriteByKey("dust")));
        EXPECT_FALSE(game->isDialogOpen());
        lift(at);
    }
}

TEST_F(RepairTest, TheMopsPuddleWorkCountsOnlyAfterAllTheMudIsWashed) {
    P002* game = openYard();
    ASSERT_NE(game, nullptr);
    ZySprite* puddle = game->getPuddles().front();
    engine::Point finger = pickUp(game->getTool(P002::kMop));
    moveFinger(finger, worldCentre(puddle));
    // These 60 rubs are more than the 45 mopAll spends on a puddle, so the puddle staying in the
    // list is due to the unwashed mud and not to too little rubbing.
    rub(worldCentre(puddle), 60);
    lift(worldCentre(puddle));
    EXPECT_EQ(game->getPuddles().size(), 11u);
    EXPECT_EQ(puddle->getOpacity(), 0);

    washAll(game);
    EXPECT_TRUE(game->getMud().empty());
    EXPECT_TRUE(game->isMudCleaned());
    // Washing the last mud brings the wiped puddle back to full opacity. The pointer may still be
    // read here because the early mopping did not take the puddle out of the list.
    EXPECT_EQ(puddle->getOpacity(), 255);
    EXPECT_EQ(game->getJobsDone(), 1);
    EXPECT_FALSE(game->getTool(P002::kHose)->isEnabled());

    mopAll(game);
    EXPECT_TRUE(game->getPuddles().empty());
    EXPECT_EQ(game->getDust()->getOpacity(), 0);
    EXPECT_EQ(game->getJobsDone(), 2);
    EXPECT_FALSE(game->getTool(P002::kMop)->isEnabled());
}

TEST_F(RepairTest, TheMopWithNoPuddleLeftShowsNoTip) {
    P002* game = openYard();
    ASSERT_NE(game, nullptr);
    washAll(game);
    // Every puddle wiped, the dust not yet.
    engine::Point finger = pickUp(game->getTool(P002::kMop));
    // The cap of 20 rounds leaves room for the 11 puddles and ends the loop if one will not clear,
    // so the assertion below fails instead of the test hanging.
    for (int round = 0; round < 20 && !game->getPuddles().empty(); ++round) {
        const engine::Point puddle = worldCentre(game->getPuddles().front());
        moveFinger(finger, puddle, 5);
        rub(puddle, 45);
        finger = puddle;
    }
    lift(finger);
    time_.seconds(0.5f);
    ASSERT_TRUE(game->getPuddles().empty());
    // Dust must remain, or the mop's job would be finished and the tool switched off before the
    // second pick-up.
    ASSERT_GT(game->getDust()->getOpacity(), 0);
    finger = pickUp(game->getTool(P002::kMop));
    EXPECT_FALSE(game->getTip()->isVisible());
    lift(finger);
    EXPECT_TRUE(game->getTool(P002::kMop)->isEnabled());
}

TEST_F(RepairTest, TheRakeDroppedWhileCarryingPutsTheLeafBack) {
    P002* game = openYard();
    ASSERT_NE(game, nullptr);
    ZySprite* leaf = game->getLeaves().front();
    const engine::Point home = leaf->getPosition();
    const engine::Point start = pickUp(game->getTool(P002::kRake));
    // The offset cancels the rake's own: for a leaf at (400, 300) the finger goes to (430, 270),
    // which hangs the rake back at (400, 300).
    moveFinger(start, worldCentre(leaf) + engine::Point(30, -30));
    ASSERT_TRUE(game->isCarryingLeaf());
    ASSERT_TRUE(played("P002:0001"));
    const engine::Point away(700, 650);
    moveFinger(worldCentre(leaf), away);
    lift(away);
    EXPECT_FALSE(game->isCarryingLeaf());
    // A position is relative to its parent, so the next check proves the leaf is home only if the
    // layout is its parent again.
    EXPECT_EQ(leaf->getParent(), game->getLayout());
    EXPECT_EQ(leaf->getPosition(), home);
    EXPECT_EQ(game->getLeaves().size(), 5u);

    rakeAll(game);
    EXPECT_TRUE(game->getLeaves().empty());
    // Five bin sounds for five leaves also shows that the drop outside the bin played none.
    EXPECT_EQ(count(soundKeys(), "P002:0002"), 5);
    EXPECT_EQ(game->getJobsDone(), 1);
    EXPECT_FALSE(game->getTool(P002::kRake)->isEnabled());
    EXPECT_EQ(game->getLayout()->getSubSpriteByKey("leaves01"), nullptr);
}

TEST_F(RepairTest, AnEarlyCloseKeepsTheHoleAndTheHammerToolWorksAgainAfterASecond) {
    P002* game = openYard(0);
    ASSERT_NE(game, nullptr);
    ZySprite* hole = game->getHoles().front();
    openDialogAt(game, hole);
    ASSERT_TRUE(game->isDialogOpen());
    ZySprite* close = dialogPart(game, "close");
    ASSERT_NE(close, nullptr);
    tapNode(close);
    time_.seconds(0.5f);
    EXPECT_FALSE(game->isDialogOpen());
    EXPECT_EQ(game->getHoles().size(), 1u);
    // The two waits lie on either side of one second: about 0.5 s after the tap the tool is still
    // off, and at about 1.1 s it is on.
    EXPECT_FALSE(game->getTool(P002::kHammerTool)->isEnabled());
    time_.seconds(0.6f);
    EXPECT_TRUE(game->getTool(P002::kHammerTool)->isEnabled());
    repairHole(game, hole);
    EXPECT_EQ(game->getJobsDone(), 1);
}

TEST_F(RepairTest, TheToolWithoutAJobDragsAndGoesBack) {
    P002* game = openYard();
    ASSERT_NE(game, nullptr);
    ZySprite* can = game->getTool(P002::kNoJob);
    const engine::Point home = can->getPosition();
    const engine::Point start = pickUp(can);
    const engine::Point far(600, 600);
    moveFinger(start, far);
    // The tool's position lands on the finger itself, without an offset like the rake's. World
    // coordinates are compared here, while home is in the parent's.
    EXPECT_EQ(worldOf(can), far);
    lift(far);
    time_.seconds(0.3f);
    EXPECT_EQ(can->getPosition(), home);
    EXPECT_TRUE(can->isEnabled());
    EXPECT_EQ(game->getJobsDone(), 0);
}

TEST_F(RepairTest, OneHammerMoveOverTwoRivetsStrikesOnlyOne) {
    P002* game = openYard(0);
    ASSERT_NE(game, nullptr);
    openDialogAt(game, game->getHoles().front());
    pullBoardOff(game);
    // A fatal assertion inside pullBoardOff ends that helper but not this test, so the size is
    // checked here before the first two rivets are indexed.
    ASSERT_EQ(game->getRivets().size(), 4u);
    // The first two side by side, both under the head at once.
    ZySprite* first = game->getRivets()[0];
    ZySprite* second = game->getRivets()[1];
    second->setPosition(first->getPosition() + engine::Point(20, 0));
    hammerRivet(game, first);
    EXPECT_EQ(game->getRivets().size(), 3u);
    for (int round = 0; round < 8 && !game->getRivets().empty(); ++round)
        hammerRivet(game, game->getRivets().front());
    // This replaces the closing wait of repairHole, which is not used here; the hole and the job
    // are settled after the last rivet.
    time_.seconds(1.0f);
    EXPECT_EQ(count(soundKeys(), "P002:0007"), 4);
    EXPECT_EQ(game->getJobsDone(), 1);
    EXPECT_TRUE(game->getHoles().empty());
}

TEST_F(RepairTest, FourJobsRunTheFinaleOnceAndLeaveOnce) {
    P002* game = openYard(0);
    ASSERT_NE(game, nullptr);
    rakeAll(game);
    repairHole(game, game->getHoles().front());
    // Washing comes before mopping because puddles wiped while mud remains come back, which would
    // leave the job count at three.
    washAll(game);
    mopAll(game);
    ASSERT_EQ(game->getJobsDone(), 4);
    EXPECT_TRUE(game->isFinaleStarted());
    time_.seconds(1.2f);
    EXPECT_TRUE(played("Common:santa_06complete"));
    EXPECT_TRUE(played("P002:0008"));
    // The back key in the finale leaves; the finale's own exit then does not.
    game->keyBackClicked();
    time_.frames(1);
    EXPECT_TRUE(game->isLeaving());
    engine::Scene* leavingTo = fadingTo();
    ASSERT_NE(leavingTo, nullptr);
    time_.seconds(0.5f);
    EXPECT_EQ(count(soundKeys(), "P002:0008"), 1);
    EXPECT_EQ(count(soundKeys(), "Common:santa_06complete"), 1);
}

TEST_F(RepairTest, TheFinaleReturnsToTheStreetByItself) {
    P002* game = openYard(0);
    ASSERT_NE(game, nullptr);
    rakeAll(game);
    repairHole(game, game->getHoles().front());
    washAll(game);
    mopAll(game);
    // No key is pressed: the finale's own timer has to start the way out within this wait.
    time_.seconds(3.6f);
    EXPECT_TRUE(game->isLeaving());
    EXPECT_NE(fadingTo(), nullptr);
}

TEST_F(RepairTest, LeavingWithTheHoseHeldStopsTheWater) {
    P002* game = openYard();
    ASSERT_NE(game, nullptr);
    const engine::Point start = pickUp(game->getTool(P002::kHose));
    moveFinger(start, kHoseSpot);
    ASSERT_TRUE(game->getWater()->isActive());
    unsigned int hose = 0;
    // The recorded calls are searched by file name to learn the sound's id. With no break, the
    // latest matching call wins.
    for (const engine::AudioCall& call : sandbox_.audio().calls())
        if (call.kind == engine::AudioCall::Kind::PlayEffect &&
            call.file.find("sfx_p002_0010") != std::string::npos)
            hose = call.id;
    ASSERT_TRUE(sandbox_.audio().isEffectPlaying(hose));
    game->keyBackClicked();
    // No frame passes between the key and these checks, so the water and its sound must stop
    // within the key handler itself, while the finger is still down.
    EXPECT_FALSE(game->getWater()->isActive());
    EXPECT_FALSE(sandbox_.audio().isEffectPlaying(hose));
    EXPECT_TRUE(game->isLeaving());
    lift(kHoseSpot);
}

}  // namespace
