/*
 * Plays the tree game with simulated fingers: decorations are carried from their boxes to the
 * tree, back home, to the floor or into the bin, and the tests check where the node ends up, which
 * design waits next and which sounds were asked for. Kinds 1 to 3 hang in the decoration layer
 * together with the bells, while kind 4, the lights, has a layer of its own. Whether something
 * hangs is decided by the tree picture's pixels, not by its rectangle. Nodes that the game drops
 * during a test are kept alive with Held so they can still be examined.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestPictures.h"
#include "TreeTestKit.h"
#include "app/Loading.h"
#include "engine/Image.h"

namespace {

TEST_F(TreeTest, ADecorationOnTheTreeHangsAndTheNextDesignComesUp) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1009);
    ASSERT_EQ(game->getThings().size(), 4u);
    ZySprite* first = waiting(game, 1);
    ASSERT_NE(first, nullptr);
    // Without this the carried sprite could be destroyed once the game removes it, and the later
    // question for its parent would read freed memory.
    const Held keepFirst(first);
    carry(first, onTree);
    EXPECT_EQ(hungCount(game), 1);
    // Designs count from 1 while the list of things counts from 0, so kind 1 is entry 0 and its
    // second design is now waiting.
    EXPECT_EQ(game->getThings()[0].current, 2);
    ZySprite* next = waiting(game, 1);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->getSpriteFileName(), "game/P004/thing001/002.png");
    EXPECT_EQ(next->getPosition(), game->getThings()[0].home);
    EXPECT_TRUE(played("P004:0002"));
    EXPECT_EQ(countOf("Common:put_out"), 1);
    EXPECT_EQ(countOf("P007:0007girl"), 1);
    // The carried one goes; the copy on the tree stays where it was let go.
    time_.seconds(0.5f);
    EXPECT_EQ(first->getParent(), nullptr);
    engine::Node* hung = game->getDecorationLayer()->getChildren().front();
    EXPECT_LT(worldCentre(hung).distance(onTree), 3.0f);
}

TEST_F(TreeTest, TouchingTheRectangleOnlyWithClearOrUncountedPixelsIsNotHanging) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    // Beside the tree's tip, inside its rectangle; and over the pot.
    const engine::Point misses[] = {{440, 715}, {681, 190}};
    // The expected design goes up before it is compared: 2 after the first miss, 3 after the
    // second.
    int current = 1;
    for (const engine::Point& at : misses) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        ZySprite* bauble = waiting(game, 1);
        ASSERT_NE(bauble, nullptr);
        const Held keepBauble(bauble);
        carry(bauble, at);
        // Makes sure the rectangles do overlap. Without it the case could pass just because the
        // bauble was nowhere near the tree.
        ASSERT_TRUE(ZyUtils::calculateAABBInWorld(bauble).intersectsRect(
            ZyUtils::calculateAABBInWorld(game->getTree())));
        EXPECT_FALSE(game->isInTreeRange(bauble));
        EXPECT_EQ(hungCount(game), 0);
        // Far from its box, so it falls and the next design takes its place.
        EXPECT_EQ(game->getThings()[0].current, ++current);
        EXPECT_TRUE(played("P004:trash"));
        time_.seconds(0.6f);
        EXPECT_EQ(bauble->getParent(), nullptr);
    }
    EXPECT_EQ(countOf("Common:put_out"), 0);
}

TEST_F(TreeTest, LetGoNearItsBoxADecorationGoesBackElsewhereItFallsOrGoesInTheBin) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point home = game->getThings()[1].home;
    ZySprite* star = waiting(game, 2);
    const Held keepStar(star);
    ASSERT_NE(star, nullptr);
    // 60 right and 70 up is still near the box, so the same node returns with its design
    // unchanged; no new one is made.
    carry(star, home + engine::Point(60, 70));
    time_.seconds(0.3f);
    EXPECT_EQ(waiting(game, 2), star);
    EXPECT_EQ(star->getPosition(), home);
    EXPECT_EQ(star->getZOrder(), 20);
    EXPECT_EQ(game->getThings()[1].current, 1);

    // Over the bin: the arrow blinks while it is there, and it drops in.
    const engine::Point overBin(1250, 420);
    const engine::Point from = worldCentre(star);
    // Written out instead of using carry, because the arrow and the halved scale have to be seen
    // after the last move and before the finger lifts.
    testsupport::touchDown(1, from);
    for (int step = 1; step <= 12; ++step) {
        time_.frames(1);
        testsupport::touchMove(1, from + (overBin - from) * (step / 12.0f));
    }
    time_.seconds(0.6f);
    testsupport::touchMove(1, overBin);
    time_.frames(1);
    engine::Node* arrow = game->getLayout()->getSubNodeByKey("arrow");
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_FLOAT_EQ(star->getScale(), 0.5f);
    testsupport::touchUp(1, overBin);
    time_.frames(1);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(game->getThings()[1].current, 2);
    EXPECT_NE(waiting(game, 2), star);
    EXPECT_TRUE(played("P004:trash"));
    // Two sounds mark the way into the bin: one at the release, and this one only when the star
    // has dropped in, within 0.6 s.
    EXPECT_FALSE(played("P004:0001"));
    time_.seconds(0.6f);
    EXPECT_TRUE(played("P004:0001"));
    EXPECT_EQ(star->getParent(), nullptr);
}

TEST_F(TreeTest, DesignsComeInTurnAndStartAgainAfterTheLast) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    // With three designs, four drops use up 1, 2, 3 and 1 again, which leaves design 2 waiting.
    for (int drop = 1; drop <= 4; ++drop) {
        carry(waiting(game, 3), engine::Point(1000, 600));
        time_.seconds(0.4f);
    }
    EXPECT_EQ(game->getThings()[2].current, 2);
    EXPECT_EQ(waiting(game, 3)->getSpriteFileName(), "game/P004/thing003/002.png");
}

TEST_F(TreeTest, AGarlandHangsDrapedAndAHungDecorationMovesOnTheTree) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    carry(waiting(game, 3), onTree);
    ASSERT_EQ(hungCount(game), 1);
    auto* garland = dynamic_cast<ZySprite*>(game->getDecorationLayer()->getChildren().front());
    ASSERT_NE(garland, nullptr);
    // A hung garland shows another picture than the waiting one: the same number with an "s" after
    // it.
    EXPECT_EQ(garland->getSpriteFileName(), "game/P004/thing003/001s.png");
    time_.seconds(0.5f);
    // The garland is picked up from the tree this time. Letting go on the tree again moves the
    // same node and counts as another hanging, hence the second put_out.
    carry(garland, onTreeLeft);
    EXPECT_EQ(garland->getParent(), game->getDecorationLayer());
    EXPECT_LT(worldCentre(garland).distance(onTreeLeft), 3.0f);
    EXPECT_EQ(countOf("Common:put_out"), 2);
    // Then off the tree: it falls away.
    carry(garland, engine::Point(1000, 600));
    time_.seconds(0.6f);
    EXPECT_EQ(hungCount(game), 0);
}

TEST_F(TreeTest, ABellHangsByTheFingerNotByItsBody) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySkeletonAnimation* bell = game->getPaletteBell();
    ASSERT_NE(bell, nullptr);
    const Held keepBell(bell);
    // Just left of the lowest tier's corner: the bell's body covers branches, the finger
    // does not.
    const engine::Point beside(434, 262);
    // States the condition the test rests on: the pixel under the finger is not one that counts,
    // although the bell's body reaches over ones that do.
    ASSERT_FALSE(game->isInTreeRgb(game->getTree()->convertToNodeSpace(beside), game->getTree()));
    carry(bell, beside);
    EXPECT_EQ(hungCount(game), 0);
    // A missed bell falls away like the other decorations, and the next design takes its place in
    // the palette.
    EXPECT_NE(game->getPaletteBell(), bell);
    EXPECT_EQ(game->getBellDesign(), 2);
    time_.seconds(0.6f);
    EXPECT_EQ(bell->getParent(), nullptr);

    ZySkeletonAnimation* second = game->getPaletteBell();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPosition(), game->getBellHome());
    carry(second, onTree);
    // The bell that was carried is itself put on the tree; for a bauble, a copy hangs there and
    // the carried one goes.
    EXPECT_EQ(second->getParent(), game->getDecorationLayer());
    EXPECT_EQ(second->touchPriority, -15);
    EXPECT_EQ(game->getBellDesign(), 3);
    EXPECT_TRUE(played("P004:0004"));
    EXPECT_EQ(countOf("Common:put_out"), 1);
}

TEST_F(TreeTest, ASecondLightStringReplacesTheFirst) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getCurrentLights(), nullptr);
    carry(waiting(game, 4), onTree);
    ZySkeletonAnimation* first = game->getCurrentLights();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSkeletonDataFile(), "game/skeleton/led/led1.json");
    EXPECT_EQ(first->getPlayingAnimationName(0), "aniLed");
    // The light string lies in the light layer, so it does not add to the hung decorations.
    EXPECT_EQ(hungCount(game), 0);
    time_.seconds(0.5f);
    carry(waiting(game, 4), onTreeLeft);
    ZySkeletonAnimation* second = game->getCurrentLights();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getSkeletonDataFile(), "game/skeleton/led/led2.json");
    // One child means the first string was taken out and not merely covered by the second.
    EXPECT_EQ(game->getLightLayer()->getChildrenCount(), 1u);
    // A picture that names no light string leaves the lights as they are.
    game->addNewSkeleton(ZySprite::create("base/none.png"));
    EXPECT_EQ(game->getCurrentLights(), second);
    EXPECT_EQ(game->getLightLayer()->getChildrenCount(), 1u);
}

TEST_F(TreeTest, ThePetsCheerAtMostEveryFiveSecondsButEveryHangIsHeard) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    for (int kind = 1; kind <= 3; ++kind)
        carry(waiting(game, kind), onTree);
    // A carry takes 0.6 s of holding and some frames of moving, so the three hangings fall well
    // inside five seconds. Each one plays put_out, but the cheer is heard for the first alone.
    EXPECT_EQ(countOf("Common:put_out"), 3);
    EXPECT_EQ(countOf("P007:0007girl"), 1);
    time_.seconds(5.0f);
    carry(waiting(game, 1), onTreeLeft);
    EXPECT_EQ(countOf("P007:0007girl"), 2);
    EXPECT_EQ(countOf("Common:put_out"), 4);
}

TEST_F(TreeTest, TheTreeTestReadsOnlyInsideThePicture) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    engine::Node* tree = game->getTree();
    const engine::Size size = tree->getContentSize();
    // The points are in the tree's own space, with the origin at its lower left corner. The middle
    // lies on the branches, while a point 90 above the lower edge does not count although it is
    // inside the picture.
    EXPECT_TRUE(game->isInTreeRgb(engine::Point(size.width / 2, size.height / 2), tree));
    EXPECT_FALSE(game->isInTreeRgb(engine::Point(size.width / 2, 90), tree));
    // An x equal to the width, or a y equal to the height, is one past the last column or row, and
    // -1 is before the first. Such points must be refused before any pixel is looked up.
    EXPECT_FALSE(game->isInTreeRgb(engine::Point(size.width, size.height / 2), tree));
    EXPECT_FALSE(game->isInTreeRgb(engine::Point(size.width / 2, size.height), tree));
    EXPECT_FALSE(game->isInTreeRgb(engine::Point(-1, size.height / 2), tree));
}

TEST_F(TreeTest, ATreePictureThatCannotBeReadHangsNothing) {
    // The broken file has to be in place before the game opens, and the object that provides the
    // folder has to outlive the test's use of the game.
    testsupport::TestPictures pictures;
    const std::filesystem::path file =
        std::filesystem::path(pictures.folder()) / "game/P004/tree.png";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "not a picture";
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    // With no pixels to ask, the game must keep running and treat a drop in the middle of the tree
    // as a miss.
    EXPECT_EQ(game->getTreeImage(), nullptr);
    ZySprite* bauble = waiting(game, 1);
    ASSERT_NE(bauble, nullptr);
    carry(bauble, onTree);
    EXPECT_EQ(hungCount(game), 0);
    EXPECT_FALSE(played("Common:put_out"));
}

TEST_F(TreeTest, ADecorationOfNoKindGoesBack) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* bauble = waiting(game, 1);
    ASSERT_NE(bauble, nullptr);
    const engine::Point home = bauble->getPosition();
    // 9 matches none of the four kinds. The drop is on the tree and far from the box, so the
    // return home comes from the unknown kind and not from the distance.
    bauble->setUserTag(9);
    carry(bauble, onTree);
    EXPECT_EQ(hungCount(game), 0);
    EXPECT_EQ(bauble->getPosition(), home);
    EXPECT_EQ(bauble->getParent(), game->getLayout());
}

TEST_F(TreeTest, AHungDecorationOnItsWayIntoTheBinCannotBeCaught) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    carry(waiting(game, 2), onTree);
    ASSERT_EQ(hungCount(game), 1);
    engine::Node* star = game->getDecorationLayer()->getChildren().front();
    const Held keepStar(star);
    time_.seconds(0.5f);
    const engine::Point overBin(1250, 700);
    carry(star, overBin);
    // The star has left the decoration layer and now shares a parent with the bin's front, so the
    // two can be layered as it drops in.
    EXPECT_EQ(star->getParent(), game->getLayout()->getSubNodeByKey("ashbinF")->getParent());
    // Counted while the star is falling; if the second finger caught it, the pick sound would
    // raise this number.
    const int picks = countOf("P004:0002");
    time_.frames(3);
    testsupport::touchDown(2, worldCentre(star));
    time_.frames(1);
    testsupport::touchUp(2, worldCentre(star));
    EXPECT_EQ(countOf("P004:0002"), picks);
    time_.seconds(1.0f);
    EXPECT_EQ(star->getParent(), nullptr);
    EXPECT_TRUE(played("P004:0001"));
}

TEST_F(TreeTest, TheGameLeavesOnceByTheBackKeyAndTheBackButton) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    // The first press starts the leaving. The second press and the button come while it is under
    // way, and the button's missing sound shows that its tap was ignored too.
    pressBackKey();
    pressBackKey();
    ASSERT_NE(game->getBackBut(), nullptr);
    tapNode(game->getBackBut());
    EXPECT_TRUE(game->isLeaving());
    EXPECT_FALSE(played("Menu:0008"));
    time_.seconds(1.1f);
    // The game does not go straight to its target: the loading page runs first and holds 1003 as
    // the page to open next.
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

TEST_F(TreeTest, ThePhotoLeavesTheBoxesOutAndTheBackKeyClosesIt) {
    P004* game = openGame();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->getCameraButton(), nullptr);
    tapNode(game->getCameraButton());
    EXPECT_TRUE(game->isPhotoShowing());
    EXPECT_TRUE(played("Menu:0002"));
    EXPECT_TRUE(game->getCoverSprite()->isVisible());
    // Everything hidden for the shot is back.
    EXPECT_TRUE(game->getLayout()->getSubNodeByKey("box001")->isVisible());
    EXPECT_TRUE(waiting(game, 1)->isVisible());
    // The back key has two meanings here: with the photo open it closes the photo and stays in the
    // game, and only the next press leaves.
    pressBackKey();
    EXPECT_FALSE(game->isPhotoShowing());
    EXPECT_FALSE(game->getCoverSprite()->isVisible());
    EXPECT_FALSE(game->isLeaving());
    pressBackKey();
    EXPECT_TRUE(game->isLeaving());
}

}  // namespace
