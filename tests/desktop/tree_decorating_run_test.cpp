/*
 * Plays from launch to page 1009, drags twice from the same spot to two different places, and
 * checks the trace and a shot. The steps up to that page come from throughTheCatsHouse(), and the
 * drags are appended to its script.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class TreeDecoratingRunTest : public ProgramRunTest {
  protected:
    TreeDecoratingRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(TreeDecoratingRunTest, FromLaunchABaubleHangsOnTheTreeAndOneBesideItFalls) {
    std::ofstream(folder_ / "run.txt") << throughTheCatsHouse(2, 1009)
                                       << "wait 1\n"
                                          "drag 470 92 681 560 1\n"
                                          "wait 1\n"
                                          "drag 470 92 1060 620 1\n"
                                          "wait 1\n"
                                          "shot tree\n";
    ASSERT_EQ(
        run("--headless --draw-every 4 --seed 4 --script run.txt --shots shots --trace trace.txt "
            "--data-dir data"),
        0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    EXPECT_NE(trace.find(R"("ev":"scene","page":1009)"), std::string::npos);
    // Each sound must occur somewhere in the trace, but their order is not checked.
    for (const char* key : {R"("key":"P004:0002")", R"("key":"Common:put_out")",
                            R"("key":"P007:0007girl")", R"("key":"P004:trash")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    // A run can finish with status 0 and still have logged errors, so the trace is searched for
    // them too.
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "shots" / "tree.png"));
}

}  // namespace
