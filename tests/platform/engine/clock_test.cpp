/*
 * Drives the engine's clock through its two modes: following the system's wall time, and holding a
 * value that moves only when a test sets or advances it. The mode and the value are static state
 * shared by the whole process, so the fixture switches back to real time after each test to keep a
 * frozen clock from reaching the next one.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

int64_t systemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { Clock::useRealTime(); }
};

TEST_F(ClockTest, RealTimeFollowsTheWallClock) {
    // Readings on both sides bracket the one under test, so no tolerance for elapsed time is
    // needed.
    const int64_t before = systemMs();
    const int64_t now = Clock::millisecond();
    const int64_t after = systemMs();

    EXPECT_FALSE(Clock::isManual());
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST_F(ClockTest, ManualTimeMovesOnlyWhenTold) {
    Clock::useManualTime(1000);
    EXPECT_TRUE(Clock::isManual());
    EXPECT_EQ(Clock::millisecond(), 1000);
    EXPECT_EQ(Clock::millisecond(), 1000);

    Clock::advance(16);
    Clock::advance(17);
    EXPECT_EQ(Clock::millisecond(), 1033);

    Clock::setManualTime(5);
    EXPECT_EQ(Clock::millisecond(), 5);
}

TEST_F(ClockTest, SwitchingBackAndRestartingManualTime) {
    Clock::useManualTime(42);
    Clock::advance(8);
    Clock::useRealTime();

    const int64_t before = systemMs();
    EXPECT_FALSE(Clock::isManual());
    EXPECT_GE(Clock::millisecond(), before);

    Clock::useManualTime(7);
    EXPECT_EQ(Clock::millisecond(), 7);
}

TEST_F(ClockTest, ConcurrentAdvancesAreNotLost) {
    Clock::useManualTime(0);
    constexpr int kThreads = 4;
    constexpr int kSteps = 1000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < kSteps; ++i)
                Clock::advance(1);
        });
    }
    // All threads must finish before the total is read: 4 threads of 1000 steps give 4000, and a
    // lost update would leave less.
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(Clock::millisecond(), kThreads * kSteps);
}

}  // namespace
}  // namespace engine
