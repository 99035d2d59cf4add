/*
 * Plays the gift-packing game with simulated fingers, from the choice of a box to the packed toy's
 * trip down its hose. The fixtures build on one another: each opener drives the game to its step
 * through real taps, so a later step can be tested only while the earlier ones work. Time is
 * simulated, which makes a wait part of a test's input: with a shorter one a button may still be
 * moving or the click guard still closed. Openers hand on null when the game does not open, so
 * tests assert on the pointer before using it. Recorded sounds pile up during a test, hence the
 * counts and marks.
 */
#include <gtest/gtest.h>

#include <set>

#include "PackingTestKit.h"
#include "engine/RecordingAudioEngine.h"

namespace {

TEST_F(PackingTest, NextWaitsForTheFirstBoxAndRibbonAndIsThereAtOnceForDecorations) {
    P010* game = openBoxStep();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1015);
    ASSERT_EQ(game->getPackingState(), P010::kBoxStep);
    EXPECT_TRUE(played("Common:elf_03"));
    EXPECT_TRUE(played("P010:0013elf"));
    EXPECT_TRUE(played("Common:girl_02"));
    ZySprite* box = node(game, "box");
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(nextShown(game));

    // Choices count from 0 but picture files from 1, so choice 1 puts up 002.png.
    tapChoice(game, 1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getSpriteFileName(), "game/P010/box/002.png");
    EXPECT_TRUE(nextShown(game));
    EXPECT_TRUE(frameSelected(game, 1));
    // A second pick replaces the first: the selected frame moves from 1 to 3, and next stays
    // available throughout.
    tapChoice(game, 3);
    EXPECT_EQ(box->getSpriteFileName(), "game/P010/box/004.png");
    EXPECT_TRUE(nextShown(game));
    EXPECT_TRUE(frameSelected(game, 3));
    EXPECT_FALSE(frameSelected(game, 1));

    // The same buttons now carry the ribbon pictures, and next hides again until a ribbon is
    // picked.
    tapNext(game);
    ASSERT_EQ(game->getPackingState(), P010::kRibbonStep);
    EXPECT_TRUE(played("Menu:0008"));
    EXPECT_EQ(choice(game, 0)->getSpriteFileName(), "game/P010/ribbon/001s.png");
    EXPECT_FALSE(nextShown(game));
    ZySprite* ribbon = node(game, "ribbon");
    EXPECT_FALSE(ribbon->isVisible());
    tapChoice(game, 4);
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_EQ(ribbon->getSpriteFileName(), "game/P010/ribbon/005.png");
    EXPECT_TRUE(nextShown(game));
    tapChoice(game, 0);
    EXPECT_EQ(ribbon->getSpriteFileName(), "game/P010/ribbon/001.png");
    EXPECT_TRUE(nextShown(game));

    // Decorations are optional, so next is there before any tap, unlike in the two steps before.
    tapNext(game);
    ASSERT_EQ(game->getPackingState(), P010::kDecorationStep);
    EXPECT_EQ(choice(game, 5)->getSpriteFileName(), "game/P010/decorate/006.png");
    EXPECT_TRUE(nextShown(game));
    // The box keeps the last one chosen.
    EXPECT_EQ(box->getSpriteFileName(), "game/P010/box/004.png");
}

TEST_F(PackingTest, TheElfCheersAtMostOnceInFourSeconds) {
    P010* game = openBoxStep();
    ASSERT_NE(game, nullptr);
    tapChoice(game, 0);
    tapChoice(game, 1);
    EXPECT_EQ(countOf("Common:elf_05"), 1);
    // Each tapChoice lets 0.6 s pass, so the second tap came about 0.6 s after the first and
    // stayed silent. The third comes about 0.6 + 0.6 + 3.5 = 4.7 s after the first, past the four
    // seconds, and cheers again.
    time_.seconds(3.5f);
    tapChoice(game, 2);
    EXPECT_EQ(countOf("Common:elf_05"), 2);
    EXPECT_EQ(game->getSelectedBox(), 2);
}

TEST_F(PackingTest, AChoiceDroppedBesideTheBoxGoesBackAndOneDroppedOnItIsChosen) {
    P010* game = openBoxStep();
    ASSERT_NE(game, nullptr);
    ZySprite* button = choice(game, 2);
    const engine::Point home = button->getPosition();
    const engine::Point toy = worldCentre(game->getStuffedToy());

    // 220 above the toy's centre is far enough out to miss the box.
    dragTo(button, toy + engine::Point(0, 220));
    // Read straight after the finger lifts, while the button is still away from home. It must be
    // back 0.12 s later.
    EXPECT_NE(button->getPosition(), home);
    time_.seconds(0.12f);
    EXPECT_NEAR(button->getPositionX(), home.x, 0.5f);
    EXPECT_NEAR(button->getPositionY(), home.y, 0.5f);
    // -1 means that no box has been chosen.
    EXPECT_EQ(game->getSelectedBox(), -1);
    EXPECT_FALSE(node(game, "box")->isVisible());
    EXPECT_FALSE(played("P010:0003"));
    // Outlasts the half-second guard on clicks before the same button is used again.
    time_.seconds(0.6f);

    // The box is still hidden at this point, but its node already has a place to aim at.
    dragTo(button, worldCentre(node(game, "box")));
    EXPECT_EQ(game->getSelectedBox(), 2);
    EXPECT_TRUE(node(game, "box")->isVisible());
    EXPECT_TRUE(played("P010:0003"));
    EXPECT_TRUE(nextShown(game));
    // After a drop that counts, the button goes through three stages: hidden at 0.1 s, visible at
    // home again by 0.3 s and enabled by 0.5 s.
    time_.seconds(0.1f);
    EXPECT_FALSE(button->isVisible());
    time_.seconds(0.2f);
    EXPECT_TRUE(button->isVisible());
    EXPECT_NEAR(button->getPositionX(), home.x, 0.5f);
    EXPECT_NEAR(button->getPositionY(), home.y, 0.5f);
    time_.seconds(0.2f);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(frameSelected(game, 2));
}

// Begins at the decoration step with box 0 and ribbon 0 on the toy. Both picks are needed, because
// next stays hidden in those steps until something is chosen.
class DecorationTest : public PackingTest {
  protected:
    P010* openDecorationStep() {
        P010* game = openBoxStep();
        // Null goes back to the test, whose own assertion then reports the failed opening.
        if (!game)
            return nullptr;
        tapChoice(game, 0);
        tapNext(game);
        tapChoice(game, 0);
        tapNext(game);
        return game;
    }

    // Drags a decoration well clear of the toy and lets it fade.
    void dragOff(ZySprite* item) {
        dragTo(item, worldCentre(item) + engine::Point(420, 0));
        // Once faded, the item has left getNewItems, so callers ask the list again instead of
        // keeping the pointer.
        time_.seconds(0.7f);
    }
};

TEST_F(DecorationTest, ATappedDecorationPinchesToThreeAndADroppedOneToFive) {
    P010* game = openDecorationStep();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getPackingState(), P010::kDecorationStep);
    engine::Node* body = anyNode(game, "body_rect");
    tapChoice(game, 3);
    // Dropped on the middle of the body instead of tapped, which is what earns this one the larger
    // pinch limit.
    dragTo(choice(game, 4), worldCentre(body));
    time_.seconds(0.6f);
    const std::vector<ZySprite*>& items = game->getNewItems();
    ASSERT_EQ(items.size(), 2u);
    // In the order the items were added: the tapped one first, then the dropped one.
    const struct {
        int kind;
        float maxScale;
    } expected[] = {{3, 3.0f}, {4, 5.0f}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->getParent(), body);
        EXPECT_EQ(items[i]->getTag(), expected[i].kind);
        // The tag holds the choice's index and the file is one higher: kind 3 uses 004.png.
        EXPECT_EQ(items[i]->getSpriteFileName(),
                  "game/P010/decorate/00" + std::to_string(expected[i].kind + 1) + ".png");
        EXPECT_FLOAT_EQ(items[i]->maxScale, expected[i].maxScale);
        EXPECT_FLOAT_EQ(items[i]->minScale, 0.5f);
        EXPECT_TRUE(items[i]->scaleAble);
        EXPECT_TRUE(items[i]->rotateAble);
        EXPECT_TRUE(frameSelected(game, expected[i].kind));
    }
    // The dropped one stays where it was let go, inside the body.
    const engine::Point local = items[1]->getPosition();
    // The item is a child of the body, so its position is in the body's own space and the body's
    // centre is half the content size.
    EXPECT_NEAR(local.x, body->getContentSize().width / 2, 40);
    EXPECT_NEAR(local.y, body->getContentSize().height / 2, 40);
}

TEST_F(DecorationTest, AKindsFrameClearsOnlyWithItsLastDecorationEvenAtSeven) {
    P010* game = openDecorationStep();
    ASSERT_NE(game, nullptr);
    // Tapping the same kind twice adds two items, not a replacement as with boxes and ribbons.
    tapChoice(game, 1);
    tapChoice(game, 1);
    ASSERT_EQ(game->getNewItems().size(), 2u);
    dragOff(game->getNewItems().back());
    EXPECT_EQ(game->getNewItems().size(), 1u);
    EXPECT_TRUE(frameSelected(game, 1));
    dragOff(game->getNewItems().back());
    EXPECT_TRUE(game->getNewItems().empty());
    EXPECT_FALSE(frameSelected(game, 1));
    // With the last item of the kind gone, the button's user data is back at -1.
    EXPECT_EQ(Common::getUserDataAsInt(choice(game, 1)), -1);

    // The body takes seven; the eighth tap adds nothing.
    for (int i = 0; i < 8; ++i)
        tapChoice(game, 5);
    ASSERT_EQ(game->getNewItems().size(), 7u);
    EXPECT_EQ(game->getDecSelfCount(5), 7);
    // Takes off six of the seven, with left running from 6 down to 1. The frame must stay selected
    // each time, since at least one item of the kind remains.
    for (int left = 6; left >= 1; --left) {
        dragOff(game->getNewItems().back());
        ASSERT_EQ(game->getNewItems().size(), static_cast<std::size_t>(left));
        EXPECT_TRUE(frameSelected(game, 5)) << left << " left";
    }
    dragOff(game->getNewItems().back());
    EXPECT_FALSE(frameSelected(game, 5));
}

TEST_F(DecorationTest, ADecorationIsOffTheBodyByTheBodysOwnEdges) {
    P010* game = openDecorationStep();
    ASSERT_NE(game, nullptr);
    // The body moved inside the toy: its own edges still start at 0.
    anyNode(game, "body_rect")->setPosition(30, 30);
    // Positions in the body's own space, in pairs on either side of one edge: left between -40 and
    // -20, bottom between -20 and -10, right between 235 and 240, top between 275 and 280. If the
    // body's offset of 30 leaked in, the left limit would move to between -10 and 10, and the item
    // at -20 would wrongly count as off.
    const struct {
        float x;
        float y;
        bool off;
    } cases[] = {
        {-20, 100, false}, {-40, 100, true}, {100, -10, false}, {100, -20, true},
        {235, 100, false}, {240, 100, true}, {100, 275, false}, {100, 280, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        tapChoice(game, 0);
        ASSERT_FALSE(game->getNewItems().empty());
        ZySprite* item = game->getNewItems().back();
        // Ends whatever the tap started, so that nothing moves the item away from the spot set
        // next.
        item->stopAllActions();
        item->setPosition(c.x, c.y);
        // Runs the check directly, because a drag could not place the item this exactly.
        game->toyRect(item);
        time_.seconds(0.5f);
        const std::vector<ZySprite*>& items = game->getNewItems();
        // Compares pointers without following them, as an item that was off the body may no longer
        // exist.
        const bool kept = std::find(items.begin(), items.end(), item) != items.end();
        EXPECT_EQ(kept, !c.off);
        // Cleared away so that the next row starts with an empty body again.
        if (kept) {
            dragOff(item);
        }
    }
}

// Begins with box 1 and ribbon 2 on the toy and no decorations, at the point where the toy itself
// can be dragged to a hose.
class HoseTest : public PackingTest {
  protected:
    P010* openPacked() {
        P010* game = openBoxStep();
        if (game)
            packToy(game);
        return game;
    }
    static ZySprite* hose(P010* game, int i) { return node(game, "hose_" + std::to_string(i)); }
};

TEST_F(HoseTest, APackedToyDraggedRightOrUpWrongBringsTheSadPetAndLeftOrDownJustReturns) {
    P010* game = openPacked();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->getPackingState(), P010::kPacked);
    ZySprite* toy = game->getStuffedToy();
    const engine::Point home = toy->getPosition();
    EXPECT_TRUE(hose(game, 0)->isVisible());
    // Hoses 0 and 1 lie down and left of the toy, 2 and 3 down and right.
    struct Case {
        int hose;  // -1: to `offset` from the toy
        engine::Point offset;
        bool sad;
    };
    std::vector<Case> cases = {{-1, engine::Point(0, 120), true},
                               {-1, engine::Point(120, 0), true},
                               {-1, engine::Point(-120, 0), false},
                               {-1, engine::Point(0, -60), false}};
    // The toy's own hose would send it off, so it is skipped. Which one that is depends on the toy
    // the game picked, so it is asked for at run time.
    for (int i = 0; i < P010::kHoseCount; ++i)
        if (i != game->getToyNumber())
            cases.push_back({i, engine::Point(), i >= 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "hose " << c.hose << " offset " << c.offset.x << ", " << c.offset.y);
        // Sounds of earlier rows stay recorded, so each row looks only past its own mark.
        const std::size_t from = mark();
        const engine::Point to =
            c.hose >= 0 ? worldCentre(hose(game, c.hose)) : worldCentre(toy) + c.offset;
        dragTo(toy, to);
        EXPECT_EQ(playedSince(from, "P010:0006"), c.sad);
        // The girl's voice, because openGame takes pet 2 unless told otherwise.
        EXPECT_EQ(playedSince(from, "P005:0006girl"), c.sad);
        EXPECT_FALSE(playedSince(from, "P010:0005"));
        // The toy must be home before the next row, which measures its drag from there.
        time_.seconds(1.3f);
        EXPECT_NEAR(toy->getPositionX(), home.x, 0.5f);
        EXPECT_NEAR(toy->getPositionY(), home.y, 0.5f);
        EXPECT_EQ(game->getSentCount(), 0);
    }
}

TEST_F(HoseTest, TheHandShowsTheWayOnlyForTheFirstPackageAndItsVoiceStopsAtTheGrab) {
    P010* game = openPacked();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isHintShown());
    EXPECT_NE(game->getLayout()->getChildByTag(P010::kHandTag), nullptr);
    EXPECT_TRUE(played("Common:elf_04"));
    // Grabbed before the voice's delay is up: it never starts.
    ZySprite* toy = game->getStuffedToy();
    // The finger stays down until touchUp below, so the whole wait in between happens with the toy
    // held.
    testsupport::touchDown(1, worldCentre(toy));
    time_.frames(1);
    EXPECT_EQ(game->getLayout()->getChildByTag(P010::kHandTag), nullptr);
    time_.seconds(2.5f);
    // The key was recorded when the voice was asked for, which is why played() saw it above. This
    // looks for the sound file itself, which starts only after the delay.
    EXPECT_FALSE(effectPlayed("sound/V_elf_04.mp3"));
    testsupport::touchUp(1, worldCentre(toy));
    time_.seconds(0.5f);

    const std::size_t from = mark();
    dragTo(toy, worldCentre(hose(game, game->getToyNumber())));
    // Long enough for the trip down the hose and for the next toy to reach the box step.
    time_.seconds(9);
    ASSERT_EQ(game->getSentCount(), 1);
    ASSERT_EQ(game->getPackingState(), P010::kBoxStep);
    packToy(game);
    ASSERT_EQ(game->getPackingState(), P010::kPacked);
    EXPECT_EQ(game->getLayout()->getChildByTag(P010::kHandTag), nullptr);
    EXPECT_FALSE(playedSince(from, "Common:elf_04"));
}

TEST_F(HoseTest, EachToyIsPackedOnceAndTheFourthSendLeavesForTheStreet) {
    P010* game = openBoxStep();
    ASSERT_NE(game, nullptr);
    std::set<int> packed;
    for (int round = 0; round < P010::kToyCount; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(game->getPackingState(), P010::kBoxStep);
        // The toy in hand still counts during the box step: four files in the first round, one in
        // the last.
        EXPECT_EQ(game->getToyFiles().size(), static_cast<std::size_t>(P010::kToyCount - round));
        packToy(game);
        const int number = game->getToyNumber();
        EXPECT_EQ(game->getStuffedToy()->getSpriteFileName(),
                  "game/P010/petToy_" + std::to_string(number) + ".png");
        // insert() reports false in second when the number is already in the set, so a repeated
        // toy fails here.
        EXPECT_TRUE(packed.insert(number).second) << number << " packed twice";
        dragTo(game->getStuffedToy(), worldCentre(hose(game, number)));
        EXPECT_TRUE(played("P010:0005"));
        // No toy follows the last one, so its round skips the wait and the steps to the street are
        // timed below.
        if (round < P010::kToyCount - 1) {
            time_.seconds(9);
            EXPECT_EQ(game->getSentCount(), round + 1);
            EXPECT_TRUE(game->getNewItems().empty());
            EXPECT_FALSE(node(game, "box")->isVisible());
        }
    }
    // Down the hose (2.8 s), then 2.2 s to the street.
    time_.seconds(2.9f);
    EXPECT_EQ(game->getSentCount(), 4);
    EXPECT_TRUE(played("P010:0012elf"));
    // 2.9 + 1.9 = 4.8 s after the drop, just short of the 5 s needed. The 0.4 s that follow bring
    // it to 5.2 s, when the fade must be running.
    time_.seconds(1.9f);
    EXPECT_EQ(fadingTo(), nullptr);
    time_.seconds(0.4f);
    EXPECT_NE(fadingTo(), nullptr);
    EXPECT_TRUE(game->isLeaving());
}

TEST_F(HoseTest, ThePackedToySwallowsTouchesAndTakesTheTopPriority) {
    P010* game = openPacked();
    ASSERT_NE(game, nullptr);
    ZySprite* toy = game->getStuffedToy();
    EXPECT_TRUE(toy->swallowTouches);
    EXPECT_EQ(toy->touchPriority, -159);
    // A lower handler under the toy never hears the touch the toy takes.
    ZySprite* under = ZySprite::create("game/P010/itembg.png");
    ASSERT_NE(under, nullptr);
    // Movable, so it would follow the finger if the touch reached it. Its -150 ranks behind the
    // toy's -159, since the lower number is asked first.
    under->moveAble = true;
    under->touchPriority = -150;
    under->setPosition(game->getLayout()->convertToNodeSpace(worldCentre(toy)));
    game->getLayout()->addChild(under, 1);
    time_.frames(1);
    const engine::Point underHome = under->getPosition();
    dragTo(toy, worldCentre(toy) + engine::Point(-100, 0));
    EXPECT_EQ(under->getPosition(), underHome);
}

TEST_F(PackingTest, TheGameLeavesOnceForTheBackKeyAndATimedExit) {
    P010* game = openBoxStep();
    ASSERT_NE(game, nullptr);
    pressBackKey();
    time_.frames(1);
    engine::Scene* street = fadingTo();
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(game->isLeaving());
    // Neither a second key press nor the timed exit may start another transition, so the scene
    // being faded to must remain the same object.
    pressBackKey();
    game->showScene(0);
    time_.frames(1);
    EXPECT_EQ(fadingTo(), street);
}

}  // namespace
