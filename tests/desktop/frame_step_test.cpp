/*
 * Checks that whole-millisecond frame starts follow 60 frames a second without drifting.
 */
#include "FrameStep.h"

#include <gtest/gtest.h>

TEST(FrameStep, FramesAreSixteenOrSeventeenMillisecondsAndSixtyMakeASecond) {
    EXPECT_EQ(desktop::frameStartMs(0), 0);
    EXPECT_EQ(desktop::frameStartMs(1), 17);
    EXPECT_EQ(desktop::frameStartMs(2), 33);
    EXPECT_EQ(desktop::frameStartMs(3), 50);
    // Rounding must not add up: 60 steps of a flat 17 ms would make 1020 ms, not 1000.
    for (std::int64_t second = 0; second < 100; ++second)
        EXPECT_EQ(desktop::frameStartMs(second * 60), second * 1000);
    for (std::int64_t frame = 0; frame < 600; ++frame) {
        const std::int64_t step = desktop::frameStartMs(frame + 1) - desktop::frameStartMs(frame);
        EXPECT_TRUE(step == 16 || step == 17) << frame;
    }
}
