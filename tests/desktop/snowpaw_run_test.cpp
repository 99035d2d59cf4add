/*
 * Starts the built program headless with short scripts and checks what a command line user can
 * see: exit status, standard error, shots, the trace and the data folder. A test usually writes
 * run.txt, calls run() with paths relative to folder_, then searches err_ or the files left
 * behind. Those files stay between runs inside one test, so the order of runs matters wherever a
 * second run builds on the first. The statuses told apart are 0 for a finished run, 1 for a failed
 * script expectation, 2 for a bad command line or script and 3 for a failed start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ProgramRunTest.h"
#include "engine/Image.h"

namespace {

namespace fs = std::filesystem;

class SnowpawRunTest : public ProgramRunTest {
  protected:
    SnowpawRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    // The stream is a temporary, so the file is closed at the end of the statement and complete
    // before the next run() reads it. A second call replaces the earlier script.
    void writeScript(const std::string& text) { std::ofstream(folder_ / "run.txt") << text; }
};

// Reads the whole file into memory and decodes it from there. A file that is missing, empty or not
// decodable gives null, so callers test the result before asking for pixels.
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
        // The middle of a 640x360 frame. Full alpha there shows that the pixel was really written,
        // since a cleared transparent frame would give 0.
        EXPECT_EQ(shot->getPixel(320, 180).a, 255);
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "data" / "settings"));
    EXPECT_TRUE(fs::is_directory(folder_ / "data" / "tmp"));
}

TEST_F(SnowpawRunTest, TheSameScriptDrawsTheSameFrames) {
    writeScript("wait 1.3\nshot a\n");
    // Both runs share the data folder, so the second starts with whatever the first stored. Only
    // the shot folders differ, which keeps both pictures for the comparison.
    ASSERT_EQ(run("--headless --script run.txt --shots one --data-dir data"), 0) << err_;
    ASSERT_EQ(run("--headless --script run.txt --shots two --data-dir data"), 0) << err_;
    const std::string first = readFile(folder_ / "one" / "a.png");
    // Two empty strings would also be equal, so the first picture has to hold something before the
    // comparison means anything.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, readFile(folder_ / "two" / "a.png"));
}

TEST_F(SnowpawRunTest, ABadScriptLineExitsWithTwoNamingTheLine) {
    writeScript("wait 1\n\ntap here 3\n");
    EXPECT_EQ(run("--headless --script run.txt --data-dir data"), 2);
    EXPECT_NE(err_.find("script run.txt:3: bad x 'here'"), std::string::npos) << err_;
    // A damaged line is quoted with its raw bytes escaped.
    writeScript("wait 1\n\x1b[2J\xff 1\n");
    EXPECT_EQ(run("--headless --script run.txt --data-dir data"), 2);
    // The doubled backslashes make this the printed form: the escape byte appears as the four
    // characters \x1B, with capital hex digits, and no raw control byte reaches the terminal.
    EXPECT_NE(err_.find("script run.txt:2: unknown command '\\x1B[2J\\xFF'"), std::string::npos)
        << err_;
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
    // Times in the trace are milliseconds, so the 0.1 second wait puts the failure at 100. The
    // searched text stops after the page number and leaves the rest of the message free.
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

TEST_F(SnowpawRunTest, AScriptedSettingIsTracedSavedAndKeptByTheNextRun) {
    writeScript("wait 0.1\nsetting scriptedVolume -7\nwait 0.1\n");
    ASSERT_EQ(run("--headless --script run.txt --trace trace.jsonl --data-dir data"), 0) << err_;
    EXPECT_NE(readFile(folder_ / "trace.jsonl")
                  .find("{\"t\":100,\"ev\":\"setting\",\"key\":\"scriptedVolume\",\"value\":-7}"),
              std::string::npos);
    const fs::path settings = folder_ / "data" / "settings" / "settings.txt";
    // The newlines at both ends make this match a whole line, so a value such as -70 would not
    // pass for -7.
    EXPECT_NE(readFile(settings).find("\ni\tscriptedVolume\t-7\n"), std::string::npos);

    // The game loads it, and its own writes keep it.
    writeScript("wait 0.5\n");
    // This script sets nothing, so the value can only come from the file that the first run left
    // in the same data folder.
    ASSERT_EQ(run("--headless --script run.txt --data-dir data"), 0) << err_;
    EXPECT_NE(readFile(settings).find("\ni\tscriptedVolume\t-7\n"), std::string::npos);
}

TEST_F(SnowpawRunTest, TheSameSeedRepeatsARunAndAnotherSeedChangesWhatIsDrawn) {
    // The welcome page's falling snow comes from the game's random numbers.
    writeScript("wait 4\nshot snow\nwait 1\n");
    // Removing the data folder first gives each run the same empty start, so the seed is the only
    // input that differs. The picture and trace go to names of their own and come back as a pair.
    const auto runWithSeed = [this](const std::string& seed, const std::string& name) {
        fs::remove_all(folder_ / "data");
        EXPECT_EQ(run("--headless --script run.txt --size 400x225 --data-dir data --seed " + seed +
                      " --shots " + name + " --trace " + name + ".jsonl"),
                  0)
            << err_;
        return std::make_pair(readFile(folder_ / name / "snow.png"),
                              readFile(folder_ / (name + ".jsonl")));
    };
    const auto first = runWithSeed("41", "first");
    const auto again = runWithSeed("41", "again");
    const auto other = runWithSeed("42", "other");
    ASSERT_FALSE(first.first.empty());
    ASSERT_FALSE(first.second.empty());
    EXPECT_EQ(first.first, again.first);
    EXPECT_EQ(first.second, again.second);
    // Only the pictures must differ between seeds; nothing is asked of the other seed's trace.
    EXPECT_NE(first.first, other.first);
}

TEST_F(SnowpawRunTest, ARunThatCannotStartOrIsAskedTheImpossibleSaysWhy) {
    // A plain file stands where a folder is needed. The first case names it as the data folder
    // itself and the second as the parent of one.
    std::ofstream(folder_ / "plain") << "a file, not a folder";
    fs::create_directories(folder_ / "scripts");
    std::ofstream(folder_ / "long.txt") << "wait 1\nwait 1e300\n";
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    } cases[] = {
        {"--headless --data-dir plain", 3, "cannot start: the data folder cannot be used"},
        {"--headless --data-dir plain/inside", 3, "cannot start: the data folder cannot be used"},
        {"--headless --size 20000x100 --data-dir data", 3,
         "cannot start: no OpenGL ES 3.0 surface of 20000x100 pixels"},
        {"--headless --script scripts --data-dir data", 2,
         "script scripts: is a folder, not a file"},
        {"--headless --script long.txt --data-dir data", 2,
         "script long.txt:2: seconds '1e300' are too many to count"},
        {"--headless --seconds 1e300 --data-dir data", 2, "bad value '1e300' for --seconds"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.arguments), c.status) << c.arguments << "\n" << err_;
        EXPECT_NE(err_.find(c.message), std::string::npos) << c.arguments << "\n" << err_;
    }
}

TEST_F(SnowpawRunTest, AReadOnlyDataFolderCannotStart) {
    fs::create_directories(folder_ / "data" / "settings");
    // Read and execute rights still let the program enter and list the folder, but it cannot
    // create a file in it.
    fs::permissions(folder_ / "data" / "settings", fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not stop a privileged user such as root, so the failure could not be
    // provoked and the test is skipped.
    if (access((folder_ / "data" / "settings").c_str(), W_OK) == 0)
        GTEST_SKIP() << "this user writes into read-only folders";
    EXPECT_EQ(run("--headless --data-dir data"), 3);
    EXPECT_NE(err_.find("cannot be written"), std::string::npos) << err_;
    // Write permission comes back so that a later removal of the tree can also delete entries
    // inside this folder.
    fs::permissions(folder_ / "data" / "settings", fs::perms::owner_all);
}

TEST_F(SnowpawRunTest, ADamagedSettingsFileIsKeptOnceAndItsGoodEntriesLive) {
    const fs::path settings = folder_ / "data" / "settings";
    fs::create_directories(settings);
    // The header, the first entry and the end line are well formed. Only 1x fails to be a whole
    // number, so one entry is lost and scriptedVolume has to survive.
    const std::string damaged = "snowpaw-settings 1\ni\tscriptedVolume\t5\ni\tbroken\t1x\nend\n";
    std::ofstream(settings / "settings.txt") << damaged;
    writeScript("wait 0.5\n");
    ASSERT_EQ(run("--headless --script run.txt --data-dir data"), 0) << err_;

    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(settings)) {
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        if (entry.path().filename().string().rfind("settings.txt.damaged-", 0) == 0)
            copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u) << "the file is read once";
    EXPECT_EQ(readFile(copies[0]), damaged);
    std::size_t lines = 0;
    // Each hit moves the position one character on, so the next search cannot find the same place
    // again. The loop ends when find returns npos.
    for (std::size_t at = 0; (at = err_.find("is damaged", at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 1u) << err_;
    EXPECT_NE(err_.find("'data/settings/settings.txt' is damaged"), std::string::npos) << err_;
    const std::string now = readFile(settings / "settings.txt");
    EXPECT_NE(now.find("\ni\tscriptedVolume\t5\n"), std::string::npos) << now;
    EXPECT_EQ(now.find("broken"), std::string::npos) << now;
}
