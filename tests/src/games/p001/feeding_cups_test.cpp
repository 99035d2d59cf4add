/*
 * Plays the two cups of the feeding game with simulated fingers, from the choice of drinks to
 * leaving the page. A cup dropped on a zone is held by that zone and keeps its pet busy; after the
 * drink the zone lets go and the cup returns home, emptied. The game finishes once all foods and
 * both cups are used up, then leaves through the loading page. Order and waits matter: a pet that
 * is still busy takes nothing, so the tests let time pass between one meal and the next.
 */
#include <string>
#include <vector>

#include "FeedingTestKit.h"
#include "app/Loading.h"

namespace {

using FeedingCupsTest = FeedingTest;

TEST_F(FeedingCupsTest, BothCupsShareADesignButNeverADrink) {
    // The clock moves on a second before each opening, so a choice that depends on the time is
    // tried at twelve different moments. The rule has to hold for every one of them.
    for (int clock = 0; clock < 12; ++clock) {
        time_.jumpMs(1000);
        P001* game = openGame();
        ASSERT_NE(game, nullptr);
        const P001::water& left = game->getCup(0);
        const P001::water& right = game->getCup(1);
        EXPECT_EQ(left.design, right.design);
        ASSERT_NE(left.parts[3], nullptr);
        ASSERT_NE(right.parts[3], nullptr);
        // `design` is shared, but the pictures of parts 3 and 4 must differ between the cups.
        EXPECT_NE(left.parts[3]->getSpriteFileName(), right.parts[3]->getSpriteFileName());
        EXPECT_NE(left.parts[4]->getSpriteFileName(), right.parts[4]->getSpriteFileName());
        EXPECT_NEAR(right.parts[0]->getPositionX() - left.parts[0]->getPositionX(), 650, 0.01);
    }
}

TEST_F(FeedingCupsTest, ACupDraggedToAPetIsDrunkAndComesHomeEmpty) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    // Taken in the parent's space before the drag, to be compared in the same space once the cup
    // is back.
    const engine::Point home = game->getCup(0).parts[0]->getPosition();
    dragCup(game, 0, worldCentre(game->getZone(0).area));
    time_.seconds(0.4f);
    EXPECT_EQ(game->getZone(0).cup, &game->getCup(0));
    EXPECT_TRUE(game->getPet(0).busy);
    EXPECT_EQ(game->getPet(0).skeleton->getAnimationName(0), "aniDrink");
    EXPECT_TRUE(played("P001:0001"));
    // The straw stands at the mouth.
    const engine::Point cupAt = game->getCup(0).parts[0]->getParent()->convertToWorldSpace(
        game->getCup(0).parts[0]->getPosition());
    // The mouth is a world point while the cup's position is local, so the cup is converted first.
    // The offset is looked up by design, because it depends on the shape of the cup where the
    // straw is.
    const engine::Point offset = game->getDrinkOffset(game->getCup(0).design);
    EXPECT_NEAR(cupAt.x, game->getZone(0).mouth.x + offset.x, 0.5);
    EXPECT_NEAR(cupAt.y, game->getZone(0).mouth.y + offset.y, 0.5);

    time_.seconds(4);
    EXPECT_TRUE(game->getCup(0).emptied);
    EXPECT_FALSE(game->getPet(0).busy);
    EXPECT_EQ(game->getZone(0).cup, nullptr);
    EXPECT_EQ(game->getCup(0).parts[0]->getPosition(), home);
    EXPECT_TRUE(game->getCup(0).parts[0]->isVisible());
    // Emptying hides part 4 only; part 0, by which the cup is dragged, stays visible.
    EXPECT_FALSE(game->getCup(0).parts[4]->isVisible());
    EXPECT_TRUE(played("P001:0010girl"));

    // Empty, it can still be dragged, but no pet takes it.
    dragCup(game, 0, worldCentre(game->getZone(1).area));
    time_.seconds(0.5f);
    EXPECT_EQ(game->getZone(1).cup, nullptr);
    EXPECT_FALSE(game->getPet(1).busy);
}

// Cup 1 keeps the pet busy while cup 0 and then a food are brought to it. The waits are only half
// a second so that both arrive before the drink is over; longer ones would let the pet accept
// them.
TEST_F(FeedingCupsTest, APetThatIsDrinkingTakesNoFoodAndNoOtherCup) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    dragCup(game, 1, worldCentre(game->getZone(1).area));
    time_.seconds(0.5f);
    ASSERT_TRUE(game->getPet(1).busy);
    dragCup(game, 0, worldCentre(game->getZone(1).area));
    time_.seconds(0.5f);
    EXPECT_EQ(game->getZone(1).cup, &game->getCup(1));
    EXPECT_FALSE(game->getCup(0).emptied);
    dragFood(game, 0, game->getZone(1).mouth);
    EXPECT_FALSE(game->getFood(0).eaten);
}

TEST_F(FeedingCupsTest, EverythingEatenAndDrunkFinishesOnceAndGoesHome) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    for (int slot = 0; slot < P001::kFoodCount; ++slot) {
        // Slots 0, 2 and 4 go to pet 0, slots 1 and 3 to pet 1. The finger stays down until the
        // food is known to be eaten, and the 2.5 s after it let the chewing end before that pet is
        // fed again.
        const int pet = slot % 2;
        dragFood(game, slot, game->getZone(pet).mouth, false);
        ASSERT_TRUE(game->getFood(slot).eaten) << slot;
        testsupport::touchUp(1, game->getZone(pet).mouth);
        time_.seconds(2.5f);
        EXPECT_FALSE(game->isFinished());
    }
    dragCup(game, 0, worldCentre(game->getZone(0).area));
    time_.seconds(4);
    EXPECT_FALSE(game->isFinished());
    dragCup(game, 1, worldCentre(game->getZone(1).area));
    time_.seconds(0.5f);
    // The last cup has been taken but not drunk yet, so taking it is not enough to finish.
    EXPECT_FALSE(game->isFinished());
    time_.seconds(3.5f);
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(countOf("Common:effect"), 1);
    // The back key during the 3 s wait leaves; the wait then leaves no second time.
    time_.seconds(1);
    pressBackKey();
    pressBackKey();
    time_.seconds(1.2f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
    // This carries the clock well past the 3 s wait. A second departure would show here as another
    // page than 1003.
    time_.seconds(3.6f);
    EXPECT_EQ(runningPage(), 1003);
    EXPECT_EQ(countOf("Common:effect"), 1);
}

TEST_F(FeedingCupsTest, TheFinishLeadsBackThroughTheLoadingPage) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    for (int slot = 0; slot < P001::kFoodCount; ++slot) {
        dragFood(game, slot, game->getZone(slot % 2).mouth, false);
        testsupport::touchUp(1, game->getZone(slot % 2).mouth);
        time_.seconds(2.5f);
    }
    dragCup(game, 0, worldCentre(game->getZone(0).area));
    time_.seconds(4);
    dragCup(game, 1, worldCentre(game->getZone(1).area));
    time_.seconds(4);
    ASSERT_TRUE(game->isFinished());
    // The game is let go on the way; only the pages it passes are watched.
    std::vector<int> pages;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        time_.frames(1);
        const int page = runningPage();
        // Frames for which `runningPage` gives 0 are left out, and a page that lasts many frames
        // is noted once, so the list is the bare order of pages.
        if (page != 0 && (pages.empty() || pages.back() != page))
            pages.push_back(page);
    }
    EXPECT_EQ(pages, (std::vector<int>{1006, 1016, 1003}));
}

TEST_F(FeedingCupsTest, AGameWithoutItsLayoutStillLeavesByTheBackKey) {
    // The root has to point to the sandbox folder before the game opens, since the layout is
    // loaded on opening.
    engine::FileUtils::getInstance().setAssetRoot(sandbox_.folder());
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(2);
    testsupport::tap(engine::Point(600, 300));
    pressBackKey();
    time_.seconds(1.2f);
    EXPECT_EQ(runningPage(), 1016);
}

}  // namespace
