/*
 * Checks how a View fits a design area into a frame, and how it turns host touches in frame pixels
 * into batches in design coordinates. The fit tests walk a table of frame sizes and policies with
 * precomputed results. The touch tests share a fixture that sets up the view, connects it to a
 * TouchDispatcher and registers a recording delegate, all before the first touch is sent. A call
 * on the view then ends up as a SeenBatch, which takeLog turns into text such as "began:1,2" for
 * comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/TouchDispatcher.h"
#include "engine/View.h"

namespace engine {
namespace {

// Leaves room for the rounded numbers in the table: the first row's viewport y is (1080 -
// 1081.84886) / 2 = -0.92443, written there as -0.9244.
constexpr float kTolerance = 1e-3f;

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void expectNear(const Size& actual, const Size& expected) {
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    expectNear(actual.size, expected.size);
}

// Input and expected results of one fit. The visible size and origin are in design units, the
// viewport in frame pixels, so the two only agree in size when the scale is 1.
struct FitCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    float scaleX;
    float scaleY;
    Size visibleSize;
    Point visibleOrigin;
    Rect viewport;
};

const Size kDesign(1363, 768);

// NoBorder takes the larger axis ratio: for 1920 x 1080, 1920 / 1363 = 1.40866 beats 1080 / 768 =
// 1.40625. The frame then shows 1080 / 1.40866 = 766.6875 design units of height, and the missing
// 1.3125 is halved into an origin of 0.65625. ShowAll takes the smaller ratio, giving a viewport
// 1363 * 1.40625 = 1916.7188 pixels wide with the spare 3.28 split between both sides. ExactFit
// scales the axes separately, so the picture is distorted instead of cut.
const FitCase kFitCases[] = {
    {"no border, wider frame",
     {1920, 1080},
     ResolutionPolicy::NoBorder,
     1920.f / 1363,
     1920.f / 1363,
     {1363, 766.6875f},
     {0, 0.65625f},
     {0, -0.9244f, 1920, 1081.8489f}},
    {"no border, narrower frame",
     {1024, 768},
     ResolutionPolicy::NoBorder,
     1,
     1,
     {1024, 768},
     {169.5f, 0},
     {-169.5f, 0, 1363, 768}},
    {"no border, design-sized frame",
     {1363, 768},
     ResolutionPolicy::NoBorder,
     1,
     1,
     {1363, 768},
     {0, 0},
     {0, 0, 1363, 768}},
    {"show all, wider frame",
     {1920, 1080},
     ResolutionPolicy::ShowAll,
     1.40625f,
     1.40625f,
     {1363, 768},
     {0, 0},
     {1.6406f, 0, 1916.7188f, 1080}},
    {"exact fit, wider frame",
     {1920, 1080},
     ResolutionPolicy::ExactFit,
     1920.f / 1363,
     1.40625f,
     {1363, 768},
     {0, 0},
     {0, 0, 1920, 1080}},
};

TEST(ViewFitTest, DesignAreaIsFittedToTheFrameByPolicy) {
    for (const FitCase& c : kFitCases) {
        // The checks inside expectNear report the helper's own line, so the trace is what tells
        // which row failed.
        SCOPED_TRACE(c.name);
        View view;
        view.setFrameSize(c.frame.width, c.frame.height);
        view.setDesignResolutionSize(kDesign.width, kDesign.height, c.policy);

        EXPECT_NEAR(view.getScaleX(), c.scaleX, kTolerance);
        EXPECT_NEAR(view.getScaleY(), c.scaleY, kTolerance);
        expectNear(view.getVisibleSize(), c.visibleSize);
        expectNear(view.getVisibleOrigin(), c.visibleOrigin);
        expectNear(view.getViewportRect(), c.viewport);
    }
}

// Equality on one axis and a strict comparison on the other show which side is cut: 766.6875 of
// 768 in height for the wide frame, 1024 of 1363 in width for the narrow one.
TEST(ViewFitTest, NoBorderCutsTheOverflowingAxisOnly) {
    View wide;
    wide.setFrameSize(1920, 1080);
    wide.setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(wide.getVisibleSize().width, 1363);
    EXPECT_LT(wide.getVisibleSize().height, 768);

    View narrow;
    narrow.setFrameSize(1024, 768);
    narrow.setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
    EXPECT_LT(narrow.getVisibleSize().width, 1363);
    EXPECT_FLOAT_EQ(narrow.getVisibleSize().height, 768);
}

TEST(ViewFitTest, FrameCornersAndCentreMapOntoTheVisibleDesignArea) {
    for (const FitCase& c : kFitCases) {
        // With ShowAll a frame corner can lie in the bar beside the picture. In that row pixel x =
        // 0 is 1.6406 pixels left of the viewport and so would not map onto visibleOrigin.
        if (c.policy != ResolutionPolicy::NoBorder)
            continue;
        SCOPED_TRACE(c.name);
        View view;
        view.setFrameSize(c.frame.width, c.frame.height);
        view.setDesignResolutionSize(kDesign.width, kDesign.height, c.policy);

        // Frame y grows downward and design y upward, so the frame's lower-left corner is (0,
        // height) and its upper-right one is (width, 0).
        const Point bottomLeft = view.convertFramePointToDesign(Point(0, c.frame.height));
        const Point topRight = view.convertFramePointToDesign(Point(c.frame.width, 0));
        const Point centre =
            view.convertFramePointToDesign(Point(c.frame.width / 2, c.frame.height / 2));
        expectNear(bottomLeft, c.visibleOrigin);
        expectNear(topRight, c.visibleOrigin + Point(c.visibleSize.width, c.visibleSize.height));
        // The cut is the same on both opposite sides, which keeps the design centre in the middle
        // of the frame whatever the scale.
        expectNear(centre, Point(kDesign.width / 2, kDesign.height / 2));
    }
}

TEST(ViewFitTest, LetterboxedViewportCornerIsTheDesignOrigin) {
    View view;
    view.setFrameSize(1920, 1080);
    view.setDesignResolutionSize(1363, 768, ResolutionPolicy::ShowAll);
    // The left bar is (1920 - 1916.71875) / 2 = 1.640625 pixels wide, so that x on the bottom row
    // of the frame is where the design area begins.
    expectNear(view.convertFramePointToDesign(Point(1.640625f, 1080)), Point(0, 0));
}

TEST(ViewFitTest, UnusableSizesAreIgnored) {
    View view;
    view.setFrameSize(800, 600);
    // Until a design size is given, the design area equals the frame, which makes the scale 1.
    EXPECT_EQ(view.getDesignResolutionSize(), Size(800, 600));
    EXPECT_FLOAT_EQ(view.getScaleX(), 1);

    // One bad dimension rejects the whole call. The refused design size must not leave its policy
    // behind either, hence the check for NoBorder below.
    view.setFrameSize(0, 600);
    view.setFrameSize(800, -1);
    view.setDesignResolutionSize(0, 0, ResolutionPolicy::ShowAll);
    EXPECT_EQ(view.getFrameSize(), Size(800, 600));
    EXPECT_EQ(view.getDesignResolutionSize(), Size(800, 600));
    EXPECT_EQ(view.getResolutionPolicy(), ResolutionPolicy::NoBorder);
}

// Values copied out during the callback, so a test can still compare them after the touch has
// moved on or ended.
struct SeenTouch {
    int id;
    Point location;
    Point previous;
    Point start;
};

struct SeenBatch {
    TouchPhase phase;
    std::vector<SeenTouch> touches;

    std::string describe() const {
        // Indexed by the numeric value of the phase, so the order here has to match the order of
        // TouchPhase, counted from zero.
        static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
        std::string text = kNames[static_cast<int>(phase)];
        text += ":";
        for (std::size_t i = 0; i < touches.size(); ++i) {
            if (i > 0)
                text += ",";
            text += std::to_string(touches[i].id);
        }
        return text;
    }
};

class RecordingStandard : public StandardTouchDelegate {
  public:
    std::vector<SeenBatch> batches;
    std::function<void(TouchPhase)> hook;

    // Empties the record as well, so a second call would report just the batches that came in
    // between.
    std::vector<std::string> takeLog() {
        std::vector<std::string> log;
        for (const SeenBatch& batch : batches)
            log.push_back(batch.describe());
        batches.clear();
        return log;
    }

    void ccTouchesBegan(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }
    void ccTouchesMoved(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }
    void ccTouchesEnded(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }
    void ccTouchesCancelled(const std::vector<Touch*>& touches, Event* event) override {
        record(touches, event);
    }

  private:
    void record(const std::vector<Touch*>& touches, Event* event) {
        SeenBatch batch{event->getPhase(), {}};
        for (const Touch* touch : touches) {
            batch.touches.push_back({touch->getID(), touch->getLocation(),
                                     touch->getPreviousLocation(), touch->getStartLocation()});
        }
        // Stored before the hook runs: if the hook makes the view send another batch, that one is
        // logged after this one.
        batches.push_back(batch);
        // Running a copy keeps the function object alive even if the hook assigns something else
        // to the member while it executes.
        auto hookCopy = hook;
        if (hookCopy)
            hookCopy(event->getPhase());
    }
};

using Log = std::vector<std::string>;

class ViewTouchTest : public ::testing::Test {
  protected:
    ViewTouchTest() {
        view.setFrameSize(1920, 1080);
        view.setDesignResolutionSize(1363, 768, ResolutionPolicy::NoBorder);
        view.setTouchDispatcher(&dispatcher);
        dispatcher.addStandardDelegate(&recorder, 0);
    }

    // Sends every id at the frame centre.
    void send(void (View::*entry)(int, const int[], const float[], const float[]),
              const std::vector<int>& ids) {
        // One coordinate pair per id. The position does not matter to the tests using this helper,
        // since their logs hold phases and ids alone.
        const std::vector<float> xs(ids.size(), 960), ys(ids.size(), 540);
        (view.*entry)(static_cast<int>(ids.size()), ids.data(), xs.data(), ys.data());
    }

    // Members are destroyed in reverse order, so the view goes first, while the dispatcher and
    // recorder that were handed over by pointer still exist.
    TouchDispatcher dispatcher;
    RecordingStandard recorder;
    View view;
};

TEST_F(ViewTouchTest, FramePixelsReachDelegatesAsDesignPoints) {
    const int id[] = {7};
    const float centreX[] = {960}, centreY[] = {540};
    const float topRightX[] = {1920}, topRightY[] = {0};
    const float bottomLeftX[] = {0}, bottomLeftY[] = {1080};
    view.handleTouchesBegin(1, id, centreX, centreY);
    view.handleTouchesMove(1, id, topRightX, topRightY);
    view.handleTouchesEnd(1, id, bottomLeftX, bottomLeftY);

    ASSERT_EQ(recorder.batches.size(), 3u);
    // With the scale 1.40866, the centre is 960 / 1.40866 = 681.5 across and 540 / 1.40866 +
    // 0.65625 = 384 up. The top edge lies at 0.65625 + 766.6875 = 767.34375.
    const Point centre(681.5f, 384), topRight(1363, 767.34375f), bottomLeft(0, 0.65625f);
    const SeenTouch& began = recorder.batches[0].touches.at(0);
    EXPECT_EQ(began.id, 7);
    expectNear(began.location, centre);
    expectNear(began.previous, centre);
    expectNear(began.start, centre);
    // The previous location is that of the event before, while the start stays where the touch
    // began.
    const SeenTouch& moved = recorder.batches[1].touches.at(0);
    expectNear(moved.location, topRight);
    expectNear(moved.previous, centre);
    expectNear(moved.start, centre);
    const SeenTouch& ended = recorder.batches[2].touches.at(0);
    expectNear(ended.location, bottomLeft);
    expectNear(ended.previous, topRight);
    EXPECT_EQ(view.getActiveTouchCount(), 0);
}

// Ids that make no sense for the phase are filtered out: 2 is already down in the second begin, 9
// was never down, and 1 has ended before its last move. A call whose ids are all filtered out
// produces no batch, which is why nine calls leave five log entries.
TEST_F(ViewTouchTest, OnlyKnownTouchesMoveAndEndedOnesAreForgotten) {
    send(&View::handleTouchesBegin, {1, 2});
    send(&View::handleTouchesBegin, {2, 3});
    send(&View::handleTouchesMove, {3, 9});
    send(&View::handleTouchesMove, {9});
    send(&View::handleTouchesEnd, {1});
    EXPECT_EQ(view.getActiveTouchCount(), 2);
    send(&View::handleTouchesMove, {1});
    send(&View::handleTouchesCancel, {2, 3});
    EXPECT_EQ(view.getActiveTouchCount(), 0);
    send(&View::handleTouchesEnd, {2});

    EXPECT_EQ(recorder.takeLog(),
              Log({"began:1,2", "began:3", "moved:3", "ended:1", "cancelled:2,3"}));
}

// Of twelve ids in one call the first ten are taken and 10 and 11 dropped. Id 20 is refused while
// all ten places are used and accepted once ending 0 has freed one.
TEST_F(ViewTouchTest, AtMostTenTouchesAreDownAtOnce) {
    std::vector<int> ids;
    for (int id = 0; id < 12; ++id)
        ids.push_back(id);
    send(&View::handleTouchesBegin, ids);
    send(&View::handleTouchesBegin, {20});
    send(&View::handleTouchesEnd, {0});
    send(&View::handleTouchesBegin, {20});

    EXPECT_EQ(recorder.takeLog(), Log({"began:0,1,2,3,4,5,6,7,8,9", "ended:0", "began:20"}));
}

TEST_F(ViewTouchTest, CancelAllTouchesCancelsEveryActiveTouch) {
    send(&View::handleTouchesBegin, {4, 5});
    view.cancelAllTouches();
    send(&View::handleTouchesMove, {4});
    // Nothing is down any more, so this second call must not send an empty batch.
    view.cancelAllTouches();

    EXPECT_EQ(recorder.takeLog(), Log({"began:4,5", "cancelled:4,5"}));
    EXPECT_EQ(view.getActiveTouchCount(), 0);
}

// Touch 1 still counts as active while its end is being delivered, so the nested cancel reports 1
// and 2. When control returns to the outer call, it has to cope with touches that are already
// gone.
TEST_F(ViewTouchTest, HandlerMayCancelTouchesWhileTheyAreDispatched) {
    send(&View::handleTouchesBegin, {1, 2});
    recorder.hook = [&](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            view.cancelAllTouches();
    };
    send(&View::handleTouchesEnd, {1});

    EXPECT_EQ(recorder.takeLog(), Log({"began:1,2", "ended:1", "cancelled:1,2"}));
    EXPECT_EQ(view.getActiveTouchCount(), 0);
}

TEST_F(ViewTouchTest, MalformedHostInputIsIgnored) {
    const int ids[] = {1};
    const float xs[] = {0};
    // A negative count, a missing y array and a missing id array are each refused before a
    // delegate hears of them.
    view.handleTouchesBegin(-1, ids, xs, xs);
    view.handleTouchesBegin(1, ids, xs, nullptr);
    view.handleTouchesBegin(1, nullptr, xs, xs);

    EXPECT_TRUE(recorder.batches.empty());
    EXPECT_EQ(view.getActiveTouchCount(), 0);
}

}  // namespace
}  // namespace engine
