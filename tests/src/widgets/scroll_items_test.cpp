/*
 * Checks the items inside a strip: where they are laid out, which of them react to a tap, which
 * are shown and loaded, and how factories and listeners are set up. A strip holds twelve items of
 * 100 units by default, four to a page, so expected item numbers follow from the page: page 1 is
 * items 4 to 7. Lazy strips have 24 items and keep only the pages near the shown one visible. The
 * helpers turn visibility into an ascending list of indices that can be compared with a range.
 */
#include "ScrollTest.h"
#include "toolkit/ZySprite.h"

namespace {

class ScrollItemsTest : public ScrollTest {
  protected:
    // The cast is unchecked, so this suits only strips whose items hold a ZySprite directly, not
    // one wrapped in a layer.
    ZySprite* sprite(ZyScrollLayer* layer, int i) {
        return static_cast<ZySprite*>(layer->getItem(i)->getContentNode());
    }
    std::vector<int> visibleItems(ZyScrollLayer* layer) {
        std::vector<int> out;
        for (int i = 0; i < layer->getItemCount(); ++i) {
            if (layer->getItem(i)->getContentNode()->isVisible())
                out.push_back(i);
        }
        return out;
    }
    // Both ends are included: range(0, 7) is eight items, or two pages. A last below first gives
    // an empty list.
    static std::vector<int> range(int first, int last) {
        std::vector<int> out;
        for (int i = first; i <= last; ++i)
            out.push_back(i);
        return out;
    }
};

TEST_F(ScrollItemsTest, ItemsRunAlongTheAxisFromTheWindowsStart) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        EXPECT_EQ(layer->getItemCount(), 12) << axis;
        // The first and last items and one between them are enough to show an even spacing of 100
        // units.
        for (int i : {0, 5, 11}) {
            EXPECT_EQ(layer->getItem(i)->getContentNode()->getPosition(), itemCentre(axis, i))
                << axis << " " << i;
            EXPECT_EQ(layer->getItem(i)->getContentNode()->getTag(), i) << axis;
            // Each item's priority number is one below the layer's, which keeps the two apart when
            // touches are handed out.
            EXPECT_EQ(layer->getItem(i)->getContentZyBase()->touchPriority,
                      layer->touchPriority - 1);
        }
        EXPECT_FLOAT_EQ(axis.horizontal ? layer->getContentWidth() : layer->getContentHeight(),
                        1200)
            << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollItemsTest, TapClicksAnItemAndADragScrollsWithoutClicking) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        testsupport::tap(itemCentre(axis, 2));
        EXPECT_EQ(log->clicks, std::vector<int>{2}) << axis;
        time.seconds(0.4f);
        EXPECT_EQ(position(layer), 0) << axis;

        // The swipe starts on the item that was just clicked. The log still holding a single 2
        // shows that the drag cancelled the click.
        swipe(itemCentre(axis, 2), forward(axis, 150), 5, 400);
        time.seconds(0.4f);
        EXPECT_EQ(log->clicks, std::vector<int>{2}) << axis;
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;

        // Item 5 now sits where item 1 was.
        testsupport::tap(itemCentre(axis, 1));
        EXPECT_EQ(log->clicks, (std::vector<int>{2, 5})) << axis;
        log->clicks.clear();
        layer->removeFromParent();
    }
}

TEST_F(ScrollItemsTest, ClickWhereAnItemSticksOutOfTheTouchWindowIsDropped) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        Options options;
        // The window is 100 units across, so such an item reaches 70 from its centre and sticks
        // out by 20 on each side.
        options.itemAcross = 140;
        ZyScrollLayer* layer = makeStrip(axis, options);
        // 60 units from the centre is on the item but 10 beyond the window's edge at 50.
        const engine::Point outside =
            itemCentre(axis, 1) + (axis.horizontal ? engine::Point(0, 60) : engine::Point(60, 0));
        testsupport::tap(outside);
        EXPECT_TRUE(log->clicks.empty()) << axis;
        testsupport::tap(itemCentre(axis, 1));
        EXPECT_EQ(log->clicks, std::vector<int>{1}) << axis;
        log->clicks.clear();
        layer->removeFromParent();
    }
}

TEST_F(ScrollItemsTest, SelectOnClickKeepsOneItemSelected) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->selectOnClick = true;
        testsupport::tap(itemCentre(axis, 1));
        // Selecting item 3 has to deselect item 1, which stays available as the previous
        // selection.
        testsupport::tap(itemCentre(axis, 3));
        EXPECT_EQ(layer->getSelectedItem(), 3) << axis;
        EXPECT_EQ(layer->getPreSelectedItem(), 1) << axis;
        EXPECT_FALSE(layer->getItem(1)->getContentZyBase()->getIsSelected()) << axis;
        EXPECT_TRUE(layer->getItem(3)->getContentZyBase()->getIsSelected()) << axis;

        // -1 clears the selection, and the item that loses it becomes the previous one.
        layer->setSelectedItem(-1);
        EXPECT_EQ(layer->getSelectedItem(), -1) << axis;
        EXPECT_EQ(layer->getPreSelectedItem(), 3) << axis;
        EXPECT_FALSE(layer->getItem(3)->getContentZyBase()->getIsSelected()) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollItemsTest, LazyStripShowsAndLoadsOnlyTheShownPageAndItsNeighbours) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        Options options = countOf(24);
        options.lazy = true;
        ZyScrollLayer* layer = makeStrip(axis, options);
        ASSERT_EQ(layer->getPageCount(), 6);
        // Entering the scene shows page 0.
        EXPECT_EQ(visibleItems(layer), range(0, 7)) << axis;
        EXPECT_TRUE(sprite(layer, 7)->isSpriteLoaded()) << axis;
        EXPECT_FALSE(sprite(layer, 8)->isSpriteLoaded()) << axis;

        layer->showPage(3, false, false);
        // Pages 2, 3 and 4 are items 8 to 19. Items 0 to 7, visible a moment ago, have been hidden
        // again.
        EXPECT_EQ(visibleItems(layer), range(8, 19)) << axis;
        EXPECT_TRUE(sprite(layer, 19)->isSpriteLoaded()) << axis;
        EXPECT_FALSE(sprite(layer, 20)->isSpriteLoaded()) << axis;
        // Pictures once loaded stay loaded.
        EXPECT_TRUE(sprite(layer, 0)->isSpriteLoaded()) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollItemsTest, LazyItemsComeIntoViewAsTheStripIsDragged) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (bool pageMode : {true, false}) {
            Options options = countOf(24);
            options.lazy = true;
            ZyScrollLayer* layer = makeStrip(axis, options);
            layer->pageMode = pageMode;
            // A quick throw: to page 1 in page mode, to page 0.75 (150 + 150 units) in free mode;
            // either way the page after comes into view too.
            swipe(inside(axis), forward(axis, 150), 3, 150);
            // Page 1 brings in pages 0 to 2, which end at item 11. At page 0.75 the window covers
            // 300 to 700 units and the page after it reaches 1100, the far edge of item 10.
            const int last = pageMode ? 11 : 10;
            // Checked at the release, before the wait below, so items are made visible for where
            // the throw will end and not only once it gets there.
            EXPECT_EQ(visibleItems(layer), range(0, last)) << axis << " page mode " << pageMode;
            EXPECT_TRUE(sprite(layer, last)->isSpriteLoaded()) << axis;
            EXPECT_FALSE(sprite(layer, last + 1)->isSpriteLoaded()) << axis;
            time.seconds(0.4f);
            layer->removeFromParent();
        }
    }
}

TEST_F(ScrollItemsTest, ShowPageAndHideOtherLeavesOnlyThatPage) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->showPageAndHideOther(1);
        // Unlike a lazy strip, the neighbouring pages are hidden as well.
        EXPECT_EQ(visibleItems(layer), range(4, 7)) << axis;
        EXPECT_EQ(layer->getCurrentPageFirstItem(), layer->getItem(4)) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollItemsTest, ItemFactoriesWrapSpritesInLayersWhenAsked) {
    pictures->write("pack/a.png", 20, 20);
    pictures->write("pack/b.png", 20, 20);
    const std::vector<std::string> files = {"pack/a.png", "pack/b.png"};
    // Asks for each picture to be wrapped in a layer, at (30, 40) and scale 2, with items of 80 by
    // 90. The 20 by 20 pictures show that the item size comes from the arguments.
    ZyScrollItemArray* items =
        ZyScrollItem::itemsLayerWithFileVector(files, true, 30, 40, 2, 80, 90);
    ASSERT_EQ(items->count(), 2);
    ZyBase* content = items->at(1)->getContentZyBase();
    ASSERT_EQ(content->getZyInstanceType(), ZyBase::kTypeLayer);
    EXPECT_EQ(items->at(1)->width, 80);
    EXPECT_EQ(items->at(1)->height, 90);
    engine::Node* inner = content->nodeInstance()->getChildren().at(0);
    EXPECT_EQ(inner->getPosition(), engine::Point(30, 40));
    EXPECT_EQ(inner->getScaleX(), 2);
    // The tag is the picture's index in the file list, so the second one has 1.
    EXPECT_EQ(inner->getTag(), 1);
    // Building the item must not load its picture.
    EXPECT_FALSE(static_cast<ZySprite*>(inner)->isSpriteLoaded());
}

TEST_F(ScrollItemsTest, ReInitialisingWithoutAListenerSilencesEveryCallback) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        // Passes the layer its own items back, so the listener is the change that matters here.
        layer->initWithItems(layer->getItems(), window(axis), nullptr, false, nullptr, nullptr, 255,
                             engine::Color3B::white(), true, false, true, 0, false);
        log->pageChanges.clear();
        log->stops = 0;
        layer->showPage(1, false, false);
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;
        EXPECT_TRUE(log->pageChanges.empty()) << axis;
        EXPECT_EQ(log->stops, 0) << axis;
        // A setter with a listener brings the remembered methods back.
        layer->setOnPageChange(log, &ScrollLog::onPageChange);
        layer->showPage(2, false, false);
        ASSERT_EQ(log->pageChanges.size(), 1u) << axis;
        // The pair holds the new page first and the one it came from second.
        EXPECT_EQ(log->pageChanges[0], std::make_pair(2, 1)) << axis;
        // Only the page listener was set again, yet the stop is counted too: one listener serves
        // all the callbacks, and their methods had been kept.
        EXPECT_EQ(log->stops, 1) << axis;
        layer->removeFromParent();
    }
}

}  // namespace
