/*
 * Changes settings through UserDefault's setters and compares the captured trace with the exact
 * lines expected. The fixture freezes the clock at the launch time, which makes "t" 0 in the
 * expected lines, and TraceCapture supplies both the trace and the folder for the store file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TraceCapture.h"
#include "engine/Clock.h"
#include "engine/Trace.h"
#include "engine/UserDefault.h"

namespace engine {
namespace {

class SettingsTraceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::useManualTime(1000);
        Trace::setLaunchTime(1000);
    }
    void TearDown() override {
        // Both settings are shared by the whole process, so they are put back for the tests that
        // follow.
        Trace::setLaunchTime(0);
        Clock::useRealTime();
    }

    // The store file sits beside the trace, so both go with the capture.
    std::string storePath() const { return trace_.folder() + "/settings.txt"; }

    testsupport::TraceCapture trace_;
};

TEST_F(SettingsTraceTest, EveryWriteLeavesItsKeyAndValue) {
    struct Case {
        std::function<void(UserDefault&)> write;
        std::string line;
    };
    // Booleans are traced as 1 or 0, floats and doubles as quoted text, and quotes inside a string
    // come out escaped.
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
    UserDefault store(storePath());
    for (const Case& c : cases)
        c.write(store);
    store.flush();

    const std::vector<std::string> lines = trace_.lines();
    // Stops here on a mismatch, since the loop indexes cases by line number. It also shows that
    // the flush adds no line of its own.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].line);
}

}  // namespace
}  // namespace engine
