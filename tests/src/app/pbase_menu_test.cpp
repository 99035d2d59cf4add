/*
 * Checks the popup menu of a page started with the menu on show: where its items rest, how opening
 * and closing move them, and what its items ask of the host. Taps on the main item toggle the
 * menu, and a dismiss layer that is visible while the menu is open turns a tap elsewhere into a
 * close. The last test is about the page's JSON layout instead, its scale, place and touch area.
 */
#include <vector>

#include "PBaseTestKit.h"
#include "host/HostRequest.h"
#include "layout/ZyLayerJson.h"
#include "toolkit/ZySprite.h"

namespace {

class PBaseMenuTest : public PBaseTest {
  protected:
    // The layer is a child of the page, not of the menu, and is looked up by its tag.
    static engine::Node* dismissLayer(TestPage* page) {
        return page->getChildByTag(PBase::kTagPopupMenuDismissLayer);
    }
};

TEST_F(PBaseMenuTest, TheMenuSitsInTheTopLeftCornerWithItsItemsGatheredUnderIt) {
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    MqPopupMenu* menu = page->getPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), 101);
    EXPECT_TRUE(menu->isVisible());
    engine::Node* main = menuItem(page, PBase::kTagMenuMain);
    ASSERT_NE(main, nullptr);
    // The screen is 768 high, so with the anchor in the top left corner the item lies 10 from the
    // left and 10 below the top edge.
    EXPECT_EQ(main->getPosition(), engine::Point(10, 758));
    EXPECT_EQ(main->getAnchorPoint(), engine::Point(0, 1));
    for (int tag :
         {PBase::kTagHome, PBase::kTagBack, PBase::kTagMusic, PBase::kTagCamera, PBase::kTagRate}) {
        engine::Node* item = menuItem(page, tag);
        ASSERT_NE(item, nullptr) << tag;
        EXPECT_FALSE(item->isVisible()) << tag;
        // The closed items lie hidden exactly on the main item.
        EXPECT_EQ(item->getPosition(), main->getPosition()) << tag;
    }
    EXPECT_EQ(menu->getHorizontalItemCount(), 2);
    EXPECT_EQ(menu->getVerticalItemCount(), 3);
    engine::Node* more = menuItem(page, PBase::kTagMoreGames);
    ASSERT_NE(more, nullptr);
    // One main item height and a gap of 10 further down: with a height of 90 this would be 758 -
    // 90 - 10 = 658.
    EXPECT_EQ(more->getPosition(), engine::Point(10, 758 - main->boundingBox().size.height - 10));
    EXPECT_EQ(requestCount(HostRequest::kHideMoreGameButton), 1);
    ASSERT_NE(dismissLayer(page), nullptr);
    EXPECT_FALSE(dismissLayer(page)->isVisible());
}

TEST_F(PBaseMenuTest, OpeningTheMenuCoversTheScreenSoATapElsewhereClosesIt) {
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    tapNode(menuItem(page, PBase::kTagMenuMain));
    EXPECT_TRUE(page->getPopupMenu()->isOpened());
    EXPECT_EQ(page->menuOpened, 1);
    EXPECT_TRUE(dismissLayer(page)->isVisible());
    // Lets the opening movement end before the next tap.
    time_.seconds(0.3f);

    // A point well away from the menu in the top left corner, so the dismiss layer has to take the
    // tap.
    testsupport::tap(engine::Point(900, 300));
    EXPECT_FALSE(page->getPopupMenu()->isOpened());
    EXPECT_EQ(page->menuClosed, 1);
    EXPECT_FALSE(dismissLayer(page)->isVisible());
    time_.seconds(0.3f);
    // Closed, the scene below gets its touches again.
    testsupport::tap(engine::Point(900, 300));
    // Still 1: the second tap must not be taken for another close.
    EXPECT_EQ(page->menuClosed, 1);
}

TEST_F(PBaseMenuTest, TheMoreGamesItemMovesBelowTheOpenColumnAndBack) {
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    engine::Node* main = menuItem(page, PBase::kTagMenuMain);
    auto* more = dynamic_cast<ZySprite*>(menuItem(page, PBase::kTagMoreGames));
    ASSERT_NE(more, nullptr);
    const engine::Point saved = more->getSavedPosition();
    tapNode(main);
    time_.seconds(0.3f);
    const float step = main->boundingBox().size.height + 10;
    // The open column holds three items, so the item below it moves down by three steps. With a
    // main item height of 90 the step is 100 and the move 300.
    EXPECT_EQ(more->getPosition(), engine::Point(saved.x, saved.y - 3 * step));
    // Cleared between opening and closing, so the ads request counted below comes from the close.
    host_.clear();
    tapNode(main);
    time_.seconds(0.3f);
    EXPECT_EQ(more->getPosition(), saved);
    EXPECT_EQ(requestCount(HostRequest::kShowAds), 1);
}

TEST_F(PBaseMenuTest, TheMoreGamesItemIsGoneWhenTheHostSwitchesMoreGamesOff) {
    // Must be set before the page starts, as the page makes its items while it is being set up.
    host_.setAnswer(HostRequest::kIsMoreGameEnabled, "0");
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    auto* more = dynamic_cast<ZySprite*>(menuItem(page, PBase::kTagMoreGames));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isVisible());
    EXPECT_FALSE(more->isEnabled());
}

TEST_F(PBaseMenuTest, TheRateAndMoreGamesItemsAskTheHost) {
    TestPage* page = startPage(1003, true);
    ASSERT_NE(page, nullptr);
    host_.clear();
    page->onClickButton(menuItem(page, PBase::kTagRate));
    page->onClickButton(menuItem(page, PBase::kTagMoreGames));
    // The comma-separated text starts with an empty field, and the trailing 0 is part of what is
    // expected.
    EXPECT_EQ(host_.textsFor(HostRequest::kRatingPrompt),
              std::vector<std::string>{std::string(",") + Config::kRatingMessage + "," +
                                       Config::kStoreLink + ",0"});
    EXPECT_EQ(host_.textsFor(HostRequest::kShowMoreGameDialog),
              std::vector<std::string>{std::string(Config::kMoreGamesKey) + "," +
                                       Config::kMoreGamesLink});
}

TEST_F(PBaseMenuTest, TheLayoutIsScaledToTheScreenAndCentred) {
    // Set before the layout is loaded, and different from 1 so that a layout left unscaled would
    // fail.
    TO_SCALE_HEIGHT = 0.75f;
    TestPage* page = startPage(1006);
    ASSERT_NE(page, nullptr);
    page->initSceneWithJson("game/json/loading.json");
    ZyLayerJson* layout = page->getLayout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), page);
    EXPECT_EQ(layout->getZOrder(), 100);
    EXPECT_FLOAT_EQ(layout->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(layout->getScaleY(), 0.75f);
    // The middle of a 1363 by 768 screen, 681.5 and 384.
    EXPECT_EQ(layout->getPosition(), engine::Point(1363 / 2.0f, 768 / 2.0f));
    EXPECT_FALSE(layout->isIgnoreAnchorPointForPosition());
    EXPECT_FALSE(layout->swallowTouches);
    // The touch area stays the full screen, not the screen times 0.75.
    EXPECT_EQ(layout->getCustomizeTouchRect(), engine::Rect(0, 0, 1363, 768));
}

}  // namespace
