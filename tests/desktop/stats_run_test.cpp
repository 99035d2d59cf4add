#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRunTest.h"

namespace {

class StatsRunTest : public ProgramRunTest {
  protected:
    StatsRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    // Every line of the statistics file, each required to be one whole JSON object.
    std::vector<nlohmann::json> readLines(const std::string& name) {
        std::vector<nlohmann::json> lines;
        std::istringstream text(readFile(folder_ / name));
        for (std::string line; std::getline(text, line);) {
            EXPECT_TRUE(nlohmann::json::accept(line)) << line;
            nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
            EXPECT_TRUE(parsed.is_object()) << line;
            lines.push_back(parsed);
        }
        return lines;
    }
};

// The splash has no page number; the welcome page (1002) follows it after three
// seconds, and its start button leads to the pet selection (1004).
TEST_F(StatsRunTest, AHeadlessRunWritesOneLinePerGameSecondWithThePageAndPlausibleFigures) {
    // A small frame keeps the software rasteriser quick; the figures do not depend on it.
    std::ofstream(folder_ / "run.txt") << "wait 3.5\nshot welcome\nwait 0.5\nquit\n";
    ASSERT_EQ(run("--headless --size 341x192 --script run.txt --shots shots --stats stats.jsonl "
                  "--data-dir data"),
              0)
        << err_;
    const std::vector<nlohmann::json> lines = readLines("stats.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json& line = lines[i];
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["t"], 1000 * static_cast<int>(i + 1));
        EXPECT_EQ(line["frames"], 60);
        for (const char* phase : {"updateMs", "visitMs", "submitMs"}) {
            const double mean = line[phase]["mean"];
            const double worst = line[phase]["max"];
            EXPECT_GE(mean, 0) << phase;
            EXPECT_LE(mean, worst + 1e-3) << phase;
            EXPECT_LT(worst, 10000) << phase;
        }
        // Something is drawn every frame, and every draw call draws at least a quad.
        EXPECT_GE(line["drawCalls"]["mean"].get<double>(), 1);
        EXPECT_GE(line["quads"]["max"].get<double>(), line["drawCalls"]["max"].get<double>());
        // The splash's own picture at least; every texture holds pixels.
        EXPECT_GE(line["textures"].get<double>(), 1);
        EXPECT_GE(line["textureBytes"].get<double>(), 4 * line["textures"].get<double>());
        const double rss = line["rssBytes"];
        EXPECT_GT(rss, 10e6);
        EXPECT_LT(rss, 4e9);
    }
    EXPECT_TRUE(lines[0]["page"].is_null());
    EXPECT_EQ(lines[3]["page"], 1002);
    // The welcome page draws far more than the splash's single picture.
    EXPECT_GT(lines[3]["quads"]["max"].get<double>(), lines[0]["quads"]["max"].get<double>());
}

TEST_F(StatsRunTest, AStatisticsFileThatCannotBeWrittenIsABadCommandLine) {
    EXPECT_EQ(run("--headless --seconds 1 --stats missing/folder/stats.jsonl --data-dir data"), 2);
    EXPECT_NE(err_.find("missing/folder/stats.jsonl"), std::string::npos) << err_;
}

}  // namespace
