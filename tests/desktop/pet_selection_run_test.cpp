/*
 * Runs the program from launch with a script that picks one entry on page 1004 and expects page
 * 1003 afterwards. The trace must then show the scene, the stored setting, the sound and the next
 * scene in that order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ProgramRunTest.h"

namespace {

class PetSelectionRunTest : public ProgramRunTest {
  protected:
    PetSelectionRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

// Where each line occurs in the trace, in order; npos for the first one missing.
std::size_t inOrder(const std::string& trace, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        // The search resumes where the last match starts, not behind it, so two equal pieces in a
        // row would both match one occurrence. The pieces used here all differ.
        at = trace.find(piece, at);
        if (at == std::string::npos)
            return at;
    }
    return at;
}

TEST_F(PetSelectionRunTest, FromLaunchAChildPicksTheDogAndWalksToTheStreet) {
    std::ofstream(folder_ / "run.txt") << "wait 3.3\n"
                                          "tap-key start\n"
                                          "wait 2.5\n"
                                          "expect-page 1004\n"
                                          "tap-key Pet_5\n"
                                          "wait 2\n"
                                          "expect-page 1003\n";
    ASSERT_EQ(run("--headless --draw-every 4 --script run.txt --trace trace.txt --data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // On failure the whole trace is printed, since npos does not tell which piece was missing.
    EXPECT_NE(
        inOrder(trace, {R"("ev":"scene","page":1004)", R"("ev":"setting","key":"PetTag","value":5)",
                        R"("ev":"sound","key":"Menu:0004boy")", R"("ev":"scene","page":1003)"}),
        std::string::npos)
        << trace;
}

}  // namespace
