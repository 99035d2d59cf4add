/*
 * Runs the program from launch with a script that drags one object in the room, opens a bar and
 * drags an item out of it. The trace must then show the matching keys in order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class RoomDecoratingRunTest : public ProgramRunTest {
  protected:
    RoomDecoratingRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(RoomDecoratingRunTest, FromLaunchAToyGoesIntoTheBoxAndATreeComesFromTheBar) {
    std::ofstream(folder_ / "run.txt") << throughTheCatsHouse(3, 1011)
                                       << "drag-key prop005 710 60 1.0\n"
                                          "wait 1.5\n"
                                          "tap-key barButton\n"
                                          "wait 1\n"
                                          "drag-key barProp01 1000 250 1.0\n"
                                          "wait 1\n";
    ASSERT_EQ(run("--headless --draw-every 4 --seed 3 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // Only the part from the room's entry on is searched, so that keys logged on the way there
    // cannot count.
    const std::size_t entered = trace.find(R"("ev":"scene","page":1011)");
    ASSERT_NE(entered, std::string::npos);
    const std::string inRoom = trace.substr(entered);
    // Picked up, into the box, the bar slid in, the tree put down.
    std::size_t at = 0;
    for (const char* key : {R"("key":"P006:0010")", R"("key":"Menu:0012")", R"("key":"P006:0013")",
                            R"("key":"P006:0010")", R"("key":"Common:put_out")"}) {
        at = inRoom.find(key, at);
        ASSERT_NE(at, std::string::npos) << key;
        // Steps past the match so that each key needs an occurrence of its own. P006:0010 is
        // expected twice, the second time after P006:0013.
        ++at;
    }
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
