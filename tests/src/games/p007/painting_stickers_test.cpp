/*
 * Checks the sticker tab of the painting game: pulling a sticker out of the scrolling bar,
 * dropping it on the page, dragging it off the edge and rubbing it out. A sticker gets onto the
 * page either by a drag that rises out of the bar or by a tap on its icon. The game keeps the
 * placed ones in a list, which the tests read by index, together with the pick mode that decides
 * what a tap on a sticker does.
 */
#include <gtest/gtest.h>

#include "PaintingTestKit.h"
#include "widgets/ZyHScrollLayer.h"

namespace {

// Opens the game with the sticker tab showing, which is not the tab it starts on.
class StickerTest : public PaintingTest {
  protected:
    // Returns null instead of asserting, since a fatal gtest assertion works only in a function
    // returning void. The tests assert on the result.
    P007* openStickers() {
        P007* game = openGame();
        if (!game)
            return nullptr;
        tapNode(key(game, "btnBeautify"));
        time_.seconds(1.2f);
        return game;
    }
    engine::Point icon(P007* game, int item) {
        return worldCentre(game->getStickerItems()[item].sprite);
    }
    // A placed sticker dragged so that, centred under the lifted finger, it sticks out of
    // the page's right edge by `overhang`.
    void dragOutRight(P007* game, ZySprite* sticker, float overhang) {
        // The page's box is in its parent's space, so the target is worked out there and then
        // converted to the screen. With a half width of 50 and an overhang of 15, the centre goes
        // 35 inside the right edge and the sticker's own edge ends 15 beyond it.
        engine::Node* page = key(game, "picture");
        const engine::Rect box = page->boundingBox();
        const float half = sticker->boundingBox().size.width / 2;
        engine::Node* layout = game->getLayout();
        const engine::Point from = worldCentre(sticker);
        const engine::Point to = layout->convertToWorldSpace(
            engine::Point(box.getMaxX() + overhang - half, box.getMidY()));
        slide(from, to);
    }
};

TEST_F(StickerTest, OnlyAFingerRisingOutOfTheBarPullsASticker) {
    P007* game = openStickers();
    ASSERT_NE(game, nullptr);
    const engine::Point start = icon(game, 2);
    // Goes 120 sideways and only 20 up, which counts as scrolling the bar.
    slide(start, start + engine::Point(-120, 20));
    EXPECT_EQ(game->getDragSprite(), nullptr);
    EXPECT_TRUE(game->getStickers().empty());
    time_.seconds(1);

    testsupport::touchDown(1, icon(game, 2));
    for (int step = 1; step <= 10; ++step) {
        time_.frames(1);
        // Rises 5 units a frame, up to 50, with no sideways movement of its own. This time the
        // sticker comes loose, its icon is hidden and the bar stops scrolling until the drop.
        testsupport::touchMove(1, icon(game, 2) + engine::Point(0, 5.0f * step));
    }
    ASSERT_NE(game->getDragSprite(), nullptr);
    EXPECT_FALSE(game->getStickerItems()[2].sprite->isVisible());
    EXPECT_TRUE(game->getScrollBar()->isScrollPaused());
    // Carried onto the middle of the page and dropped there.
    const engine::Point middle = worldCentre(key(game, "picture"));
    for (int step = 1; step <= 10; ++step) {
        time_.frames(1);
        testsupport::touchMove(1, middle);
    }
    // The finger rests on the middle for these frames too before it is lifted.
    time_.frames(10);
    testsupport::touchUp(1, middle);
    time_.seconds(0.2f);
    EXPECT_EQ(game->getStickers().size(), 1u);
    EXPECT_EQ(game->getDragSprite(), nullptr);
    EXPECT_TRUE(game->getStickerItems()[2].sprite->isVisible());
    EXPECT_FALSE(game->getScrollBar()->isScrollPaused());
    EXPECT_TRUE(played("P007:0003"));
}

TEST_F(StickerTest, AStickerTooFarOffThePageFallsAway) {
    P007* game = openStickers();
    ASSERT_NE(game, nullptr);
    tapNode(game->getStickerItems()[1].sprite);
    tapNode(game->getStickerItems()[4].sprite);
    ASSERT_EQ(game->getStickers().size(), 2u);
    ZySprite* staying = game->getStickers()[0];
    ZySprite* falling = game->getStickers()[1];
    // Keeps the sticker alive so that its parent can still be read after the game has let go of
    // it.
    falling->retain();
    dragOutRight(game, staying, 15);
    EXPECT_TRUE(played("P007:0004"));
    // One unit more than the sticker before it: an overhang of 15 stays and 16 falls. The list
    // loses the sticker at once, while its node is checked only 0.7 s later, when the fall has
    // ended.
    dragOutRight(game, falling, 16);
    ASSERT_EQ(game->getStickers().size(), 1u);
    EXPECT_EQ(game->getStickers()[0], staying);
    time_.seconds(0.7f);
    EXPECT_EQ(falling->getParent(), nullptr);
    EXPECT_NE(staying->getParent(), nullptr);
    falling->release();
}

TEST_F(StickerTest, TheArmedStickerEraserRubsOutStickersUntilAnIconIsUsed) {
    P007* game = openStickers();
    ASSERT_NE(game, nullptr);
    for (int item : {1, 2, 3})
        tapNode(game->getStickerItems()[item].sprite);
    ASSERT_EQ(game->getStickers().size(), 3u);
    // Spread out, so each can be tapped alone.
    const engine::Point middle = worldCentre(key(game, "picture"));
    slide(worldCentre(game->getStickers()[1]), middle + engine::Point(-150, 0));
    slide(worldCentre(game->getStickers()[2]), middle + engine::Point(150, 0));
    time_.seconds(0.3f);

    // Item 0 of this tab is the eraser and not a sticker. It stays armed after each sticker it
    // removes.
    tapNode(game->getStickerItems()[0].sprite);
    EXPECT_EQ(game->getPickMode(), P007::kPickStickerEraser);
    // The last sticker goes first, so index 1 still names the same sticker for the next tap.
    tapNode(game->getStickers()[2]);
    time_.frames(1);
    tapNode(game->getStickers()[1]);
    time_.seconds(0.2f);
    EXPECT_EQ(game->getStickers().size(), 1u);
    EXPECT_EQ(game->getPickMode(), P007::kPickStickerEraser);

    // Tapping a sticker's icon adds it, making two, and also disarms the eraser. The tap on a
    // placed sticker that follows therefore removes nothing.
    tapNode(game->getStickerItems()[5].sprite);
    EXPECT_EQ(game->getPickMode(), P007::kPickStickers);
    EXPECT_EQ(game->getStickers().size(), 2u);
    tapNode(game->getStickers()[0]);
    EXPECT_EQ(game->getStickers().size(), 2u);
}

}  // namespace
