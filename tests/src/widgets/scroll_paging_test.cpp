/*
 * Runs a horizontal and a vertical ZyScrollLayer through the same cases and checks page counts,
 * snapping, clamping, looping and item offsets. Each test loops over both axes, builds a layer,
 * moves or queries it, and compares the current page or the position with values given in pages or
 * units. Where a move is animated, game time is run on before the final check. Tests that swipe or
 * turn pages on a strip remove it at the end of a pass, so the next pass does not share the scene
 * with it.
 */
#include "ScrollTest.h"

namespace {

class ScrollPagingTest : public ScrollTest {};

struct PageCountCase {
    // Length of the strip's single item as a multiple of kWindow.
    float contentInWindows;
    // A float compared with EXPECT_EQ, so the count has to come out as an exact whole number.
    float pages;
};

TEST_F(ScrollPagingTest, OverhangOfUpToFivePercentAddsNoPage) {
    // The cases sit on both sides of the allowance: 1.04 windows still count as one page, 1.06
    // need a second. Half a window still makes one page, not zero.
    const PageCountCase cases[] = {{1.04f, 1}, {1.06f, 2}, {2.0f, 2}, {0.5f, 1}};
    for (const PageCountCase& c : cases) {
        for (const Axis& axis : {kHorizontal, kVertical}) {
            Options options = countOf(1);
            options.itemLength = kWindow * c.contentInWindows;
            options.stage = false;
            ZyScrollLayer* layer = makeStrip(axis, options);
            EXPECT_EQ(layer->getPageCount(), c.pages) << axis << " " << c.contentInWindows;
        }
    }
}

TEST_F(ScrollPagingTest, EmptyContentHasNoPagesAndShowsPageZeroAtTheStart) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = axis.horizontal
                                   ? static_cast<ZyScrollLayer*>(ZyHScrollLayer::create())
                                   : ZyVScrollLayer::create();
        // The layer is set up by hand because this case needs a null item list.
        layer->initWithItems(nullptr, window(axis), nullptr, false, log, &ScrollLog::onClick, 255,
                             engine::Color3B::white(), true, false, true, 0, false);
        scene->addChild(layer);
        EXPECT_EQ(layer->getItemCount(), 0) << axis;
        EXPECT_EQ(layer->getPageCount(), 0) << axis;
        // With a count of 0 a clamp to the last page would ask for page -1, so this call checks
        // that page 0 holds.
        layer->showPage(0, false, false);
        EXPECT_EQ(layer->getCurrentPage(), 0) << axis;
        EXPECT_EQ(position(layer), 0) << axis;
    }
}

struct SnapCase {
    float travel;  // along the axis, positive towards later content
    // Duration handed to swipe. Together with travel it sets the speed: 60 units in 400 ms is 0.15
    // per ms, 350 in 50 ms is 7.
    std::int64_t ms;
    float page;
};

TEST_F(ScrollPagingTest, ReleaseSnapsToTheNearPageOnlyAfterMoreThanAHundredUnits) {
    const SnapCase cases[] = {
        {60, 400, 0},    // short and slow
        {100, 30, 0},    // the limit, however fast
        {101, 400, 1},   // just past the limit
        {350, 50, 1},    // long and fast still turns one page
        {-150, 200, 0},  // backwards from the first page stays there
    };
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (const SnapCase& c : cases) {
            ZyScrollLayer* layer = makeStrip(axis);
            // The log is shared by all cases, so it is cleared once the strip is made and before
            // the swipe; otherwise earlier callbacks would be counted here.
            log->pageChanges.clear();
            log->stops = 0;
            swipe(inside(axis), forward(axis, c.travel), 5, c.ms);
            // 0.4 s is 24 frames, more than the 19 within which the page move test expects a move
            // to be over.
            time.seconds(0.4f);
            EXPECT_EQ(layer->getCurrentPage(), c.page) << axis << " travel " << c.travel;
            EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, c.page))
                << axis << " travel " << c.travel;
            // One stop is expected in every case, also when the strip only goes back to the page
            // it came from.
            EXPECT_EQ(log->stops, 1) << axis << " travel " << c.travel;
            if (c.page == 1) {
                ASSERT_EQ(log->pageChanges.size(), 1u) << axis;
                // The turn from page 0 to page 1 is logged with the new page first.
                EXPECT_EQ(log->pageChanges[0], std::make_pair(1, 0)) << axis;
            } else {
                EXPECT_TRUE(log->pageChanges.empty()) << axis << " travel " << c.travel;
            }
            layer->removeFromParent();
        }
    }
}

TEST_F(ScrollPagingTest, PageMoveTakesAThirdOfASecondAndPagesClampAtTheEnds) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->showNextPage();
        // Nine frames are 0.15 s, when the move must still be under way. Ten more make 19, about
        // 0.32 s, by which it must have arrived.
        time.frames(9);
        EXPECT_NE(position(layer), pagePosition(axis, 1)) << axis;
        time.frames(10);
        EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, 1)) << axis;

        // The default strip has pages 0 to 2, so 7 is held at 2 and -1 at 0.
        layer->showPage(7, false, false);
        EXPECT_EQ(layer->getCurrentPage(), 2) << axis;
        EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, 2)) << axis;
        layer->showPage(-1, false, false);
        EXPECT_EQ(layer->getCurrentPage(), 0) << axis;

        // With looping on, the same kind of request wraps instead: -1 leads to page 2, and 3 leads
        // to page 0.
        layer->loopPages = true;
        layer->showPage(-1, false, false);
        EXPECT_EQ(layer->getCurrentPage(), 2) << axis;
        layer->showPage(3, false, false);
        EXPECT_EQ(layer->getCurrentPage(), 0) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollPagingTest, ArrowClicksInARowEndOnTheLastAskedPage) {
    // A second page move replaces the one still running instead of adding to it.
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->showNextPage();
        time.frames(5);
        // Comes 5 frames into the first move and must count from page 1, the page already asked
        // for, although the strip has not reached it yet.
        layer->showNextPage();
        time.seconds(0.5f);
        EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, 2)) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollPagingTest, WithScrollingOffTheStripDoesNotFollowTheFinger) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->setIsPageScrollAni(false);
        // 200 units are well past the 100 that turn a page in the snap test, so only the
        // switched-off scrolling can keep the strip at 0.
        swipe(inside(axis), forward(axis, 200), 5, 400);
        time.seconds(0.5f);
        EXPECT_EQ(position(layer), 0) << axis;
        EXPECT_EQ(layer->getCurrentPage(), 0) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollPagingTest, ItemScrollPositionBringsTheItemsEndToTheWindowStart) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = makeStrip(axis);
        // Indexes start at 0 and four items fill a window, so item 2 ends after three quarters of
        // a page. Item 11 ends at three whole pages, but the last window starts at page 2, where
        // the result is held.
        EXPECT_FLOAT_EQ(layer->getItemScrollPosition(2), pagePosition(axis, 0.75f)) << axis;
        // Never past the end of the content.
        EXPECT_FLOAT_EQ(layer->getItemScrollPosition(11), pagePosition(axis, 2)) << axis;
        layer->removeFromParent();
    }
}

struct SpacedPageCase {
    float page;
    // Index of the page's first item, counted from 0.
    int first;
    float start;  // where the page's first item begins, spacing included
};

TEST_F(ScrollPagingTest, SpacedPagesStartAtTheFirstItemPastHalfItsSizeWithoutSpacing) {
    // Items 100 long, 10 apart: A page's first item is found by sizes alone, so by
    // page 10 the spacing has run the page's end ahead of its first item.
    const SpacedPageCase cases[] = {{1, 4, 440}, {3, 12, 1320}, {10, 40, 4400}};
    for (const Axis& axis : {kHorizontal, kVertical}) {
        // 45 items with 44 gaps are 4940 long, so the window that starts at 4400 for page 10 still
        // lies inside the content.
        Options options = countOf(45);
        options.spacing = 10;
        ZyScrollLayer* layer = makeStrip(axis, options);
        for (const SpacedPageCase& c : cases) {
            // Starting values that match no case, so outputs left unset would fail the checks.
            int first = -1, last = -1;
            float offset = 0;
            layer->getPageItems(c.page, first, last, offset);
            EXPECT_EQ(first, c.first) << axis << " page " << c.page;
            EXPECT_FLOAT_EQ(offset, c.start) << axis << " page " << c.page;
            layer->showPage(c.page, false, false);
            // A horizontal strip moves towards negative positions to show later content, a
            // vertical one towards positive.
            EXPECT_FLOAT_EQ(position(layer), (axis.horizontal ? -1 : 1) * c.start)
                << axis << " page " << c.page;
        }
        layer->removeFromParent();
    }
}

}  // namespace
