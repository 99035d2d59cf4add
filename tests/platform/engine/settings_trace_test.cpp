#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"

namespace engine {
namespace {

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SettingsTraceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto base =
            std::filesystem::temp_directory_path() / ("settings_trace_" + std::to_string(getpid()));
        tracePath_ = base.string() + ".jsonl";
        storePath_ = base.string() + ".txt";
        Clock::useManualTime(1000);
        Trace::setLaunchTime(1000);
    }
    void TearDown() override {
        Trace::close();
        Trace::setLaunchTime(0);
        Clock::useRealTime();
        std::remove(tracePath_.c_str());
        std::remove(storePath_.c_str());
    }

    std::string tracePath_;
    std::string storePath_;
};

TEST_F(SettingsTraceTest, EveryWriteLeavesItsKeyAndValue) {
    struct Case {
        std::function<void(UserDefault&)> write;
        std::string line;
    };
    const Case cases[] = {
        {[](UserDefault& s) { s.setIntegerForKey("petId", 4); },
         R"({"t":0,"ev":"setting","key":"petId","value":4})"},
        {[](UserDefault& s) { s.setIntegerForKey("LanguageType", -1); },
         R"({"t":0,"ev":"setting","key":"LanguageType","value":-1})"},
        {[](UserDefault& s) { s.setBoolForKey("_firstRun", true); },
         R"({"t":0,"ev":"setting","key":"_firstRun","value":1})"},
        {[](UserDefault& s) { s.setBoolForKey("_firstRun", false); },
         R"({"t":0,"ev":"setting","key":"_firstRun","value":0})"},
        {[](UserDefault& s) { s.setFloatForKey("volume", 0.5f); },
         R"({"t":0,"ev":"setting","key":"volume","value":"0.5"})"},
        {[](UserDefault& s) { s.setDoubleForKey("scroll", -2.25); },
         R"({"t":0,"ev":"setting","key":"scroll","value":"-2.25"})"},
        {[](UserDefault& s) { s.setStringForKey("outfit", "hat \"red\""); },
         R"({"t":0,"ev":"setting","key":"outfit","value":"hat \"red\""})"},
    };
    ASSERT_TRUE(Trace::open(tracePath_));
    UserDefault store(storePath_);
    for (const Case& c : cases)
        c.write(store);
    store.flush();
    Trace::close();

    const std::vector<std::string> lines = readLines(tracePath_);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].line);
}

}  // namespace
}  // namespace engine
