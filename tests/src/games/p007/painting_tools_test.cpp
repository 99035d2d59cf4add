/*
 * Checks the painting game's tools: the bucket, the two pens, the eraser, the crayon bar, the
 * tabs, the photo and the restart dialog. The bucket changes the page's source image, which can be
 * read without GL, whereas pen strokes go to a separate canvas whose pixels need GL. The pen
 * button steps through the tools and also leads back from the sticker tab, so what a tap on it
 * does depends on the current state.
 */
#include <gtest/gtest.h>

#include "PaintingTestKit.h"
#include "drawing/ZyPen.h"
#include "engine/RenderTexture.h"
#include "games/p007/P007ReStart.h"
#include "ui/MqModalDialog.h"
#include "ui/MqSnapshotLayer.h"
#include "widgets/ZyHScrollLayer.h"

namespace {

TEST_F(PaintingTest, TheGameOpensOnTheNextPageWithTheBucket) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(runningPage(), 1012);
    EXPECT_EQ(game->getFillImageFile(), "game/P007/picture01.png");
    EXPECT_EQ(game->getToolMode(), P007::kToolBucket);
    EXPECT_TRUE(game->isPenTabActive());
    EXPECT_FALSE(game->getDrawCanvas()->isTouchDrawEnabled());
    // The eraser and the 19 crayons. Item 0 is the eraser, so crayon item n holds colour n - 1.
    EXPECT_EQ(game->getPenItems().size(), 20u);
    EXPECT_EQ(game->getStickerItems().size(), 7u);
    EXPECT_EQ(game->getLayout()->getSubNodeByKey("btnQuit"), nullptr);
    EXPECT_FLOAT_EQ(game->getScrollBar()->getPositionX(), 0);  // glided back to its start
    EXPECT_TRUE(played("P007:0006girl"));

    // The page number outlives the scene, so a second game gets the second picture. The fixture
    // resets it, which is why each test starts with picture01.
    engine::Director::getInstance().replaceScene(P007::scene());
    time_.frames(2);
    EXPECT_EQ(running<P007>()->getFillImageFile(), "game/P007/picture02.png");
}

TEST_F(PaintingTest, TheBucketTakesTheColoursInTurnUntilOneIsChosen) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point at = pageCentre(game);
    // One fill more than there are colours: fills 0 to 18 use each colour once, and fill 19 is
    // back at colour 0, as 19 % 19 is 0. The same x and y serve for the tap and the pixel, since
    // both count from the page's top-left corner.
    for (int fill = 0; fill < 20; ++fill) {
        testsupport::tap(onPage(game, at.x, at.y));
        time_.frames(1);
        ASSERT_EQ(sourceAt(game, static_cast<int>(at.x), static_cast<int>(at.y)), colour(fill % 19))
            << "fill " << fill;
    }
    tapCrayon(game, 5);  // colour 4
    EXPECT_TRUE(game->getPenItems()[5].selected);
    EXPECT_TRUE(played("P007:0006"));
    testsupport::tap(onPage(game, at.x, at.y));
    time_.frames(1);
    EXPECT_EQ(sourceAt(game, static_cast<int>(at.x), static_cast<int>(at.y)), colour(4));
    // The twenty fills left the counter at 1, and filling with a chosen crayon does not move it
    // on.
    EXPECT_EQ(P007::getBucketCounter(), 1);

    // Outside the page the bucket does nothing.
    testsupport::tap(worldCentre(key(game, "btnReplay")) + engine::Point(0, 400));
    EXPECT_EQ(P007::getBucketCounter(), 1);
}

TEST_F(PaintingTest, TheEraserMakesTheBucketWhiteAndThePensWide) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point at = pageCentre(game);
    testsupport::tap(onPage(game, at.x, at.y));
    time_.frames(1);
    tapCrayon(game, 0);
    EXPECT_EQ(game->getPickMode(), P007::kPickEraser);
    testsupport::tap(onPage(game, at.x, at.y));
    time_.frames(1);
    // For the bucket, erasing means filling with opaque white.
    EXPECT_EQ(sourceAt(game, static_cast<int>(at.x), static_cast<int>(at.y)),
              engine::Color4B(255, 255, 255, 255));

    // The pen button goes from bucket to thin pen to thick pen and back to bucket. The eraser
    // stays picked all the way and gives both pens the same size of 2.5. The canvas takes touches
    // only while a pen is the tool.
    tapNode(key(game, "btnPen"));
    EXPECT_EQ(game->getToolMode(), P007::kToolThinPen);
    EXPECT_FLOAT_EQ(game->getPen()->getPenSize(0), 2.5f);
    EXPECT_EQ(game->getPickMode(), P007::kPickEraser);
    EXPECT_TRUE(game->getDrawCanvas()->isTouchDrawEnabled());
    tapNode(key(game, "btnPen"));
    EXPECT_EQ(game->getToolMode(), P007::kToolThickPen);
    EXPECT_FLOAT_EQ(game->getPen()->getPenSize(0), 2.5f);
    tapNode(key(game, "btnPen"));
    EXPECT_EQ(game->getToolMode(), P007::kToolBucket);
    EXPECT_FALSE(game->getDrawCanvas()->isTouchDrawEnabled());
    EXPECT_TRUE(played("P007:0001"));
}

TEST_F(PaintingTest, PensPaintAndTheEraserRubsOut) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    // Without GL there are no canvas pixels to read, so the test ends here through the helper for
    // that case.
    if (!hasGL_)
        return testsupport::missingGL();
    tapCrayon(game, 6);  // colour 5
    tapNode(key(game, "btnPen"));
    tapNode(key(game, "btnPen"));  // the thick pen
    // The thick pen has size 1.0 with a colour, against 2.5 when the eraser is picked.
    EXPECT_FLOAT_EQ(game->getPen()->getPenSize(0), 1.0f);
    const engine::Point at = pageCentre(game);
    slide(onPage(game, at.x - 60, at.y), onPage(game, at.x + 60, at.y));
    EXPECT_TRUE(played("P007:0002"));
    auto pixel = [&](float x, float y) {
        // The canvas hands out a new image that the caller has to release. The colour is copied
        // out before that.
        engine::Image* image = game->getDrawCanvas()->getCanvasImageNew();
        const engine::Color4B c = image->getPixel(static_cast<int>(x), static_cast<int>(y));
        image->release();
        return c;
    };
    EXPECT_EQ(pixel(at.x, at.y), colour(5));
    tapCrayon(game, 0);
    slide(onPage(game, at.x - 60, at.y), onPage(game, at.x + 60, at.y));
    // On the canvas the eraser leaves transparent pixels rather than white ones, so the page
    // beneath shows through.
    EXPECT_EQ(pixel(at.x, at.y).a, 0);
}

TEST_F(PaintingTest, ACrayonUnderAScrollingFingerIsNotChosen) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point crayon = worldCentre(game->getPenItems()[3].sprite);
    // The finger starts on the crayon but moves 150 to the left, so it scrolls the bar and must
    // neither choose the crayon nor play its sound.
    slide(crayon, crayon - engine::Point(150, 0));
    EXPECT_FALSE(game->getPenItems()[3].selected);
    EXPECT_FALSE(played("P007:0006"));
    time_.seconds(1);
    // The crayon's place is read again here, because the bar may have moved.
    tapCrayon(game, 3);
    EXPECT_TRUE(game->getPenItems()[3].selected);
}

TEST_F(PaintingTest, SwitchingTabsKeepsTheItemsAndResetsTheChoice) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    tapCrayon(game, 2);
    // Goes back and forth three times, as items lost or added twice in a switch would show only
    // after repeated changes.
    for (int round = 0; round < 3; ++round) {
        tapNode(key(game, "btnBeautify"));
        time_.seconds(1.1f);
        EXPECT_FALSE(game->isPenTabActive());
        EXPECT_EQ(game->getPickMode(), P007::kPickStickers);
        // The icon sits in a wrapper and the wrapper in the scroll bar, hence the two steps up.
        EXPECT_EQ(game->getStickerItems()[3].sprite->getParent()->getParent(),
                  game->getScrollBar());
        tapNode(key(game, "btnPen"));
        time_.frames(2);
        EXPECT_TRUE(game->isPenTabActive());
        EXPECT_EQ(game->getPickMode(), P007::kPickColor);
    }
    // Crayon 2 was chosen before the switches, and that choice must be gone from the flag as well
    // as from the picture.
    for (const P007::barItem& item : game->getPenItems()) {
        EXPECT_FALSE(item.selected);
        EXPECT_EQ(item.wrapper->getChildrenCount(), 1u);  // no choice ring left behind
    }
    tapCrayon(game, 6);
    EXPECT_TRUE(game->getPenItems()[6].selected);
}

TEST_F(PaintingTest, APhotoIsTakenOnceAndTheBackKeyPutsItAwayAndLeaves) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    tapNode(key(game, "btnSave"));
    // The second tap comes while the photo is showing and must not take another, hence the single
    // shutter sound.
    tapNode(key(game, "btnSave"));
    EXPECT_TRUE(game->isPhotoShown());
    const std::vector<std::string> keys = soundKeys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::string("Menu:0002")), 1);
    EXPECT_TRUE(game->getCoverSprite()->isVisible());
    EXPECT_TRUE(game->getPet()->isVisible());
    time_.seconds(2.1f);
    // A single press does both here: it hides the photo with its cover and starts leaving. The
    // press after it has nothing left to do.
    pressBackKey();
    EXPECT_FALSE(game->getPhotoLayer()->isVisible());
    EXPECT_FALSE(game->getCoverSprite()->isVisible());
    EXPECT_TRUE(game->isLeaving());
    pressBackKey();
    time_.seconds(1.5f);
    EXPECT_EQ(runningPage(), 1016);
}

TEST_F(PaintingTest, TheRestartDialogWipesThePageAndTheBackKeyClosesItFirst) {
    P007* game = openGame();
    ASSERT_NE(game, nullptr);
    const engine::Point at = pageCentre(game);
    testsupport::tap(onPage(game, at.x, at.y));
    time_.frames(1);
    tapNode(key(game, "btnReplay"));
    time_.seconds(1);
    ASSERT_TRUE(game->isDialogOpen());
    // While the dialog is open the key only closes it. The game stays, and the dialog can be
    // opened again.
    pressBackKey();
    EXPECT_FALSE(game->isDialogOpen());
    EXPECT_FALSE(game->isLeaving());
    time_.seconds(2);

    tapNode(key(game, "btnReplay"));
    time_.seconds(1);
    ASSERT_NE(game->getRestartDialog(), nullptr);
    auto* content = dynamic_cast<P007ReStart*>(game->getRestartDialog()->getContent());
    ASSERT_NE(content, nullptr);
    tapNode(content->getLayout()->getSubNodeByKey("btnYes"));
    EXPECT_TRUE(played("Menu:0010"));
    // The dialog counts as closed and the page is white as soon as the button is tapped, before
    // any closing time has run.
    EXPECT_FALSE(game->isDialogOpen());
    EXPECT_EQ(sourceAt(game, static_cast<int>(at.x), static_cast<int>(at.y)),
              engine::Color4B(255, 255, 255, 255));
    time_.seconds(1);
    int dialogs = 0;
    // Counts the dialog nodes still among the game's children. The dialog was opened twice, and
    // neither may stay behind once it has closed.
    for (engine::Node* child : game->getChildren())
        dialogs += dynamic_cast<MqModalDialog*>(child) != nullptr;
    EXPECT_EQ(dialogs, 0);

    // With no dialog left in the way, the key leaves the game.
    pressBackKey();
    EXPECT_TRUE(game->isLeaving());
}

}  // namespace
