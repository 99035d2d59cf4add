#include <gtest/gtest.h>

#include "games/p009/P009.h"

namespace {

TEST(SprinklerRange, TheWaterFallsDownAndLeftOfTheNozzleInBands) {
    const engine::Point nozzle(500, 400);
    struct Case {
        float left, below;  // how far the point lies left of and below the nozzle
        bool wet;
    };
    const Case cases[] = {
        {30, 0, true},
        {29, 0, false},
        {160, 0, true},
        {161, 0, false},
        {30, 50, true},
        {80, 50.5f, true},
        {79, 51, false},
        {165, 100, true},
        {166, 100, false},
        {90, 101, true},
        {170, 150, true},
        {100, 151, true},
        {99, 151, false},
        {175, 200, true},
        {120, 201, true},
        {180, 250, true},
        {130, 251, true},
        {185, 300, true},
        {186, 300, false},
        {150, 301, false},
        {100, -1, false},
        {-30, 10, false},
        // Just below and beside the nozzle point the band has not reached yet.
        {20, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " left, " << c.below << " below");
        EXPECT_EQ(P009::isInSprinklerRange(nozzle, nozzle - engine::Point(c.left, c.below)), c.wet);
    }
}

}  // namespace
