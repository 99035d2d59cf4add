/*
 * Writes an input script, runs the program with it from launch without a window, and judges the
 * run by its exit code, its trace and one saved picture. The script opens the picture, takes the
 * pen and draws a stroke through four points.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ProgramRunTest.h"

namespace {

class PaintingRunTest : public ProgramRunTest {
  protected:
    PaintingRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}
};

TEST_F(PaintingRunTest, FromLaunchTheRabbitFillsThePageAndDrawsAStroke) {
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // program reads it.
    std::ofstream(folder_ / "run.txt") << throughTheCatsHouse(4, 1012)
                                       << "wait 1.5\n"
                                          "tap-key picture\n"
                                          "wait 0.5\n"
                                          "tap-key btnPen\n"
                                          "wait 0.5\n"
                                          "path 560 300 640 380 720 300 800 380 1\n"
                                          "wait 1\n"
                                          "shot painting\n";
    ASSERT_EQ(
        run("--headless --draw-every 4 --seed 5 --script run.txt --shots shots --trace trace.txt "
            "--data-dir data"),
        0)
        << err_;
    const std::string trace = readFile(folder_ / "trace.txt");
    // Each key may stand anywhere in the trace; their order is not checked.
    for (const char* key : {R"("key":"P007:0001")", R"("key":"P007:0002")"})
        EXPECT_NE(trace.find(key), std::string::npos) << key;
    EXPECT_EQ(trace.find(R"("ev":"error")"), std::string::npos) << trace;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "shots" / "painting.png"));
}

}  // namespace
