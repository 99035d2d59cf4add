/*
 * Plays a scripted visit from launch to the gift box page, opens a box and draws a circle over the
 * toy, then looks for the expected entries in the trace. The seed matters: it decides what the box
 * holds, and so which entries can appear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class GiftBoxesRunTest : public ProgramRunTest {
  protected:
    GiftBoxesRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

// One finger clockwise round the point, radius 100.
std::string circlePath(float x, float y) {
    std::ostringstream path;
    path << "path";
    // Seventeen points make sixteen steps of 22.5 degrees, and the last repeats the first so that
    // the circle closes.
    for (int i = 0; i <= 16; ++i) {
        // The minus sign sets the direction: round (415, 235) the path starts at (515, 235) and a
        // quarter turn later is at (415, 135).
        const float a = -2 * 3.14159265f * static_cast<float>(i) / 16;
        path << ' ' << std::lround(x + 100 * std::cos(a)) << ' '
             << std::lround(y + 100 * std::sin(a));
    }
    path << " 1.5\n";
    return path.str();
}

TEST_F(GiftBoxesRunTest, FromLaunchABoxOpensAtThePetAndACircleRocksTheHorse) {
    // With this seed the first box holds the rocking horse.
    std::ofstream(folder_ / "run.txt") << throughTheCatsHouse(5, 1013)
                                       << "wait 2\n"
                                          "tap 681 260\n"
                                          "wait 5\n"
                                       << circlePath(415, 235) << "wait 1\n";
    ASSERT_EQ(run("--headless --draw-every 4 --seed 6 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    for (const char* key :
         {R"("key":"P008:0012")", R"("key":"P010:0013elf")", R"("key":"P008:0013girl")",
          R"("key":"P008:0006")", R"("key":"P008:0009")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
