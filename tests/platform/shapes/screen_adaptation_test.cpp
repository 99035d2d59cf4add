/*
 * Checks the factors by which shape vertices are stretched to suit a screen. One table of visible
 * sizes, layout scales and expected factors serves both the direct calculation and the test that
 * takes its input from the Director's view. Screens with unusable numbers must give a factor of 1
 * on both axes and log an error.
 */
#include "shapes/ScreenAdaptation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/View.h"

namespace shapes {
namespace {

constexpr float kTolerance = 1e-5f;

// Expected factors worked out by hand from the stretch rule.
struct ScreenCase {
    const char* name;
    engine::Size visible;
    float layoutScale;
    engine::Point expected;
};

// Even the design screen is not neutral: its x factor is 0.8841309. The wide row has the same
// width, and its x is that value divided by the layout scale, 0.8841309 / 0.8203125 = 1.0777976.
const ScreenCase kScreens[] = {
    {"design screen", {1363, 768}, 1, {0.8841309f, 1}},
    {"four by three", {1024, 768}, 1, {0.7512839f, 1}},
    {"wide", {1363, 630}, 630.0f / 768, {1.0777976f, 1.0521094f}},
};

TEST(ScreenAdaptation, StretchesEachAxisByTheScreenProportions) {
    for (const ScreenCase& c : kScreens) {
        const engine::Point scale = ScreenAdaptation{c.visible, c.layoutScale}.vertexScale();
        EXPECT_NEAR(scale.x, c.expected.x, kTolerance) << c.name;
        EXPECT_NEAR(scale.y, c.expected.y, kTolerance) << c.name;
    }
}

TEST(ScreenAdaptation, UnusableScreenKeepsShapesAsDrawnAndSaysSo) {
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel level, const std::string&, const std::string& message) {
        if (level == engine::LogLevel::Error)
            errors.push_back(message);
    });
    const ScreenAdaptation cases[] = {{{0, 768}, 1}, {{1363, -1}, 1}, {{1363, 768}, 0}};
    for (const ScreenAdaptation& adaptation : cases)
        EXPECT_EQ(adaptation.vertexScale(), engine::Point(1, 1));
    // The sink refers to the local errors vector, so it has to be removed before the function
    // returns.
    engine::setLogSink({});
    EXPECT_EQ(errors.size(), 3u);
}

TEST(ScreenAdaptation, FromDirectorReadsTheVisibleAreaAndLayoutScale) {
    const struct {
        engine::Size frame;
        engine::Point expected;
    } cases[] = {
        {{2048, 1536}, kScreens[1].expected},  // shows 1024 x 768 of the design
        {{1363, 630}, kScreens[2].expected},   // shows 1363 x 630 of the design
    };
    engine::View* view = engine::Director::getInstance().getView();
    for (const auto& c : cases) {
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(1363, 768, engine::ResolutionPolicy::NoBorder);
        const engine::Point scale = ScreenAdaptation::fromDirector().vertexScale();
        EXPECT_NEAR(scale.x, c.expected.x, kTolerance);
        EXPECT_NEAR(scale.y, c.expected.y, kTolerance);
    }
    // The Director and its view outlive this test, so the frame goes back to the design size for
    // whatever runs next.
    view->setFrameSize(1363, 768);
}

}  // namespace
}  // namespace shapes
