/*
 * Plays a scripted visit from launch to the feeding page, where a plate and then a cup are dragged
 * into place, and judges the run by its exit status and trace. The random seed is fixed so that
 * runs are repeatable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class FeedingRunTest : public ProgramRunTest {
  protected:
    FeedingRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(FeedingRunTest, FromLaunchTheRabbitFeedsTheCatAndGivesItselfADrink) {
    std::ofstream(folder_ / "run.txt") << throughTheCatsHouse(0, 1006)
                                       << "wait 1\n"
                                          "drag-key plate001 950 422 1\n"
                                          "wait 3\n"
                                          "drag-key g1_cup1 450 450 1\n"
                                          "wait 4\n"
                                          "shot feeding\n";
    ASSERT_EQ(run("--headless --draw-every 4 --seed 5 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // Each search starts at the beginning of the trace, so this proves that the entries exist but
    // not the order in which they came.
    for (const char* key : {R"("key":"P001:0002")", R"("key":"P001:0007girl")",
                            R"("key":"P001:0001")", R"("key":"P001:0010girl")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
