/*
 * Drives the click throttle and the toolkit's millisecond reading from a manual engine clock, so
 * that intervals are exact and no test has to wait. A separate test at the end checks the bounds
 * of the random numbers.
 */
#include <gtest/gtest.h>

#include "GameSandbox.h"
#include "engine/Clock.h"
#include "toolkit/ZyUtils.h"

namespace {

class ClickThrottleTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Clock::useManualTime(kStartMs); }
    void TearDown() override { engine::Clock::useRealTime(); }

    static void at(std::int64_t ms) { engine::Clock::setManualTime(kStartMs + ms); }

    static constexpr std::int64_t kStartMs = 5000000;
    testsupport::GameSandbox sandbox_;
};

TEST_F(ClickThrottleTest, OnlyTheFirstCallOfAnIntervalPassesAndRefusalsDoNotExtendIt) {
    struct Call {
        std::int64_t ms;
        bool passes;
    };
    // A call passes when more than 500 ms have gone since the last one that passed, so 500 is
    // refused and 501 passes. The next interval counts from 501: 1001 is refused and 1002 passes.
    for (const Call& call : {Call{0, true}, Call{300, false}, Call{500, false}, Call{501, true},
                             Call{1001, false}, Call{1002, true}}) {
        at(call.ms);
        EXPECT_EQ(ZyUtils::canClick(500), call.passes) << "at " << call.ms << " ms";
    }
}

TEST_F(ClickThrottleTest, KeysAreThrottledSeparatelyAndTheDefaultKeyIsShared) {
    at(0);
    EXPECT_TRUE(ZyUtils::canClick("playClick", 3000));
    EXPECT_TRUE(ZyUtils::canClick(3000));
    at(100);
    EXPECT_FALSE(ZyUtils::canClick("playClick", 3000));
    // Refused because the call without a key at 0 ms was recorded under this very name.
    EXPECT_FALSE(ZyUtils::canClick("_default_", 3000));
    EXPECT_TRUE(ZyUtils::canClick("camera", 3000));
}

TEST_F(ClickThrottleTest, TheMillisecondClockIsTheEngineClock) {
    at(1234);
    EXPECT_EQ(ZyUtils::millisecond(), kStartMs + 1234);
}

TEST(Random, NumbersStayBelowTheirBoundAndZeroGivesZero) {
    ZyUtils::randomize();
    EXPECT_EQ(ZyUtils::randomInt(0), 0);
    for (int i = 0; i < 200; ++i) {
        const int value = ZyUtils::randomInt(3);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 3);
    }
}

}  // namespace
