/*
 * Plays the foods of the feeding game with simulated fingers, watching each food's sprite together
 * with its physics body. A food rests as a static body on its plate, is carried by one finger at a
 * time, and is either eaten at the mouth of a free pet or falls until it reaches the height of its
 * plate, where it is static again. A release also raises the food in a stacking order kept by a
 * counter. The tests step time frame by frame, because both the fall and the eating need frames to
 * happen.
 */
#include <set>
#include <string>
#include <vector>

#include "FeedingTestKit.h"
#include "engine/View.h"

namespace {

using FeedingFoodsTest = FeedingTest;

TEST_F(FeedingFoodsTest, FiveDifferentFoodsLieOnTheirPlates) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getPageNumber(), 1006);
    std::set<int> numbers;
    for (int slot = 0; slot < P001::kFoodCount; ++slot) {
        const P001::foodItem& food = game->getFood(slot);
        ASSERT_NE(food.sprite, nullptr) << slot;
        // The set drops duplicates, so a food served twice would leave fewer than five numbers at
        // the end.
        numbers.insert(food.foodNumber);
        const engine::Node* plate =
            game->getLayout()->getSubNodeByKey("plate00" + std::to_string(slot + 1));
        ASSERT_NE(plate, nullptr);
        // Food numbers start at 1 and the offset table at 0, hence the - 1. The offset belongs to
        // the food and not to the plate, so any food can lie on any plate.
        EXPECT_EQ(food.sprite->getPosition(),
                  plate->getPosition() + P001::g_foodOffset[food.foodNumber - 1]);
        ASSERT_NE(game->bodyOf(food.sprite), nullptr);
        EXPECT_EQ(game->bodyOf(food.sprite)->GetType(), b2_staticBody);
    }
    EXPECT_EQ(numbers.size(), 5u);
    EXPECT_EQ(game->getLayout()->getSubNodeByKey("btnQuit"), nullptr);
}

TEST_F(FeedingFoodsTest, AFoodAtAMouthIsEatenWithItsVoices) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    // Sounds from the opening are already in the list. Its length here marks where the visit
    // starts, so only later keys count as the voices of this meal.
    const std::size_t before = soundKeys().size();
    // The finger is kept down, because the food has to be eaten on reaching the mouth and not on
    // being let go.
    dragFood(game, 0, game->getZone(1).mouth, false);
    EXPECT_TRUE(game->getFood(0).eaten);
    EXPECT_FALSE(game->getFood(0).sprite->isVisible());
    EXPECT_EQ(game->bodyOf(game->getFood(0).sprite), nullptr);
    EXPECT_TRUE(game->getZone(1).busy);
    EXPECT_EQ(game->getPet(1).skeleton->getAnimationName(0), "aniEat");
    const std::vector<std::string> keys = soundKeys();
    const std::vector<std::string> visit(keys.begin() + static_cast<long>(before), keys.end());
    EXPECT_NE(std::find(visit.begin(), visit.end(), "P001:0007boy"), visit.end());
    EXPECT_NE(std::find(visit.begin(), visit.end(), "P001:0002"), visit.end());

    // The finger that held it moves on and lifts: nothing happens to any food.
    const int zCounter = game->getZCounter();
    testsupport::touchMove(1, engine::Point(300, 300));
    testsupport::touchUp(1, engine::Point(300, 300));
    time_.frames(2);
    // A release normally counts towards the stacking order. This lift comes after the food has
    // gone, so the counter must stand still.
    EXPECT_EQ(game->getZCounter(), zCounter);
    EXPECT_FALSE(game->isHoldingFood());

    time_.seconds(2);
    EXPECT_FALSE(game->getZone(1).busy);
    EXPECT_GE(countOf("P001:0010boy"), 1);
}

// The first finger takes food 0. The second one touches food 1, whose body must stay static, which
// shows it was not picked up. The third pulls at a cup by 120 units, and the cup must not move
// while a food is held.
TEST_F(FeedingFoodsTest, OnlyOneFoodIsHeldAndNoCupWhileItIs) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    testsupport::touchDown(1, grabPoint(game, 0));
    testsupport::touchDown(2, grabPoint(game, 1));
    time_.frames(2);
    EXPECT_TRUE(game->isHoldingFood());
    EXPECT_EQ(game->bodyOf(game->getFood(1).sprite)->GetType(), b2_staticBody);
    const engine::Point cupHome = game->getCup(0).parts[0]->getPosition();
    const engine::Point cupAt = worldCentre(game->getCup(0).parts[0]);
    testsupport::touchDown(3, cupAt);
    testsupport::touchMove(3, cupAt + engine::Point(0, 120));
    time_.frames(10);
    EXPECT_EQ(game->getCup(0).parts[0]->getPosition(), cupHome);
    testsupport::touchUp(3, cupAt);
    testsupport::touchUp(2, grabPoint(game, 1));
    testsupport::touchUp(1, grabPoint(game, 0));
}

TEST_F(FeedingFoodsTest, ABusyPetEatsNothingAndTheFoodFallsBackToPlateHeight) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    dragFood(game, 0, game->getZone(0).mouth, false);
    ASSERT_TRUE(game->getFood(0).eaten);
    testsupport::touchUp(1, game->getZone(0).mouth);
    // While the pet chews, another food passes its mouth and lands.
    dragFood(game, 1, game->getZone(0).mouth);
    EXPECT_FALSE(game->getFood(1).eaten);
    time_.seconds(2);
    ZySprite* sprite = game->getFood(1).sprite;
    EXPECT_TRUE(sprite->isVisible());
    // Only the height is compared with the saved position: the food lands below the point where it
    // was let go, not back on its own plate.
    EXPECT_FLOAT_EQ(sprite->getPositionY(), sprite->getSavedPosition().y);
    EXPECT_EQ(game->bodyOf(sprite)->GetType(), b2_staticBody);
    EXPECT_TRUE(game->getFood(1).shadow->isVisible());
}

// The throws end at x = -200 and x = 1600, past the left and right edges of a stage 1363 wide.
// Either way the food must come down again in the middle, at 1363 / 2 = 681.5.
TEST_F(FeedingFoodsTest, AFoodThrownOffEitherSideDropsBackInAndCanBeEaten) {
    for (const float x : {-200.0f, 1600.0f}) {
        P001* game = openGame();
        ASSERT_NE(game, nullptr);
        time_.seconds(1);
        // A fast throw: the finger flicks out and lets go.
        const engine::Point from = grabPoint(game, 2);
        testsupport::touchDown(1, from);
        for (int step = 1; step <= 4; ++step) {
            time_.frames(1);
            testsupport::touchMove(1, from + (engine::Point(x, 500) - from) * (step / 4.0f));
        }
        testsupport::touchUp(1, engine::Point(x, 500));
        ZySprite* sprite = game->getFood(2).sprite;
        bool wentAway = false;
        // How long the flight takes depends on the throw, so the test polls for the tag -1, which
        // marks a food that has gone off the side, and gives up after 600 frames.
        for (int frame = 0; frame < 600 && !wentAway; ++frame) {
            time_.frames(1);
            wentAway = sprite->getUserTag() == -1;
        }
        ASSERT_TRUE(wentAway) << x;
        time_.seconds(4);
        EXPECT_NEAR(sprite->getPositionX(), 681.5f, 1) << x;
        EXPECT_FLOAT_EQ(sprite->getPositionY(), sprite->getSavedPosition().y) << x;
        ASSERT_NE(game->bodyOf(sprite), nullptr);
        // Picked up again where it landed, and eaten.
        const engine::Point landed = worldCentre(sprite);
        testsupport::touchDown(1, landed + engine::Point(0, -sprite->getContentSize().height / 4));
        EXPECT_TRUE(game->isHoldingFood()) << x;
        for (int step = 1; step <= 20; ++step) {
            time_.frames(1);
            testsupport::touchMove(1, landed + (game->getZone(0).mouth - landed) * (step / 20.0f));
        }
        time_.frames(20);
        EXPECT_TRUE(game->getFood(2).eaten) << x;
        testsupport::touchUp(1, game->getZone(0).mouth);
    }
}

// The food is carried to the plate of food 2, lifted 10 times 15 = 150 units above it and let go.
// If the two collided, it would come to rest on the other food, higher than its saved height.
TEST_F(FeedingFoodsTest, FoodsPassThroughEachOtherAndStopOnlyAtTheirPlatesHeight) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    // Dropped from high above another food, it falls through it.
    // Along the table, under the pets' mouths, then up above the other food.
    const engine::Point below = grabPoint(game, 2);
    dragFood(game, 0, below, false);
    for (int step = 1; step <= 10; ++step) {
        time_.frames(1);
        testsupport::touchMove(1, below + engine::Point(0, 15.0f * step));
    }
    time_.frames(20);
    testsupport::touchUp(1, below + engine::Point(0, 150));
    time_.seconds(2);
    ZySprite* dropped = game->getFood(0).sprite;
    EXPECT_FALSE(game->getFood(0).eaten);
    EXPECT_FLOAT_EQ(dropped->getPositionY(), dropped->getSavedPosition().y);
    // The two must overlap in x, otherwise the fall would have missed the other food and proved
    // nothing.
    EXPECT_NEAR(dropped->getPositionX(), game->getFood(2).sprite->getPositionX(), 40);
}

// The counter starts at 13, and one step for each of the 90 releases would take it to 103. Staying
// at 20 or less shows that the order is renumbered on the way, and the checks after it show that
// renumbering keeps who lies above whom.
TEST_F(FeedingFoodsTest, ManyReleasesCompactTheStackingOrderAndKeepIt) {
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    // A tap on the table picks nothing and counts nothing.
    testsupport::tap(engine::Point(680, 60));
    EXPECT_EQ(game->getZCounter(), 13);
    for (int release = 0; release < 90; ++release) {
        const int slot = release % 3;
        testsupport::touchDown(1, grabPoint(game, slot));
        time_.frames(1);
        testsupport::touchUp(1, grabPoint(game, slot));
        // Half a second or so lets the food settle on its plate, since the next round grabs it
        // there again.
        time_.frames(30);
    }
    EXPECT_LE(game->getZCounter(), 20);
    // The last released is on top, then the one before it.
    const int top = 89 % 3;
    const int second = 88 % 3;
    const int third = 87 % 3;
    EXPECT_GT(game->getFood(top).z, game->getFood(second).z);
    EXPECT_GT(game->getFood(second).z, game->getFood(third).z);
    EXPECT_GT(game->getFood(third).z, game->getFood(4).z);
    EXPECT_EQ(game->getFood(top).sprite->getZOrder(), game->getFood(top).z);
}

TEST_F(FeedingFoodsTest, OnAWiderFrameFoodsStayOnTheirPlatesAndCanBeGrabbed) {
    // A new process on a wider screen.
    delegate_.reset();
    sandbox_.relaunch();
    sandbox_.useGeneratedContent();
    // The frame must be set before `launch`, so that the game is laid out for it. NoBorder takes
    // the larger scale, 2000 / 1363 = 1.47 over 900 / 768 = 1.17, so only about 613 of the 768
    // units of height are visible and some 77 are cut off at the top and at the bottom.
    engine::Director::getInstance().getView()->setFrameSize(2000, 900);
    engine::Director::getInstance().getView()->setDesignResolutionSize(
        1363, 768, engine::ResolutionPolicy::NoBorder);
    launch();
    showStage();
    P001* game = openGame();
    ASSERT_NE(game, nullptr);
    time_.seconds(1);
    for (int slot = 0; slot < P001::kFoodCount; ++slot) {
        ZySprite* sprite = game->getFood(slot).sprite;
        // A second has passed with the physics running, so a body placed apart from its sprite
        // would have shifted the food by now.
        EXPECT_NEAR(sprite->getPositionX(), sprite->getSavedPosition().x, 0.01) << slot;
        EXPECT_NEAR(sprite->getPositionY(), sprite->getSavedPosition().y, 0.01) << slot;
    }
    testsupport::touchDown(1, grabPoint(game, 4));
    EXPECT_TRUE(game->isHoldingFood());
    testsupport::touchUp(1, grabPoint(game, 4));
}

}  // namespace
