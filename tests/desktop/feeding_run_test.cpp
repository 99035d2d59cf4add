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
    std::ofstream(folder_ / "run.txt") << "wait 3.3\n"
                                          "tap-key start\n"
                                          "wait 2.5\n"
                                          "tap-key Pet_1\n"
                                          "wait 5.5\n"
                                          // The cat's house, second on the street.
                                          "drag 1000 400 400 400 0.5\n"
                                          "wait 1.5\n"
                                          "setting GameManagerGametag 0\n"
                                          "tap-key Button_2\n"
                                          "wait 8\n"
                                          "expect-page 1006\n"
                                          "wait 1\n"
                                          "drag-key plate001 950 422 1\n"
                                          "wait 3\n"
                                          "drag-key g1_cup1 450 450 1\n"
                                          "wait 4\n"
                                          "shot feeding\n";
    ASSERT_EQ(run("--headless --seed 5 --script run.txt --trace trace.txt --data-dir data"), 0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    for (const char* key : {R"("key":"P001:0002")", R"("key":"P001:0007girl")",
                            R"("key":"P001:0001")", R"("key":"P001:0010girl")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
