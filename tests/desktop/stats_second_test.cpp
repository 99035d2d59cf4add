/*
 * Checks the arithmetic and the text forms of one second of statistics, without running a frame.
 * Values are added to each Spread, and the finished second is then formatted as a JSON line and as
 * overlay text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatsSecond.h"

namespace {

TEST(SpreadTest, KeepsTheMeanAndTheWorstOfItsValues) {
    // The empty case fixes both results at 0, where dividing by the count would give no number.
    // For 1, 4, 1 the mean is 6 / 3 = 2 and the maximum is the middle value, not the last.
    const struct {
        std::vector<double> values;
        double mean;
        double max;
    } cases[] = {
        {{}, 0, 0},
        {{2.5}, 2.5, 2.5},
        {{1, 4, 1}, 2, 4},
        {{0.5, 0.25, 0.25}, 1.0 / 3, 0.5},
    };
    for (const auto& c : cases) {
        desktop::Spread spread;
        for (double value : c.values)
            spread.add(value);
        EXPECT_DOUBLE_EQ(spread.mean(), c.mean) << c.values.size();
        EXPECT_DOUBLE_EQ(spread.max(), c.max) << c.values.size();
    }
}

TEST(StatsSecondTest, ALineHoldsEveryFigureAndANullPageBetweenPages) {
    desktop::StatsSecond second;
    second.t = 3000;
    second.frames = 60;
    second.updateMs.add(0.5);
    second.updateMs.add(1.5);
    second.visitMs.add(2);
    second.submitMs.add(0.25);
    second.drawCalls.add(12);
    second.quads.add(340);
    second.textures = 7;
    second.textureBytes = 4194304;
    second.rssBytes = 123456789;
    // The whole line is compared, which fixes the field order, three decimals for means and
    // maxima, and plain integers elsewhere. The updates 0.5 and 1.5 give 1.000 and 1.500.
    EXPECT_EQ(desktop::statsJsonLine(second),
              "{\"t\":3000,\"page\":null,\"frames\":60,"
              "\"updateMs\":{\"mean\":1.000,\"max\":1.500},"
              "\"visitMs\":{\"mean\":2.000,\"max\":2.000},"
              "\"submitMs\":{\"mean\":0.250,\"max\":0.250},"
              "\"drawCalls\":{\"mean\":12.000,\"max\":12.000},"
              "\"quads\":{\"mean\":340.000,\"max\":340.000},"
              "\"textures\":7,\"textureBytes\":4194304,\"rssBytes\":123456789}");
    second.page = 1003;
    EXPECT_NE(desktop::statsJsonLine(second).find("\"page\":1003,"), std::string::npos);
    EXPECT_NE(desktop::statsOverlayText(second).find("page 1003"), std::string::npos);
}

}  // namespace
