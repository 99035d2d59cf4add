/*
 * Runs the program once for three seconds with a trace and checks when three requests reach the
 * host. hostEvents() turns the trace into time and action pairs, and the test keeps only actions
 * 21, 22 and 41, which must come once each and in that order.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

struct HostEvent {
    long t;
    int action;
};

// The "host" lines of a trace, in order.
std::vector<HostEvent> hostEvents(const fs::path& trace) {
    std::vector<HostEvent> events;
    std::ifstream in(trace);
    // The pattern relies on the order of the fields and on a comma after the action. A line laid
    // out differently is passed over without an error.
    const std::regex hostLine(R"(\{"t":(\d+),"ev":"host","action":(\d+),)");
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, match, hostLine))
            events.push_back({std::stol(match[1]), std::stoi(match[2])});
    }
    return events;
}

TEST(SnowpawSession, TheSessionStartRequestsReachTheHostTwoSecondsAfterLaunch) {
    const char* binary = std::getenv("SNOWPAW_BINARY");
    if (!binary || !*binary)
        GTEST_SKIP() << "SNOWPAW_BINARY names the program under test (set by ctest)";
    const testsupport::ScratchFolder scratch("session");
    const fs::path& folder = scratch.path();
    // The cd comes first because the trace, the data folder and both output files are relative
    // paths.
    const std::string command = "cd '" + folder.string() + "' && '" + binary +
                                "' --headless --trace T --seconds 3 --data-dir data"
                                " 2> stderr.txt > stdout.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    // The opening scenes ask the host for their own things meanwhile.
    std::vector<HostEvent> events;
    for (const HostEvent& event : hostEvents(folder / "T")) {
        if (event.action == 21 || event.action == 22 || event.action == 41)
            events.push_back(event);
    }
    ASSERT_EQ(events.size(), 3u);
    const int actions[] = {21, 22, 41};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].action, actions[i]);
        // The window is 50 milliseconds either side of two seconds.
        EXPECT_GE(events[i].t, 1950);
        EXPECT_LE(events[i].t, 2050);
    }
}

}  // namespace
