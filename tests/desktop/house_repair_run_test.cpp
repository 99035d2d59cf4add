/*
 * Plays one scripted run of the program that SNOWPAW_BINARY stands for and then reads the trace it
 * left. The script walks to the house, enters it twice through the same button and uses the rake
 * on the second visit. Its expect-page lines check the way there, and the trace shows what was
 * reached and heard.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class HouseRepairRunTest : public ProgramRunTest {
  protected:
    HouseRepairRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(HouseRepairRunTest, SantasHouseOnTheSecondVisitOpensTheYardAndTheRakeBinsALeaf) {
    // The first visit is the reindeer bath.
    std::ofstream(folder_ / "run.txt") << alongTheStreetToSantasHouse()
                                       << "tap-key Button_8\n"
                                          "wait 14\n"
                                          "expect-page 1014\n"
                                          "wait 0.5\n"
                                          "tap-key btnClose\n"
                                          "wait 1\n"
                                          "key back\n"
                                          "wait 8\n"
                                          // The second is the yard.
                                          "tap-key Button_8\n"
                                          "wait 14\n"
                                          "expect-page 1007\n"
                                          "wait 1\n"
                                          "tap-key close\n"
                                          "wait 1\n"
                                          // The rake from its place over the first leaf
                                          // and on into the bin.
                                          "drag 1270 120 330 175 1.5\n"
                                          "wait 1\n";
    // The stream that wrote run.txt was a temporary, so the file is already flushed and closed
    // when the program starts. The fixed seed keeps chance from changing what the script meets.
    ASSERT_EQ(run("--headless --draw-every 4 --seed 1 --script run.txt --trace trace.txt "
                  "--data-dir data"),
              0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // Each text is looked for anywhere in the trace, so the order of the entries is not checked.
    // The raw strings keep the quotes of the trace format.
    for (const char* key : {R"("page":1007)", R"("key":"Common:santa_01")", R"("key":"P002:0004")",
                            R"("key":"P002:0001")", R"("key":"P002:0002")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    // A run can end with 0 and still have logged an error, so the trace is searched as well and
    // printed whole if it holds one.
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
}

}  // namespace
