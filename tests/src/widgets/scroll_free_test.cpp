/*
 * Checks how a strip moves when it does not snap to pages: thrown on by a flick, stopped by a slow
 * release, held back beyond its ends and sprung back to them. Each test places a strip at a chosen
 * position, swipes it with a given travel and duration, then steps the clock and compares
 * positions. Distances are written as fractions of a 400 unit page through pagePosition, which
 * hides that positions fall along a horizontal strip and rise along a vertical one. The stop
 * counter in the log shows that each movement ends in a single stop, even when it overshoots
 * first.
 */
#include <algorithm>
#include <cmath>

#include "ScrollTest.h"

namespace {

// Free-mode strips start in the middle of their range, so no end is near.
class ScrollFreeTest : public ScrollTest {
  protected:
    ZyScrollLayer* freeStrip(const Axis& axis, float at) {
        ZyScrollLayer* layer = makeStrip(axis);
        layer->pageMode = false;
        place(layer, at);
        return layer;
    }
    // The extremes the layer passes through in the given frames.
    std::pair<float, float> track(ZyScrollLayer* layer, int frames) {
        // Starts from the current position, so the result is right even if the strip never moves.
        float low = position(layer), high = position(layer);
        for (int i = 0; i < frames; ++i) {
            time.frames(1);
            low = std::min(low, position(layer));
            high = std::max(high, position(layer));
        }
        return {low, high};
    }
};

// One flick and the throw it should cause: the travel times the whole number of times its duration
// fits into 200 ms. Travel must also exceed 30 units, or the throw is zero.
struct FlickCase {
    std::int64_t ms;
    float travel;
    float thrownOn;  // how much further than the finger the strip moves
};

TEST_F(ScrollFreeTest, FlickThrowsTheStripOnByItsTravelOncePerTwoHundredMilliseconds) {
    const FlickCase cases[] = {
        {150, 40, 40},  // 200 / 150 = 1
        {90, 40, 80},   // 200 / 90 = 2
        {40, 40, 200},  // 200 / 40 = 5
        {250, 40, 0},   // too slow to count
        {100, 30, 0},   // 30 units never count
    };
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (const FlickCase& c : cases) {
            // Half a page in leaves room for the longest case: 40 dragged and 200 thrown end at
            // page 1.1, well short of page 2.
            ZyScrollLayer* layer = freeStrip(axis, pagePosition(axis, 0.5f));
            log->stops = 0;
            swipe(inside(axis), forward(axis, c.travel), 2, c.ms);
            // Read before the clock moves on, which separates the part that followed the finger
            // from the throw.
            const float released = position(layer);
            EXPECT_FLOAT_EQ(released,
                            pagePosition(axis, 0.5f) + pagePosition(axis, c.travel / kWindow))
                << axis << " " << c.ms << " ms";
            time.seconds(0.4f);
            EXPECT_NEAR(position(layer), released + pagePosition(axis, c.thrownOn / kWindow), 0.01)
                << axis << " " << c.ms << " ms " << c.travel;
            // One stop is reported whether the strip was thrown on or came to rest at the release.
            EXPECT_EQ(log->stops, 1) << axis << " " << c.ms << " ms";
            layer->removeFromParent();
        }
    }
}

TEST_F(ScrollFreeTest, FlickSlowsDownAsItEnds) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = freeStrip(axis, pagePosition(axis, 0.5f));
        // 200 / 50 = 4, so the throw is 4 x 40 = 160 units.
        swipe(inside(axis), forward(axis, 40), 2, 50);
        const float released = position(layer);
        time.frames(9);
        const float halfway = position(layer);
        time.frames(10);
        const float rest = position(layer);
        // Nine frames are about half the throw. At a steady speed both parts would be nearly
        // equal, so the factor of 1.5 requires the first to be clearly longer.
        EXPECT_GT(std::fabs(halfway - released), 1.5f * std::fabs(rest - halfway)) << axis;
        EXPECT_NEAR(std::fabs(rest - released), 160, 0.01) << axis;
        layer->removeFromParent();
    }
}

TEST_F(ScrollFreeTest, SlowReleaseInsideTheRangeStopsAtOnce) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = freeStrip(axis, pagePosition(axis, 0.5f));
        log->stops = 0;
        // 600 ms gives 200 / 600 = 0, hence no throw, and the stop is reported at the release
        // without any time passing.
        swipe(inside(axis), forward(axis, 120), 6, 600);
        EXPECT_EQ(log->stops, 1) << axis;
        const float released = position(layer);
        time.seconds(0.5f);
        // The comparison is exact: after a slow release inside the range nothing may move the
        // strip at all.
        EXPECT_EQ(position(layer), released) << axis;
        // Free mode reads the page from the position.
        EXPECT_FLOAT_EQ(layer->getCurrentPage(), 0.8f) << axis;
        layer->removeFromParent();
    }
}

struct EndCase {
    bool atEnd;  // false: the start of the content
};

TEST_F(ScrollFreeTest, BeyondAnEndTheStripFollowsAtHalfSpeedFiftyUnitsOutAndSpringsBack) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (const EndCase c : {EndCase{false}, EndCase{true}}) {
            // With three pages the range runs from page 0 to page 2, which is 800 units.
            const float edge = c.atEnd ? pagePosition(axis, 2) : 0;
            // Outwards: past the end is further forward, past the start backward.
            const float out = c.atEnd ? 1 : -1;
            ZyScrollLayer* layer = freeStrip(axis, edge);

            // Fifty units out, a finger step of 2 moves the strip 1.
            place(layer, edge + pagePosition(axis, out * 50 / kWindow));
            testsupport::touchDown(1, inside(axis));
            testsupport::touchMove(1, inside(axis) + forward(axis, out * 2));
            EXPECT_NEAR(position(layer), edge + pagePosition(axis, out * 51 / kWindow), 0.001)
                << axis << (c.atEnd ? " end" : " start");
            testsupport::touchUp(1, inside(axis) + forward(axis, out * 2));
            time.seconds(0.3f);
            EXPECT_FLOAT_EQ(position(layer), edge) << axis;

            // Dragged 50 units out in small steps, the strip lags well behind the finger.
            swipe(inside(axis), forward(axis, out * 50), 25, 500, false);
            // Undamped, the strip would be 50 units out, and at half speed all the way 25. The
            // bounds of 20 and 40 allow for resistance that sets in gradually.
            const float beyond = std::fabs(position(layer) - edge);
            EXPECT_GT(beyond, 20) << axis;
            EXPECT_LT(beyond, 40) << axis;
            // A slow release brings it back in 0.2 s.
            testsupport::touchUp(1, inside(axis) + forward(axis, out * 50));
            // Halfway through the return the strip must still be on its way, which rules out a
            // jump straight to the edge.
            time.frames(6);
            EXPECT_GT(std::fabs(position(layer) - edge), 1) << axis;
            time.frames(6);
            EXPECT_FLOAT_EQ(position(layer), edge) << axis << (c.atEnd ? " end" : " start");
            layer->removeFromParent();
        }
    }
}

struct PastEndCase {
    bool limited;
    float deepest;  // how far past the end the strip gets
};

TEST_F(ScrollFreeTest, FlickPastTheEndOvershootsFiftyUnitsUnlessLimitedAndRestsAtTheEnd) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        for (const PastEndCase& c : {PastEndCase{false, 50}, PastEndCase{true, 0}}) {
            const float end = pagePosition(axis, 2);
            // 100 units before the end. The swipe covers 60 and would throw the strip 4 x 60 = 240
            // further, 200 past the end, so the cap is what decides how far it gets.
            ZyScrollLayer* layer = freeStrip(axis, pagePosition(axis, 1.75f));
            layer->setLimitScroll(c.limited, 0, 0);
            log->stops = 0;
            swipe(inside(axis), forward(axis, 60), 2, 50);
            // The overshoot is over by the time the strip rests, so it can only be seen by
            // sampling every frame.
            const auto [low, high] = track(layer, 30);
            const float deepest = axis.horizontal ? end - low : high - end;
            EXPECT_NEAR(deepest, c.deepest, 0.01) << axis << (c.limited ? " limited" : "");
            EXPECT_FLOAT_EQ(position(layer), end) << axis;
            EXPECT_EQ(log->stops, 1) << axis;
            layer->removeFromParent();
        }
    }
}

TEST_F(ScrollFreeTest, LimitKeepsTheDragWithinTheAllowanceBeyondEachEnd) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = freeStrip(axis, 0);
        // The first allowance applies beyond the maximum position and the second beyond the
        // minimum. They differ here so that a swap would show.
        layer->setLimitScroll(true, 20, 30);
        const float start = 0;
        const float end = pagePosition(axis, 2);
        // The start is the maximum of a horizontal strip and the minimum of a vertical one.
        const float startAllowance = axis.horizontal ? 20 : 30;
        const float endAllowance = axis.horizontal ? 30 : 20;

        // The finger stays down, because a release would spring the strip back before the
        // allowance could be read.
        swipe(inside(axis), forward(axis, -200), 4, 400, false);
        EXPECT_FLOAT_EQ(position(layer), start + pagePosition(axis, -startAllowance / kWindow))
            << axis;
        testsupport::touchUp(1, inside(axis) + forward(axis, -200));
        time.seconds(0.3f);
        EXPECT_FLOAT_EQ(position(layer), start) << axis;

        place(layer, end);
        swipe(inside(axis), forward(axis, 200), 4, 400, false);
        EXPECT_FLOAT_EQ(position(layer), end + pagePosition(axis, endAllowance / kWindow)) << axis;
        testsupport::touchUp(1, inside(axis) + forward(axis, 200));
        time.seconds(0.3f);
        EXPECT_FLOAT_EQ(position(layer), end) << axis;

        // Without the limit the same 200 units carry the strip further out than the allowance did.
        layer->setLimitScroll(false, 0, 0);
        swipe(inside(axis), forward(axis, 200), 40, 400, false);
        EXPECT_GT(std::fabs(position(layer) - end), endAllowance) << axis;
        // Ends the touch before the layer goes, so the next axis starts with no finger down.
        testsupport::touchUp(1, inside(axis) + forward(axis, 200));
        layer->removeFromParent();
    }
}

TEST_F(ScrollFreeTest, ShowLastGoesToTheEndOfTheContent) {
    for (const Axis& axis : {kHorizontal, kVertical}) {
        ZyScrollLayer* layer = freeStrip(axis, 0);
        layer->showLast(false, false);
        // Page 2 is the last full window: 1200 units of content less the 400 shown.
        EXPECT_FLOAT_EQ(position(layer), pagePosition(axis, 2)) << axis;
        layer->removeFromParent();
    }
}

}  // namespace
