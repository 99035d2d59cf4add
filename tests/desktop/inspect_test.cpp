/*
 * Checks the inspection reports at two levels. The first tests call describeImage and
 * describeValueTree directly on values built in memory and compare the whole text. The others
 * start the built program through the shell, in a folder made for each test, and look at its exit
 * code, its output and the files it saves. Their input is written with the engine's own image and
 * property list code.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ImageReport.h"
#include "PlistReport.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"

namespace {

namespace fs = std::filesystem;

// The picture is one row high and as wide as the list is long, with the pixels from left to right,
// so a case in a table can be a plain list of colours.
engine::Image* picture(std::initializer_list<engine::Color4B> pixels) {
    engine::Image* image = engine::Image::create();
    image->initWithSize(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (const engine::Color4B& p : pixels)
        image->setPixel(x++, 0, p);
    return image;
}

// Gives an empty string when the file cannot be opened. The bytes come back unchanged on the POSIX
// systems this file is written for, so it serves for PNG files as well as for text.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// A pixel is consistent with premultiplied alpha when no colour channel is above its alpha. So
// (10, 20, 30, 128) passes, (10, 200, 30, 128) fails because 200 is above 128, and (0, 0, 1, 0)
// fails because 1 is above 0. One pixel with an alpha below 255 is enough for "transparency: yes".
TEST(InspectImage, ReportsSizeAlphaConsistencyAndTransparency) {
    struct Case {
        // The list does not own its pixels. The arrays behind it live as long as cases because the
        // lists are built right in its braces; a list assigned later from a temporary would
        // dangle.
        std::initializer_list<engine::Color4B> pixels;
        const char* consistent;
        const char* transparent;
    } cases[] = {
        {{{10, 20, 30, 255}, {0, 0, 0, 255}}, "yes", "no"},
        {{{10, 20, 30, 128}, {0, 0, 0, 0}}, "yes", "yes"},
        {{{10, 200, 30, 128}}, "no", "yes"},
        {{{0, 0, 1, 0}}, "no", "yes"},
    };
    for (const Case& c : cases) {
        engine::Image* image = picture(c.pixels);
        EXPECT_EQ(inspect::describeImage(*image),
                  "size: " + std::to_string(c.pixels.size()) + "x1\npremultiplied-consistent: " +
                      c.consistent + "\ntransparency: " + c.transparent + "\n");
    }
}

TEST(InspectPlist, PrintsTheTreeIndentedWithTypes) {
    engine::ValueMap root;
    root["name"] = "snow \"flake\"";
    root["count"] = 3;
    root["speed"] = 1.5;
    root["on"] = true;
    root["bytes"] = engine::ValueBytes{1, 2, 3};
    root["list"] =
        engine::ValueVector{engine::Value(1), engine::Value(engine::ValueMap{{"k", "v"}})};
    // The entries come out in the order of their keys, not in the order they were set above. Each
    // level indents by two more spaces, quotes inside a string are escaped, and bytes are shown by
    // their count alone.
    EXPECT_EQ(inspect::describeValueTree(engine::Value(root)),
              "dict (6)\n"
              "  bytes: <3 bytes>\n"
              "  count: 3\n"
              "  list: array (2)\n"
              "    [0]: 1\n"
              "    [1]: dict (1)\n"
              "      k: \"v\"\n"
              "  name: \"snow \\\"flake\\\"\"\n"
              "  on: true\n"
              "  speed: 1.5\n");
}

// Gives each test its own folder and runs the program inside it. After run, out_ and err_ hold
// what that call printed, and the next call replaces them.
class InspectProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* binary = std::getenv("SNOWPAW_INSPECT_BINARY");
        // The skip leaves SetUp at once, so folder_ stays empty and the test body does not run.
        if (!binary || !*binary)
            GTEST_SKIP() << "SNOWPAW_INSPECT_BINARY names the program under test (set by ctest)";
        binary_ = binary;
        // The process id and the test name keep tests that run side by side out of each other's
        // folders. The folder is removed before it is made, since an earlier process may have had
        // the same id.
        folder_ = fs::temp_directory_path() /
                  ("inspect_test_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // This runs after a skipped SetUp too, when there is no folder to remove.
    void TearDown() override {
        if (!folder_.empty())
            fs::remove_all(folder_);
    }

    // The shell splits the arguments, so they may hold several words or a quoted empty one. The cd
    // comes first, which puts out.txt and err.txt in the test's folder and means that a relative
    // path to the binary would be looked up from there. The result is the exit code, or -1 when
    // the shell did not exit normally.
    int run(const std::string& arguments) {
        const std::string command = "cd '" + folder_.string() + "' && '" + binary_ + "' " +
                                    arguments + " > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        out_ = readFile(folder_ / "out.txt");
        err_ = readFile(folder_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A white 8x8 dot and a particle file that emits it upwards from the centre.
    void writeParticleFile() {
        engine::Image* dot = engine::Image::create();
        dot->initWithSize(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                dot->setPixel(x, y, engine::Color4B(255, 255, 255, 255));
        // A failed ASSERT leaves this function but not the test that called it, and fx.plist is
        // then not written.
        ASSERT_TRUE(dot->saveToFile((folder_ / "dot.png").string()));
        // At 50 particles a second, one second of running just reaches maxParticles, and with a
        // life of two seconds the first particle is still there when the shot is taken.
        const engine::ValueMap config = {
            {"maxParticles", 50},          {"emissionRate", 50},    {"duration", -1},
            {"particleLifespan", 2.0},     {"angle", 90},           {"speed", 60},
            {"startParticleSize", 16},     {"emitterType", 0},      {"textureFileName", "dot.png"},
            {"startColorRed", 1},          {"startColorGreen", 1},  {"startColorBlue", 1},
            {"startColorAlpha", 1},        {"finishColorRed", 1},   {"finishColorGreen", 1},
            {"finishColorBlue", 1},        {"finishColorAlpha", 1}, {"blendFuncSource", 1},
            {"blendFuncDestination", 771},
        };
        std::ofstream(folder_ / "fx.plist") << engine::writePropertyList(engine::Value(config));
    }

    std::string binary_;
    fs::path folder_;
    std::string out_;
    std::string err_;
};

TEST_F(InspectProgramTest, ImageAndPlistCommandsPrintTheirReports) {
    writeParticleFile();
    ASSERT_EQ(run("image dot.png"), 0) << err_;
    EXPECT_EQ(out_, "size: 8x8\npremultiplied-consistent: yes\ntransparency: no\n");
    ASSERT_EQ(run("plist fx.plist"), 0) << err_;
    EXPECT_NE(out_.find("  textureFileName: \"dot.png\"\n"), std::string::npos) << out_;
    // Each command is given the other's file: input that cannot be read ends with 1, while wrong
    // arguments end with 2.
    EXPECT_EQ(run("image fx.plist"), 1);
    EXPECT_EQ(run("plist dot.png"), 1);
}

// After one second at speed 60 the column reaches about 60 units above the centre. A new dot
// follows every 60 / 50 = 1.2 units and is 16 wide, so the pixel 30 above the centre lies well
// inside an unbroken column.
TEST_F(InspectProgramTest, ParticlesCommandSavesAShotWithParticlesAboveTheCentre) {
    writeParticleFile();
    ASSERT_EQ(run("particles fx.plist --seconds 1 --shot out.png"), 0) << err_;
    engine::Image* shot = engine::Image::create();
    const std::string bytes = readFile(folder_ / "out.png");
    ASSERT_TRUE(
        shot->initWithImageData(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(shot->getWidth(), 1363);
    EXPECT_EQ(shot->getHeight(), 768);
    // Particles rise at 60 units a second from the centre; the corners stay clear.
    EXPECT_EQ(shot->getPixel(681, 384 - 30).r, 255);
    EXPECT_EQ(shot->getPixel(5, 5).r, 0);
}

TEST_F(InspectProgramTest, BadArgumentsExitWithTwoAndTheUsage) {
    // No input file is written in this test, so the answer has to come from the arguments alone.
    // The cases cover a missing command, too few and too many words, an unknown command, a number
    // that cannot be read and an unknown option.
    for (const char* arguments :
         {"", "image", "image a b", "plist", "sound x", "particles fx.plist",
          "particles fx.plist --seconds x --shot o.png",
          "particles fx.plist --seconds 1 --out o"}) {
        EXPECT_EQ(run(arguments), 2) << arguments;
        EXPECT_NE(err_.find("usage: snowpaw-inspect"), std::string::npos) << arguments;
    }
}
