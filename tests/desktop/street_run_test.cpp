/*
 * Plays one long visit to the street from launch and checks the order of pages and voices in the
 * trace. The script enters the cat's house and returns, then enters a friend's house and returns.
 * pagesAndVisitVoices() reduces the trace to one list, whose start is compared exactly and whose
 * last steps are checked one by one. The waits give each page change time to finish before the
 * next input, so shortening one can send a tap to the wrong page.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ProgramRunTest.h"

namespace {

class StreetRunTest : public ProgramRunTest {
  protected:
    StreetRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

// The trace's pages and the visit's voices, in order.
std::vector<std::string> pagesAndVisitVoices(const std::string& trace) {
    std::vector<std::string> seen;
    // Group 1 holds a page number and group 2 a voice key, and a match fills just one of them.
    // Other sounds are left out. The raw string needs its own delimiter because the pattern itself
    // contains a bracket followed by a quote.
    const std::regex event(
        R"re("ev":"scene","page":(\d+)|"ev":"sound","key":"((Street|Common:open_door)[^"]*)")re");
    for (std::sregex_iterator it(trace.begin(), trace.end(), event), end; it != end; ++it)
        seen.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return seen;
}

TEST_F(StreetRunTest, FromLaunchTheCatVisitsItsOwnHouseAndAFriendsAndComesBackEachTime) {
    std::ofstream(folder_ / "run.txt") << "wait 3.3\n"
                                          "tap-key start\n"
                                          "wait 2.5\n"
                                          "tap-key Pet_2\n"
                                          // The street rolls in; the cat's house ends under it.
                                          "wait 5.5\n"
                                          "drag 900 400 800 400 0.25\n"
                                          "wait 1\n"
                                          "tap-key Button_2\n"
                                          "wait 5.5\n"
                                          "expect-page 1005\n"
                                          "key back\n"
                                          "wait 5.5\n"
                                          "expect-page 1003\n"
                                          // The rabbit's house, in the second place now.
                                          "drag 1000 400 400 400 0.5\n"
                                          "wait 1.5\n"
                                          "tap-key Button_1\n"
                                          "wait 8\n"
                                          "key back\n"
                                          "wait 5.5\n"
                                          "expect-page 1003\n";
    // A failed expect-page ends the program with a status other than 0, so this also covers the
    // three page checks inside the script.
    ASSERT_EQ(run("--headless --draw-every 4 --seed 3 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::vector<std::string> seen = pagesAndVisitVoices(readFile(folder_ / "trace.txt"));
    const std::vector<std::string> expected = {"1002",
                                               "1004",
                                               "1003",
                                               "Common:open_door",
                                               "1016",
                                               "1005",
                                               "1016",
                                               "1003",
                                               "Street:0001",
                                               "Street:0010girl",
                                               "Street:0011girl",
                                               "1016"};
    // The fixed part has 12 entries and three more are read after it, at indexes 12, 13 and 14.
    // With a shorter list the test stops here and prints the trace.
    ASSERT_GE(seen.size(), expected.size() + 3) << readFile(folder_ / "trace.txt");
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + expected.size()), expected);
    // A friend's game, then back through the loading page to the street.
    const int game = std::stoi(seen[expected.size()]);
    // The friend's game is not tied to one page: 1006 and 1008 to 1013 are accepted, while 1007 is
    // not.
    EXPECT_TRUE(game == 1006 || (game >= 1008 && game <= 1013)) << game;
    EXPECT_EQ(seen[expected.size() + 1], "1016");
    EXPECT_EQ(seen[expected.size() + 2], "1003");
}

}  // namespace
