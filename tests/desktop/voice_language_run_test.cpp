/*
 * Checks which language the first voice is spoken in when the command line, the stored setting and
 * the locale disagree. Each run leaves a trace, from which christmasVoicePlayed() takes the first
 * effect file, and the folder in that path shows the language chosen.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "ProgramRunTest.h"
#include "ScopedLocale.h"

namespace {

// The welcome screen's first voice: the girl wishes a merry Christmas two seconds in.
constexpr const char* kRun = "--headless --seconds 5.1 --data-dir data --trace trace.jsonl";

class VoiceLanguageRunTest : public ProgramRunTest {
  protected:
    VoiceLanguageRunTest() : ProgramRunTest("SNOWPAW_BINARY") {}

    std::string christmasVoicePlayed() {
        const std::string trace = readFile(folder_ / "trace.jsonl");
        const std::string mark = "\"ev\":\"effect\",\"file\":\"";
        const std::size_t at = trace.find(mark);
        // The placeholder is not a sound path, so a run without an effect fails the comparison
        // with a readable value.
        if (at == std::string::npos)
            return "(none)";
        const std::size_t start = at + mark.size();
        return trace.substr(start, trace.find('"', start) - start);
    }
};

TEST_F(VoiceLanguageRunTest, TheOptionBeatsTheStoredChoiceWhichBeatsTheLocale) {
    struct Case {
        const char* lang;
        const char* extra;
        const char* voice;
        const char* said;  // on standard error
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "", "sound/de/V_girl_mary_christmas.mp3", ""},
        {"C", "--language Japanese", "sound/ja/V_girl_mary_christmas.mp3", ""},
        {"ru_RU.UTF-8", "--language Klingon", "sound/V_girl_mary_christmas.mp3",
         "no language 'Klingon'"},
    };
    for (const Case& c : cases) {
        // The child process inherits this locale. It is scoped to the loop body, so each case puts
        // the old one back before the next begins.
        testsupport::ScopedLocale locale(std::nullopt, std::nullopt, std::string(c.lang));
        ASSERT_EQ(run(std::string(kRun) + " " + c.extra), 0) << err_;
        EXPECT_EQ(christmasVoicePlayed(), c.voice) << c.lang << " " << c.extra;
        EXPECT_NE(err_.find(c.said), std::string::npos) << err_;
    }

    // A stored choice (Dutch) is kept over the locale, and a run's option leaves it stored.
    testsupport::ScopedLocale german(std::nullopt, std::nullopt, std::string("de_DE.UTF-8"));
    std::ofstream(folder_ / "store.txt") << "setting LanguageType 6\nwait 0.1\n";
    ASSERT_EQ(run("--headless --draw-every 4 --script store.txt --data-dir data"), 0) << err_;
    ASSERT_EQ(run(std::string(kRun) + " --language it"), 0) << err_;
    EXPECT_EQ(christmasVoicePlayed(), "sound/it/V_girl_mary_christmas.mp3");
    // With no option, the stored Dutch must win over the German locale. Running after the Italian
    // one also shows that the option was not saved.
    ASSERT_EQ(run(kRun), 0) << err_;
    EXPECT_EQ(christmasVoicePlayed(), "sound/nl/V_girl_mary_christmas.mp3");
}

}  // namespace
