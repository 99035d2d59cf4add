/*
 * Runs the program on a scripted session and judges it from outside: the script goes into the
 * fixture's folder, the run must exit with 0, and the trace it leaves is then searched as plain
 * text for scenes, sounds and errors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class BalloonsRunTest : public ProgramRunTest {
  protected:
    BalloonsRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(BalloonsRunTest, FromLaunchABalloonHeldUntilFreeFloatsUpAndPopsAtATap) {
    // The first string is held for three seconds, the balloon rises to the top on the
    // left and is tapped there.
    std::ofstream(folder_ / "run.txt") << throughTheCatsHouse(1, 1008)
                                       << "drag 332 240 332 330 3\n"
                                          "wait 4\n"
                                          "tap 332 690\n"
                                          "wait 1\n";
    ASSERT_EQ(run("--headless --draw-every 4 --seed 3 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    EXPECT_NE(trace.find(R"("ev":"scene","page":1008)"), std::string::npos);
    for (const char* key :
         {R"("key":"P003:0001")", R"("key":"P003:0007girl")", R"("key":"P003:0004")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    // Offsets in the trace stand for time, so this checks order. The loop above has already
    // reported a key that is missing, which matters because npos on the right would satisfy this
    // comparison.
    EXPECT_LT(trace.find(R"("key":"P003:0001")"), trace.find(R"("key":"P003:0004")"));
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
