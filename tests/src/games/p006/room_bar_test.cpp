/*
 * Drives the room game's bar with scripted touches and checks what the game then reports: sprite
 * files, variants, placed nodes, glow nodes and played sounds. A test opens the game, slides the
 * bar in if it needs the icons, drags or taps, and lets the test clock run before it looks at
 * anything animated. Icons are dragged from the bar into the room, while the wand's icon is
 * pressed and starts a timed show. The tests at the end cover the camera and the two ways of
 * leaving, by key and by button.
 */
#include <gtest/gtest.h>

#include "RoomTestKit.h"
#include "engine/ParticleSystem.h"
#include "ui/MqSnapshotLayer.h"

namespace {

// Where the finger goes to drop a tree icon so that it lands at the point: a tree hangs
// a quarter of its height below the finger, and the icon shows the room's tree once it
// is off the bar.
constexpr float kRoomTreeHeight = 290;

// Adds drags that start on a bar icon to the room fixture. The icons can be reached only with the
// bar slid in, so a test calls openBar before using these helpers.
class RoomBarTest : public RoomTest {
  protected:
    // Drags the icon off the bar to the finger's point, with a second move there so the
    // icon hangs by its room picture.
    void dropIcon(ZySprite* iconSprite, const engine::Point& finger) {
        carry(iconSprite, {finger + engine::Point(0, 30), finger, finger});
    }
    // Takes the point where the tree should stand, not the finger's point. For (700, 50) the
    // finger is lifted at (700, 122.5), as 290 / 4 is 72.5.
    void dropTree(P006* game, const engine::Point& at) {
        dropIcon(icon(game, 1), at + engine::Point(0, kRoomTreeHeight / 4));
    }
    // The owner is looked up in the layout without a null check, so the key has to exist there.
    static ZySprite* lightsOf(P006* game, const char* owner) {
        return dynamic_cast<ZySprite*>(key(game, owner)->getChildByTag(P006::kLightsTag));
    }
};

// The first pass finds the bar closed and opens it, the second closes it again, so both directions
// and both arrow pictures are covered by one loop. The off-centre tap of the second pass checks
// the button's hit area near its corner.
TEST_F(RoomBarTest, TheBarButtonIsHitWhereItIsDrawnAndSlidesTheBarEachWay) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* bar = key(game, "propsBar");
    engine::Node* button = bar->getChildByTag(P006::kBarButtonTag);
    ZySprite* arrow = dynamic_cast<ZySprite*>(button->getChildByTag(P006::kArrowTag));
    // Its middle, then near its top right corner, wherever the bar is.
    for (const engine::Point& offset : {engine::Point(0, 0), engine::Point(35, 35)}) {
        // Read afresh in each pass, because the button is a child of the bar and has moved with
        // it.
        const engine::Point at = worldCentre(button) + offset;
        const bool wasOpen = game->isBarOpen();
        const float x = bar->getPositionX();
        testsupport::tap(at);
        time_.frames(1);
        // The state flips within a frame of the tap, while the bar's position is checked only
        // after 0.6 s, when the slide has ended.
        EXPECT_NE(game->isBarOpen(), wasOpen);
        time_.seconds(0.6f);
        EXPECT_FLOAT_EQ(bar->getPositionX(), x + (wasOpen ? 500 : -500));
        EXPECT_EQ(arrow->getSpriteFileName(),
                  wasOpen ? "game/P006/Tools/arrow.png" : "game/P006/Tools/arrow_in.png");
    }
    // One sound for each tap, whichever way the bar goes.
    EXPECT_EQ(countOf("P006:0013"), 2);
}

TEST_F(RoomBarTest, TreesComeInTurnOneTwoThreeAndOneAgain) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    openBar(game);
    // The icon shows the tree that comes next, so after these drops it shows 2, 3, 1 and 2. That
    // is expected % 3 + 1, where 3 % 3 + 1 leads back to 1.
    const int expected[] = {1, 2, 3, 1};
    std::vector<ZySprite*> seen;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        dropTree(game, engine::Point(450 + 150 * i, 200));
        const std::vector<ZySprite*> trees = placed(game, P006::kTreeTag);
        ASSERT_EQ(trees.size(), static_cast<std::size_t>(i + 1));
        ZySprite* tree = nullptr;
        // The new tree is the one not met in an earlier pass. Looking it up this way keeps the
        // test free of the order in which the layout holds its children.
        for (ZySprite* candidate : trees)
            if (std::find(seen.begin(), seen.end(), candidate) == seen.end())
                tree = candidate;
        ASSERT_NE(tree, nullptr);
        seen.push_back(tree);
        EXPECT_EQ(tree->getSpriteFileName(),
                  "game/P006/tree_00" + std::to_string(expected[i]) + ".png");
        EXPECT_EQ(icon(game, 1)->getSpriteFileName(),
                  "game/P006/Tools/tree_00" + std::to_string(expected[i] % 3 + 1) + ".png");
        // The icon is back in its place on the bar.
        EXPECT_EQ(icon(game, 1)->getPosition(), icon(game, 1)->getSavedPosition());
        EXPECT_EQ(icon(game, 1)->getZOrder(), 0);
    }
    // The fourth drop used variant 1 again, so 2 is waiting.
    EXPECT_EQ(game->getTreeVariant(), 2);
    // Each tree brought its lights into the glowing set.
    EXPECT_EQ(game->getGlowNodes().size(), 16u + 4u);
}

TEST_F(RoomBarTest, ATreeIconLetGoOnTheBarGoesBackSilentlyAndJustOffItMakesATree) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    openBar(game);
    // Counted beforehand, so the checks below see only the sounds of these two drops.
    const int sounds = countOf("Common:put_out");
    // The two drops differ by one unit in x: 700 still counts as the bar and 699 as the room. The
    // refused drop must leave the variant at 1, so that the next tree is still the first one.
    dropTree(game, engine::Point(700, 50));
    EXPECT_TRUE(placed(game, P006::kTreeTag).empty());
    EXPECT_EQ(countOf("Common:put_out"), sounds);
    EXPECT_EQ(game->getTreeVariant(), 1);
    EXPECT_EQ(icon(game, 1)->getPosition(), icon(game, 1)->getSavedPosition());

    dropTree(game, engine::Point(699, 50));
    EXPECT_EQ(placed(game, P006::kTreeTag).size(), 1u);
    EXPECT_EQ(countOf("Common:put_out"), sounds + 1);
    EXPECT_EQ(game->getTreeVariant(), 2);
}

TEST_F(RoomBarTest, LightsTakeTheirFiveColouringsInTurnAndAreNotPlacedLow) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    openBar(game);
    ZySprite* lightsIcon = icon(game, 4);
    ZySprite* sofaLights = lightsOf(game, "sofa");
    const engine::Rect sofa = key(game, "sofa")->getContentRectInWorld();
    const engine::Point onSofa(sofa.getMidX(), sofa.getMaxY() - 40);
    // Six drops on five colourings show 1, 2, 3, 4, 5 and 1 again. The variant read after each
    // drop is already the next one, so it is 2 once the loop is done.
    for (int v = 1; v <= 6; ++v) {
        SCOPED_TRACE(v);
        dropIcon(lightsIcon, onSofa);
        const int shown = (v - 1) % 5 + 1;
        EXPECT_EQ(sofaLights->getSpriteFileName(),
                  "game/P006/sofaLed_00" + std::to_string(shown) + ".png");
        // The sofa has a second lights sprite that has to change together with the first, using
        // the same number with the "-s" ending.
        EXPECT_EQ(dynamic_cast<ZySprite*>(key(game, "sofa")->getChildByTag(P006::kLightsSecondTag))
                      ->getSpriteFileName(),
                  "game/P006/sofaLed_00" + std::to_string(shown) + "-s.png");
        // One blink, however often the lights are placed.
        EXPECT_EQ(sofaLights->numberOfRunningActions(), 1u);
        EXPECT_EQ(game->getLightsVariant(), shown % 5 + 1);
    }
    // Low down nothing is placed and the next colouring waits.
    const int variant = game->getLightsVariant();
    // A finger lifted at y 120 is still too low and one at 121 is high enough. The refused drop
    // must not use up variant 2, which the wall then gets, leaving 3 as the next.
    dropIcon(lightsIcon, engine::Point(600, 120));
    EXPECT_FALSE(key(game, "bgLed")->isVisible());
    EXPECT_EQ(game->getLightsVariant(), variant);
    // Just above, away from the furniture, they go on the wall.
    dropIcon(lightsIcon, engine::Point(600, 121));
    EXPECT_TRUE(key(game, "bgLed_s")->isVisible());
    EXPECT_EQ(key(game, "bgLed")->getSpriteFileName(),
              "game/P006/wallLed_00" + std::to_string(variant) + ".png");
    EXPECT_EQ(key(game, "bgLed")->numberOfRunningActions(), 1u);
    EXPECT_EQ(game->getLightsVariant(), variant % 5 + 1);
}

TEST_F(RoomBarTest, ATreeDraggedToAnEdgeIsDeletedWithItsGlow) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    openBar(game);
    const std::size_t glows = game->getGlowNodes().size();
    struct Case {
        engine::Point finger;
        bool deleted;
    };
    // The tree hangs a third of its height below the finger, its bottom a tenth of its
    // height below its position.
    const float below = kRoomTreeHeight / 3;
    // Cases come in pairs, one on either side of a limit. In the last pair the tree's position is
    // 40 and then 38, so its bottom, 29 lower, is at 11 and is kept, then at 9 and is deleted.
    const Case cases[] = {
        {{15, 300}, false},
        {{5, 300}, true},
        {{1353, 300}, false},
        {{1358, 300}, true},
        {{600, below + 29 + 11}, false},
        {{600, below + 29 + 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finger.x);
        SCOPED_TRACE(c.finger.y);
        dropTree(game, engine::Point(600, 200));
        ZySprite* tree = placed(game, P006::kTreeTag).back();
        // Trees that were kept stay in the room for the later cases, so the expected number is
        // relative: the count before the drag, less one if the tree goes. Three trees are left
        // after the sixth case.
        const std::size_t trees = placed(game, P006::kTreeTag).size();
        carry(tree, {c.finger});
        EXPECT_EQ(placed(game, P006::kTreeTag).size(), c.deleted ? trees - 1 : trees);
        // A deleted tree has to leave the glow set too, so the set stays at its opening size plus
        // one for each tree still standing.
        EXPECT_EQ(game->getGlowNodes().size(), glows + (c.deleted ? trees - 1 : trees));
        time_.seconds(2.0f);
    }
}

// Follows one whole cycle of the wand on the test clock: a press, a second press that is ignored,
// the end of the rest about 13 s after the first, and a press that undoes it all. The waits add
// up, so changing one shifts the moment of every later check.
TEST_F(RoomBarTest, TheWandFliesOutWithSnowAndGlowAndBackOnlyAfterItsRest) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    openBar(game);
    ZySprite* wand = game->getWand();
    ZySprite* button = icon(game, 5);
    const engine::Point rest = wand->getPosition();
    testsupport::tap(worldCentre(button));
    time_.frames(1);
    // The switches are set at once, although the glows themselves change much later. The disabled
    // wand and the grey button mark the rest during which presses are ignored.
    EXPECT_TRUE(game->isSnowOn());
    EXPECT_TRUE(game->isGlowShown());
    EXPECT_FALSE(wand->isEnabled());
    EXPECT_TRUE(game->getSnowEmitter()->isActive());
    EXPECT_EQ(button->getColor(), (engine::Color3B{166, 166, 166}));
    EXPECT_EQ(game->getChosenBackdrop(), key(game, "propsBar")->getChildByTag(105 + 100));
    EXPECT_EQ(countOf("P006:0010"), 1);

    time_.seconds(3.1f);
    EXPECT_EQ(countOf("P006:0017"), 1);
    EXPECT_EQ(countOf("P006:0018"), 1);
    // A second press within the wand's rest does nothing.
    testsupport::tap(worldCentre(button));
    // Now about 9.1 s after the first press, so the glows have left their opening opacity of 1
    // without having to be full yet.
    time_.seconds(6.0f);
    EXPECT_EQ(countOf("P006:0010"), 1);
    EXPECT_TRUE(game->isSnowOn());
    EXPECT_FLOAT_EQ(wand->getPositionX(), rest.x + 1650);
    EXPECT_FLOAT_EQ(wand->getRotation(), 45);
    // The glows fade in from 8 s to 13 s after the press.
    for (engine::Node* glow : game->getGlowNodes())
        EXPECT_GT(glow->getOpacity(), 1);

    time_.seconds(4.0f);
    EXPECT_TRUE(wand->isEnabled());
    EXPECT_EQ(button->getColor(), engine::Color3B::white());
    EXPECT_TRUE(played("P006:0015girl"));
    EXPECT_FALSE(game->getSparkleEmitter()->isActive());
    for (engine::Node* glow : game->getGlowNodes())
        EXPECT_EQ(glow->getOpacity(), 255);

    testsupport::tap(worldCentre(button));
    time_.frames(1);
    EXPECT_FALSE(game->isSnowOn());
    EXPECT_FALSE(game->isGlowShown());
    EXPECT_FALSE(game->getSnowEmitter()->isActive());
    time_.seconds(13.1f);
    EXPECT_FLOAT_EQ(wand->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(wand->getRotation(), 0);
    // After fading out the glows are at 0, not at the 1 they have when the room opens.
    for (engine::Node* glow : game->getGlowNodes())
        EXPECT_EQ(glow->getOpacity(), 0);
}

TEST_F(RoomBarTest, TheBackKeyPutsAPhotoAwayBeforeItLeaves) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    ZySprite* camera = game->getCameraButton();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->getPositionY(), game->getBackBut()->getPositionY() - 100);
    tapNode(camera);
    time_.frames(1);
    EXPECT_FALSE(game->isPhotoAllowed());
    EXPECT_TRUE(camera->isVisible());
    EXPECT_EQ(countOf("Menu:0002"), 1);
    // The photo is still up, so this second tap takes no other one and plays no second shutter
    // sound.
    tapNode(camera);
    EXPECT_EQ(countOf("Menu:0002"), 1);

    pressBackKey();
    time_.frames(1);
    EXPECT_TRUE(game->isPhotoAllowed());
    EXPECT_FALSE(game->getPhotoLayer()->isVisible());
    EXPECT_FALSE(game->isLeaving());
    EXPECT_EQ(key(game, "bg")->getScale(), 0);
    // The room takes fingers again.
    ZySprite* cushion = thing(game, 1);
    // Proves that touches reach the room again. The finger offset of a held thing is vertical
    // only, so the cushion's x is the finger's x.
    carry(cushion, {engine::Point(1000, 200)});
    EXPECT_NEAR(cushion->getPositionX(), 1000, 0.01);

    pressBackKey();
    EXPECT_TRUE(game->isLeaving());
    pressBackKey();
    tapNode(game->getBackBut());
    // The key leaves without the button's sound, and once the game is leaving, the button stays
    // silent too.
    EXPECT_EQ(countOf("Menu:0008"), 0);
    time_.seconds(1.5f);
    // The page now running is 1016, and Loading holds 1003 as the page to go to.
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

// Only the first tap counts: it plays the sound and marks the game as leaving, after which another
// tap and the back key change nothing.
TEST_F(RoomBarTest, TheBackButtonLeavesOnce) {
    P006* game = openGame();
    ASSERT_NE(game, nullptr);
    tapNode(game->getBackBut());
    tapNode(game->getBackBut());
    pressBackKey();
    EXPECT_EQ(countOf("Menu:0008"), 1);
    EXPECT_TRUE(game->isLeaving());
    time_.seconds(1.1f);
    EXPECT_EQ(runningPage(), 1016);
    EXPECT_EQ(Loading::getTargetPage(), 1003);
}

}  // namespace
