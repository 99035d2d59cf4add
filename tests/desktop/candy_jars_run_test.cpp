/*
 * Drives the program through three entries behind the same button in a single headless run, then
 * reads the trace. The script checks the page after each entry, 1014, then 1007, then 1010, so a
 * change in the order of visits shows up in the script before the trace is searched. The first two
 * visits are left with two back keys a second apart, and the wait of 6 lets the street return
 * before the next tap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class CandyJarsRunTest : public ProgramRunTest {
  protected:
    CandyJarsRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(CandyJarsRunTest, FromLaunchTheThirdVisitToSantasHouseOpensTheJarsAndTheCandyIsFound) {
    // The bath first, then the repair, each left at once.
    std::ofstream(folder_ / "run.txt") << alongTheStreetToSantasHouse()
                                       << "tap-key Button_8\n"
                                          "wait 14\n"
                                          "expect-page 1014\n"
                                          "key back\n"
                                          "wait 1\n"
                                          "key back\n"
                                          "wait 6\n"
                                          "tap-key Button_8\n"
                                          "wait 14\n"
                                          "expect-page 1007\n"
                                          "key back\n"
                                          "wait 1\n"
                                          "key back\n"
                                          "wait 6\n"
                                          "tap-key Button_8\n"
                                          "wait 8\n"
                                          "expect-page 1010\n"
                                          // Shown, covered and shuffled: the jars wait.
                                          "wait 9.5\n"
                                          "tap-key candy\n"
                                          "wait 3\n";
    // The seed is fixed so that repeated runs draw the same random numbers.
    ASSERT_EQ(run("--headless --draw-every 4 --seed 1 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // These keys are looked up one by one, so a failure names the missing key; their order is not
    // checked.
    for (const char* key :
         {R"("key":"Common:santa_03")", R"("key":"P005:0001")", R"("key":"P005:0012santa")",
          R"("key":"P005:0016girl")", R"("key":"P005:0005girl")", R"("key":"P005:0003")",
          R"("key":"P005:0014santa")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    // The other santa key must be absent, which a run that merely plays everything would fail.
    EXPECT_EQ(trace.find(R"("key":"Common:santa_04")"), std::string::npos);
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
