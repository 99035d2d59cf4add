#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRunTest.h"
#include "engine/Image.h"

namespace {

namespace fs = std::filesystem;

class SnowpawRunTest : public ProgramRunTest {
  protected:
    SnowpawRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    void writeScript(const std::string& text) { std::ofstream(folder_ / "run.txt") << text; }
};

engine::Image* loadPng(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Image* image = engine::Image::create();
    if (bytes.empty() || !image->initWithImageData(
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        return nullptr;
    return image;
}

}  // namespace

TEST_F(SnowpawRunTest, AHeadlessScriptWritesShotsOfTheFrameSize) {
    writeScript("# demo\nwait 0.5\ntap 600 300\nshot first\nwait 0.25\nshot second\n");
    ASSERT_EQ(run("--headless --script run.txt --shots shots --size 640x360 --data-dir data"), 0)
        << err_;
    for (const char* name : {"first", "second"}) {
        engine::Image* shot = loadPng(folder_ / "shots" / (std::string(name) + ".png"));
        ASSERT_NE(shot, nullptr) << name;
        EXPECT_EQ(shot->getWidth(), 640);
        EXPECT_EQ(shot->getHeight(), 360);
        EXPECT_EQ(shot->getPixel(320, 180).a, 255);
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "data" / "settings"));
    EXPECT_TRUE(fs::is_directory(folder_ / "data" / "tmp"));
}

TEST_F(SnowpawRunTest, TheSameScriptDrawsTheSameFrames) {
    writeScript("wait 1.3\nshot a\n");
    ASSERT_EQ(run("--headless --script run.txt --shots one --data-dir data"), 0) << err_;
    ASSERT_EQ(run("--headless --script run.txt --shots two --data-dir data"), 0) << err_;
    const std::string first = readFile(folder_ / "one" / "a.png");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, readFile(folder_ / "two" / "a.png"));
}

TEST_F(SnowpawRunTest, ABadScriptLineExitsWithTwoNamingTheLine) {
    writeScript("wait 1\n\ntap here 3\n");
    EXPECT_EQ(run("--headless --script run.txt --data-dir data"), 2);
    EXPECT_NE(err_.find("script run.txt:3: bad x 'here'"), std::string::npos) << err_;
}

TEST_F(SnowpawRunTest, ABadCommandLineExitsWithTwoAndTheUsage) {
    EXPECT_EQ(run("--headless --size big"), 2);
    EXPECT_NE(err_.find("bad value 'big' for --size"), std::string::npos) << err_;
    EXPECT_NE(err_.find("usage: snowpaw"), std::string::npos) << err_;
    EXPECT_EQ(run("--headless --script missing.txt"), 2);
    EXPECT_NE(err_.find("script missing.txt: cannot be read"), std::string::npos) << err_;
}

TEST_F(SnowpawRunTest, AFailedPageExpectationExitsWithOneAndIsTraced) {
    writeScript("wait 0.1\nexpect-page 4\nwait 0.1\n");
    EXPECT_EQ(run("--headless --script run.txt --trace trace.jsonl --data-dir data"), 1);
    const std::string trace = readFile(folder_ / "trace.jsonl");
    EXPECT_NE(
        trace.find("{\"t\":100,\"ev\":\"error\",\"what\":\"script run.txt:2: expected page 4"),
        std::string::npos)
        << trace;
    EXPECT_NE(err_.find("script run.txt:2: expected page 4"), std::string::npos) << err_;
}

TEST_F(SnowpawRunTest, WithoutAScriptAHeadlessRunStopsAfterItsSeconds) {
    EXPECT_EQ(run("--headless --seconds 0.5 --data-dir data --trace trace.jsonl"), 0) << err_;
    EXPECT_TRUE(fs::exists(folder_ / "trace.jsonl"));
}
