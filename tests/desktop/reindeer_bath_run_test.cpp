/*
 * Runs the program from launch with a script that goes from the street into a house, opens page
 * 1014 from there and drags along a path. The exit code shows whether the page check held, and the
 * trace shows which keys were reached.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class ReindeerBathRunTest : public ProgramRunTest {
  protected:
    ReindeerBathRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(ReindeerBathRunTest, FromLaunchSantasHouseOpensTheBathAndTheGlovesBinALeaf) {
    // The path takes two seconds through four points, so one unbroken touch passes the leaf and
    // goes on to the bin.
    std::ofstream(folder_ / "run.txt") << alongTheStreetToSantasHouse()
                                       << "tap-key Button_8\n"
                                          "wait 14\n"
                                          "expect-page 1014\n"
                                          "wait 0.5\n"
                                          "tap-key btnClose\n"
                                          "wait 1\n"
                                          // The gloves over the first leaf, then into the bin.
                                          "path 1112 584 721 594 135 564 135 364 2\n"
                                          "wait 1\n";
    ASSERT_EQ(run("--headless --draw-every 4 --seed 1 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // These are separate searches from the start of the trace, so they prove presence but not
    // order.
    for (const char* key : {R"("key":"Common:santa_02")", R"("key":"P009:0001")",
                            R"("key":"P009:0003")", R"("key":"P009:0004")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
