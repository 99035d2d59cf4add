/*
 * Lets the program play itself with random input and checks the summary and the trace it leaves.
 * One long run has to see each of the 14 pages without an error, and three short ones show that
 * the seed decides the course of the play.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProgramRunTest.h"

namespace {

class MonkeyRunTest : public ProgramRunTest {
  protected:
    MonkeyRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    // Small undrawn frames keep a run of minutes of game time within seconds.
    int playMonkey(const std::string& seconds, const std::string& seed, const std::string& name) {
        // The name gives each run its own trace and its own data folder, so a second run does not
        // start from what the first one saved.
        return run("--headless --monkey " + seconds + " --seed " + seed +
                   " --size 682x384 --draw-every 60 --trace " + name + ".txt --data-dir " + name);
    }
};

TEST_F(MonkeyRunTest, PlaysThroughEveryPageWithoutAnErrorAndReportsThem) {
    ASSERT_EQ(playMonkey("480", "2", "long"), 0) << out_ << err_;
    EXPECT_NE(out_.find("14 of 14 pages seen: 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 "
                        "1012 1013 1014 1015\n"),
              std::string::npos)
        << out_;
    EXPECT_NE(out_.find("resident memory"), std::string::npos) << out_;
    const std::string trace = readFile(folder_ / "long.txt");
    EXPECT_NE(trace.find(R"("ev":"monkey","route":)"), std::string::npos);
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

TEST_F(MonkeyRunTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    // A short run may end with a code other than 0, unlike the long one above; 2 alone is refused.
    ASSERT_NE(playMonkey("40", "5", "first"), 2) << err_;
    ASSERT_NE(playMonkey("40", "5", "again"), 2) << err_;
    ASSERT_NE(playMonkey("40", "6", "other"), 2) << err_;
    const std::string first = readFile(folder_ / "first.txt");
    // Without this, two missing traces would compare as equal.
    EXPECT_GT(first.size(), 0u);
    EXPECT_EQ(first, readFile(folder_ / "again.txt"));
    EXPECT_NE(first, readFile(folder_ / "other.txt"));
}

}  // namespace
