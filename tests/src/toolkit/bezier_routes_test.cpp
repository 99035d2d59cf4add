/*
 * Reads movement routes from a plist written to a scratch folder and checks where their actions
 * carry a node. Each curve in the file lists point indexes and becomes one list of actions: a
 * placement first, then the Bezier curves. The tests step these actions by hand, without a running
 * scene, and compare the node's position with a point computed here independently.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameSandbox.h"
#include "engine/Action.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Node.h"
#include "toolkit/ZyUtils.h"

namespace {

// Three points A|B|C: where the route passes, its incoming and its outgoing handle.
constexpr const char* kRoutes = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>points</key>
    <array>
        <string>{0,0}|{-10,0}|{10,0}</string>
        <string>{100,0}|{90,50}|{110,50}</string>
        <string>{200,100}|{190,100}|{210,100}</string>
    </array>
    <key>curves</key>
    <array>
        <string>0,1,2</string>
        <string>1,2</string>
    </array>
</dict>
</plist>
)";

engine::Point cubic(const engine::Point& a, const engine::Point& c1, const engine::Point& c2,
                    const engine::Point& b, float t) {
    const float u = 1 - t;
    auto axis = [&](float pa, float p1, float p2, float pb) {
        // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so the curve from {0,0} to {100,0} is
        // halfway at x = 3.75 + 33.75 + 12.5 = 50 and y = 18.75.
        return u * u * u * pa + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * pb;
    };
    return {axis(a.x, c1.x, c2.x, b.x), axis(a.y, c1.y, c2.y, b.y)};
}

class BezierRoutesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = sandbox_.folder() + "/route.plist";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test reads it.
        std::ofstream(file_) << kRoutes;
        node_ = engine::Node::create();
    }

    // Where the node is when `t` of the action has passed.
    engine::Point runTo(engine::FiniteTimeAction* action, float t) {
        // A curve starts from wherever the node stands at this call, so the caller must have put
        // it on the curve's first point.
        action->startWithTarget(node_);
        action->update(t);
        return node_->getPosition();
    }

    void expectPoint(const engine::Point& actual, const engine::Point& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    testsupport::GameSandbox sandbox_;
    std::string file_;
    engine::Node* node_ = nullptr;
};

TEST_F(BezierRoutesTest, EachCurvePlacesAtItsFirstPointThenCurvesFromHandleToHandle) {
    const std::vector<ZyUtils::ActionRoute> routes =
        ZyUtils::readBezierActionPlist(file_, 0.25f, false);
    ASSERT_EQ(routes.size(), 2u);
    ASSERT_EQ(routes[0].size(), 3u);
    ASSERT_EQ(routes[1].size(), 2u);
    EXPECT_NE(dynamic_cast<engine::Place*>(routes[1][0]), nullptr);
    // The duration passed in is that of a single curve, not of the whole route.
    EXPECT_FLOAT_EQ(routes[0][1]->getDuration(), 0.25f);

    expectPoint(runTo(routes[1][0], 1), {100, 0});
    node_->setPosition(0, 0);
    expectPoint(runTo(routes[0][1], 0.5f), cubic({0, 0}, {10, 0}, {90, 50}, {100, 0}, 0.5f));
    expectPoint(runTo(routes[0][1], 1), {100, 0});
    expectPoint(runTo(routes[0][2], 0.5f),
                cubic({100, 0}, {110, 50}, {190, 100}, {200, 100}, 0.5f));
}

TEST_F(BezierRoutesTest, AClosedCurveEndsOnTheFirstPoint) {
    const std::vector<ZyUtils::ActionRoute> routes = ZyUtils::readBezierActionPlist(file_, 1, true);
    // Closing does not lengthen the list. The last action now ends on point 0 instead of point 2,
    // using point 2's outgoing handle and point 0's incoming one, and starts at {100,0}, where the
    // node was put.
    ASSERT_EQ(routes[0].size(), 3u);
    node_->setPosition(100, 0);
    expectPoint(runTo(routes[0][2], 0.5f), cubic({100, 0}, {210, 100}, {-10, 0}, {0, 0}, 0.5f));
    expectPoint(runTo(routes[0][2], 1), {0, 0});
}

TEST_F(BezierRoutesTest, AMissingFileGivesNoRoutes) {
    EXPECT_TRUE(
        ZyUtils::readBezierActionPlist(sandbox_.folder() + "/none.plist", 1, false).empty());
}

}  // namespace
