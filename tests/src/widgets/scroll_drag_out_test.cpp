/*
 * Covers two ways a touch is kept from scrolling a strip: an item being held and dragged out of
 * it, and the strip being paused. In the drag-out tests the items forward their touch events to
 * the layer, which decides between scrolling and dragging out, and reports the result to the
 * shared log. Holding still for 0.3 s starts a drag-out, unless the listener refuses it, while
 * moving along the strip earlier leaves the touch to scrolling. The pause tests then check that
 * scrolling returns a tenth of a second after resuming, not at once.
 */
#include "ScrollTest.h"

namespace {

// The client side of a drag-out: every item's touch-able, moving and touch-ended
// events go to the layer's drag-out handlers, and the items report moves
// without following the finger themselves.
class ScrollDragOutTest : public ScrollTest {
  protected:
    ZyScrollLayer* dragOutStrip(const Axis& axis) {
        Options options;
        options.dragOut = true;
        ZyScrollLayer* layer = makeStrip(axis, options);
        // The handlers are set item by item, so an item added to the strip later would not take
        // part in drag-outs.
        for (int i = 0; i < layer->getItemCount(); ++i) {
            ZyBase* item = layer->getItem(i)->getContentZyBase();
            item->setOnTouchAble(layer, &ZyScrollLayer::onItemTouchAble);
            item->setOnMoving(layer, &ZyScrollLayer::onItemMoving);
            item->setOnTouchEnded(layer, &ZyScrollLayer::onItemTouchEnded);
            item->moveAbleX = item->moveAbleY = false;
        }
        layer->setOnDragBegan(log, &ScrollLog::onDragBegan);
        layer->setOnDragMoving(log, &ScrollLog::onDragMoving);
        layer->setOnDragEnded(log, &ScrollLog::onDragEnded);
        return layer;
    }
    // Out of the strip, across its axis.
    static engine::Point across(const Axis& axis, float distance) {
        return axis.horizontal ? engine::Point(0, distance) : engine::Point(distance, 0);
    }
};

TEST_F(ScrollDragOutTest, HoldingAnItemThenMovingDragsItOutAndTheStripStays) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = dragOutStrip(axis);
        const engine::Point start = itemCentre(axis, 1);
        testsupport::touchDown(1, start);
        // At sixty frames a second this is 0.2 s, short of the hold time; the eight frames below
        // bring it to 0.33 s.
        time.frames(12);
        EXPECT_TRUE(log->dragBegan.empty()) << axis << ": not before 0.3 s";
        time.frames(8);
        EXPECT_EQ(log->dragBegan, std::vector<int>{1}) << axis;
        EXPECT_TRUE(layer->isItemDragging()) << axis;

        // Each move also goes 10 units along the strip, 40 in all. Position 0 afterwards shows
        // that the layer ignores that part while an item is out.
        for (int step = 1; step <= 4; ++step)
            testsupport::touchMove(
                1, start + across(axis, 20.0f * step) + forward(axis, 10.0f * step));
        EXPECT_EQ(log->dragMoves, 4) << axis;
        EXPECT_EQ(position(layer), 0) << axis;

        testsupport::touchUp(1, start + across(axis, 80) + forward(axis, 40));
        EXPECT_EQ(log->dragEnded, std::vector<int>{1}) << axis;
        EXPECT_FALSE(layer->isItemDragging()) << axis;
        // Leaves time for a page animation or a late click, so the checks below would catch one
        // started by the release.
        time.seconds(0.4f);
        EXPECT_EQ(position(layer), 0) << axis;
        EXPECT_TRUE(log->pageChanges.empty()) << axis;
        EXPECT_TRUE(log->clicks.empty()) << axis;

        // The strip scrolls again afterwards.
        swipe(inside(axis), forward(axis, 150), 5, 400);
        time.seconds(0.4f);
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;
        // Both axes write to the same log, and the vertical pass begins by expecting it to be
        // empty.
        log->dragBegan.clear();
        log->dragEnded.clear();
        log->dragMoves = 0;
        log->pageChanges.clear();
        layer->removeFromParent();
    }
}

TEST_F(ScrollDragOutTest, MovingAlongTheStripFirstScrollsInsteadOfDraggingOut) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = dragOutStrip(axis);
        const engine::Point start = itemCentre(axis, 1);
        testsupport::touchDown(1, start);
        // Moves before the hold time is up, which settles the touch as a scroll. The 0.5 s wait
        // that follows would otherwise be long enough to start a drag-out.
        testsupport::touchMove(1, start + forward(axis, 30));
        time.seconds(0.5f);
        EXPECT_TRUE(log->dragBegan.empty()) << axis;
        // The strip has followed the finger by 30 of its 400 units, or 0.075 of a page.
        EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, 30 / kWindow)) << axis;
        testsupport::touchMove(1, start + forward(axis, 150));
        testsupport::touchUp(1, start + forward(axis, 150));
        time.seconds(0.4f);
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;
        EXPECT_TRUE(log->dragEnded.empty()) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollDragOutTest, AVetoedDragOutLeavesTheTouchToTheStrip) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = dragOutStrip(axis);
        // The listener is still asked, so dragBegan records item 1, but its refusal means that no
        // move or end event follows.
        log->allowDrag = false;
        const engine::Point start = itemCentre(axis, 1);
        testsupport::touchDown(1, start);
        time.seconds(0.4f);
        EXPECT_EQ(log->dragBegan, std::vector<int>{1}) << axis;
        EXPECT_FALSE(layer->isItemDragging()) << axis;
        testsupport::touchMove(1, start + forward(axis, 150));
        testsupport::touchUp(1, start + forward(axis, 150));
        time.seconds(0.4f);
        EXPECT_EQ(layer->getCurrentPage(), 1) << axis;
        EXPECT_EQ(log->dragMoves, 0) << axis;
        EXPECT_TRUE(log->dragEnded.empty()) << axis;
        log->dragBegan.clear();
        layer->removeFromParent();
    }
}

// Needs nothing beyond the base fixture; the separate name only groups the pause test apart from
// the drag-out ones.
class ScrollPauseTest : public ScrollTest {};

TEST_F(ScrollPauseTest, PausedStripIgnoresDragsUntilATenthOfASecondAfterResuming) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (bool pageMode : {true, false}) {
            ZyScrollLayer* layer = makeStrip(axis);
            layer->pageMode = pageMode;
            layer->pauseScroll();
            EXPECT_TRUE(layer->isScrollPaused());
            // Fast enough to throw a free strip on as well, so the wait also proves that no throw
            // was started while paused.
            swipe(inside(axis), forward(axis, 150), 5, 100);
            time.seconds(0.4f);
            EXPECT_EQ(position(layer), 0) << axis << " page mode " << pageMode;

            layer->resumeScroll();
            // Three frames are 0.05 s, still within the delay. The four after the next swipe take
            // it past 0.1 s.
            time.frames(3);
            EXPECT_TRUE(layer->isScrollPaused()) << axis;
            swipe(inside(axis), forward(axis, 150), 5, 100);
            EXPECT_EQ(position(layer), 0) << axis;

            time.frames(4);
            EXPECT_FALSE(layer->isScrollPaused()) << axis;
            // Resuming gives back movement along the strip's own axis only, not both.
            EXPECT_EQ(layer->moveAbleX, axis.horizontal) << axis;
            EXPECT_EQ(layer->moveAbleY, !axis.horizontal) << axis;
            swipe(inside(axis), forward(axis, 150), 5, 400);
            time.seconds(0.4f);
            // Page mode settles on page 1. Free mode stays where the finger left it, at 150 / 400
            // = 0.375 of a page, since 400 ms is too slow for a throw.
            EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, pageMode ? 1 : 150 / kWindow))
                << axis << " page mode " << pageMode;
            layer->removeFromParent();
        }
    }
}

}  // namespace
