/*
 * Checks how the street moves: by direct steps, by a finger, by the glide after a release, and by
 * the intro. Five pairs of tiles follow each step at their own speeds, and the tests read the x of
 * each pair's first tile before and after. Index 0 is the street itself, so loops that start at 1
 * look only at the layers behind it. The last tests check where the street starts and what is kept
 * between two openings.
 */
#include <cmath>
#include <string>
#include <vector>

#include "StreetTestKit.h"
#include "app/Welcome.h"
#include "layout/ZyLayerJson.h"

namespace {

using StreetScrollingTest = StreetTest;

// The first tiles' x of the five pairs: street, sky, clouds, far and near hills.
std::vector<float> firstTilesX(StreetScene* street) {
    return {street->getStreetTiles().first->getPositionX(),
            street->getSkyTiles().first->getPositionX(),
            street->getCloudTiles().first->getPositionX(),
            street->getMountain1Tiles().first->getPositionX(),
            street->getMountain2Tiles().first->getPositionX()};
}

// One finger down, one move, up: the move passes the 5 ms drag throttle.
void dragOnce(float fromX, float toX) {
    testsupport::drag({engine::Point(fromX, 400), engine::Point(toX, 400)});
}

TEST_F(StreetScrollingTest, EachLayerStepsAtItsOwnSpeed) {
    StreetScene* street = openSettledStreet();
    ASSERT_NE(street, nullptr);
    ASSERT_NE(street->getMountain2Tiles().first, nullptr);
    const std::vector<float> before = firstTilesX(street);
    // In the order of firstTilesX. A step of -12 moves the street by -12, the sky by -6 and the
    // near hills by -10.
    const float speeds[] = {1.0f, 0.5f, 1 / 1.9f, 1 / 1.8f, 1 / 1.2f};

    street->loopBG(-12);
    std::vector<float> after = firstTilesX(street);
    EXPECT_EQ(street->getScrollDirection(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(after[i] - before[i], -12 * speeds[i], 1e-3) << i;

    street->loopBG(12);
    EXPECT_EQ(street->getScrollDirection(), 1);
    after = firstTilesX(street);
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(after[i], before[i], 1e-3) << i;

    // A zero step has no sign, so the last direction stays: 1 for right, 0 for left.
    street->loopBG(0);
    EXPECT_EQ(street->getScrollDirection(), 1);
}

TEST_F(StreetScrollingTest, AReleaseWithinFifteenPointsNeitherGlidesNorGreets) {
    StreetScene* street = openSettledStreet();
    ASSERT_NE(street, nullptr);
    // Fifteen points are still a tap and sixteen are a drag. The tile follows the finger in both
    // cases; only the movement after the release differs.
    for (const auto& [distance, glides] : {std::pair{15.0f, false}, std::pair{16.0f, true}}) {
        const float before = street->getStreetTiles().first->getPositionX();
        dragOnce(900, 900 - distance);
        const float dragged = street->getStreetTiles().first->getPositionX();
        EXPECT_FLOAT_EQ(dragged, before - distance);
        time_.seconds(1);
        EXPECT_EQ(street->getStreetTiles().first->getPositionX() < dragged, glides) << distance;
        // Moves the clock past the 5 ms throttle, so the next round's only move is not dropped.
        time_.jumpMs(10);
    }
}

TEST_F(StreetScrollingTest, TheGlideLastsAsManyFramesAsTheLastStepAtItsSpeed) {
    struct Case {
        float step;
        bool firstGlide;
        int frames;
        float speed;
    };
    // The first glide after entering runs at the intro's speed; every glide's last
    // frame already moves at the resting speed.
    for (const Case& c : {Case{-8, true, 8, 15}, Case{-8, false, 8, 4}, Case{20, false, 20, 4},
                          Case{0, false, 1, 4}}) {
        StreetScene* street = openSettledStreet();
        ASSERT_NE(street, nullptr);
        if (!c.firstGlide) {
            // Uses up the first glide, so the measured one runs at the resting speed.
            dragOnce(900, 800);
            time_.seconds(2);
            time_.jumpMs(10);
        }
        engine::Node* tile = street->getStreetTiles().first;
        const float from = tile->getPositionX();
        // The last accepted step, then the finger lifts further on in the drag's direction.
        const float lift = c.step < 0 ? -20 : 20;
        testsupport::touchDown(1, engine::Point(700, 400));
        testsupport::touchMove(1, engine::Point(700 + lift, 400));
        // Without this pause the second move would fall within the throttle, and the first move's
        // 20 points would set the length of the glide.
        time_.jumpMs(10);
        testsupport::touchMove(1, engine::Point(700 + lift + c.step, 400));
        testsupport::touchUp(1, engine::Point(700 + 2 * lift + c.step, 400));
        // The distance covered by the lift itself does not move the tile.
        EXPECT_FLOAT_EQ(tile->getPositionX(), from + lift + c.step) << c.step;
        for (int frame = 1; frame <= c.frames; ++frame) {
            const float x = tile->getPositionX();
            time_.frames(1);
            // The last frame is always at 4, also in a glide that ran at 15 until then.
            const float expected = frame < c.frames ? c.speed : 4;
            EXPECT_NEAR(tile->getPositionX() - x, lift < 0 ? -expected : expected, 1e-3)
                << c.step << " frame " << frame;
        }
        const float stopped = tile->getPositionX();
        time_.frames(5);
        EXPECT_FLOAT_EQ(tile->getPositionX(), stopped) << c.step;
    }
}

TEST_F(StreetScrollingTest, TheFirstStreetOfARunRollsInAndThePetWalksIntoView) {
    StreetScene* street = openStreet(1, false);
    ASSERT_NE(street, nullptr);
    ASSERT_NE(street->getPetHolder(), nullptr);
    EXPECT_FALSE(street->isDraggingOn());
    EXPECT_FALSE(street->getPetHolder()->isVisible());
    const std::vector<float> backBefore = firstTilesX(street);

    int moves = 0;
    int petShownOnMove = 0;
    // The limit of 300 frames ends the loop if the intro never finishes; the check after it then
    // fails.
    for (int frame = 0; frame < 300 && !GameManager::sharedGameManager()->introShown; ++frame) {
        const float x = street->getStreetTiles().first->getPositionX();
        time_.frames(1);
        // Only frames that really move the street are counted, so waiting frames do not shift the
        // two numbers checked below.
        if (street->getStreetTiles().first->getPositionX() != x)
            ++moves;
        if (!petShownOnMove && street->getPetHolder()->isVisible())
            petShownOnMove = moves;
    }
    EXPECT_TRUE(GameManager::sharedGameManager()->introShown);
    EXPECT_EQ(moves, 99);
    EXPECT_EQ(petShownOnMove, 44);
    EXPECT_FLOAT_EQ(street->getStreetTiles().first->getPositionX(), 135);
    // The second tile ends 3747 to the left of the first: 135 + 3612. The welcome screen's
    // starting places have the same gap.
    EXPECT_FLOAT_EQ(street->getStreetTiles().second->getPositionX(), -3612);
    EXPECT_TRUE(street->isDraggingOn());
    const std::vector<float> backAfter = firstTilesX(street);
    for (int i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(backAfter[i], backBefore[i]) << i;

    // The next street of the run opens at once, draggable.
    StreetScene* again = openStreet(1, true);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isDraggingOn());
    EXPECT_TRUE(again->getPetHolder()->isVisible());
}

TEST_F(StreetScrollingTest, TheWelcomeScreenPicksTheStreetsStartingPlace) {
    struct Case {
        bool introShown;
        float street1X;
        float street2X;
    };
    for (const Case& c : {Case{false, -1337, 2410}, Case{true, 228, -3519}}) {
        // Neither case expects 1, so a match shows that the welcome screen has written a new
        // value.
        StreetPoint::sharedStreetPoint()->street1X = 1;
        GameManager::sharedGameManager()->introShown = c.introShown;
        engine::Director::getInstance().replaceScene(Welcome::scene());
        time_.frames(2);
        EXPECT_FLOAT_EQ(StreetPoint::sharedStreetPoint()->street1X, c.street1X);
        EXPECT_FLOAT_EQ(StreetPoint::sharedStreetPoint()->street2X, c.street2X);
        EXPECT_FLOAT_EQ(StreetPoint::sharedStreetPoint()->street1Y, -5);
    }
}

TEST_F(StreetScrollingTest, AStreetReopensWhereItWasLeftWithTheBackLayersAtHome) {
    StreetScene* street = openSettledStreet(2);
    ASSERT_NE(street, nullptr);
    const std::vector<float> home = firstTilesX(street);
    // This also moves the sky by -150 and the other back layers by their shares, yet only the
    // street's two tiles are restored on reopening.
    street->loopBG(-300);
    street->saveStreetPoint();
    const float street1 = street->getStreetTiles().first->getPositionX();
    const float street2 = street->getStreetTiles().second->getPositionX();

    StreetScene* back = openSettledStreet(2);
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->getStreetTiles().first->getPositionX(), street1);
    EXPECT_FLOAT_EQ(back->getStreetTiles().second->getPositionX(), street2);
    const std::vector<float> layers = firstTilesX(back);
    for (int i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(layers[i], home[i]) << i;
}

}  // namespace
