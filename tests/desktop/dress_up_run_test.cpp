/*
 * Drives the whole program from launch with a timed script that reaches the dress-up page, puts on
 * a hat and boots, and leaves again with the back key. The test writes the script into the
 * fixture's folder, runs the program on it headless, then reads back the trace that the run leaves
 * there. Success means exit status 0, a handful of expected trace entries and no error event.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class DressUpRunTest : public ProgramRunTest {
  protected:
    DressUpRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(DressUpRunTest, FromLaunchTheCatPutsOnAHatAndBootsAndGoesBackToTheStreet) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the program opens run.txt. The same point is tapped twice; the classify005 tap in between
    // changes what lies under it.
    std::ofstream(folder_ / "run.txt") << "wait 3.3\n"
                                          "tap-key start\n"
                                          "wait 2.5\n"
                                          "tap-key Pet_2\n"
                                          "wait 5.5\n"
                                          "tap-key Button_2\n"
                                          "wait 5.5\n"
                                          "expect-page 1005\n"
                                          "wait 1\n"
                                          // The first hat in the list, then the first boots.
                                          "tap 310 515\n"
                                          "wait 0.5\n"
                                          "tap-key classify005\n"
                                          "wait 1\n"
                                          "tap 310 515\n"
                                          "wait 1\n"
                                          "key back\n"
                                          "wait 5.5\n"
                                          "expect-page 1003\n";
    ASSERT_EQ(run("--headless --draw-every 4 --script run.txt --trace trace.txt --data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    for (const char* line :
         {R"("key":"cat:clothes_clothes1","value":"game/choosePage/clothes/clothes1/001.png")",
          R"("key":"cat:clothes_clothes1_SELECTED","value":1)",
          R"("key":"cat:clothes_clothes11_SELECTED","value":1)",
          R"("key":"cat:clothes_clothes12_SELECTED","value":1)", R"("key":"P005:0003")"})
        EXPECT_NE(trace.find(line), std::string::npos) << line;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
