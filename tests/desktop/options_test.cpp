/*
 * Checks how the command line becomes Options, or an error text when it cannot be read. Parsing
 * gives a result that holds both, and ok() tells whether the options may be used. frameLimit then
 * works on parsed options and turns them into a number of frames, or into no limit.
 */
#include "Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using desktop::parseOptions;

TEST(OptionsParsing, DefaultsAreAWindowOfTheDesignSize) {
    const desktop::OptionsResult result = parseOptions({});
    ASSERT_TRUE(result.ok());
    const desktop::Options& o = result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.width, 1363);
    EXPECT_EQ(o.height, 768);
    EXPECT_EQ(o.shotsDir, ".");
    // Seconds and seed are optional values, so "not given" stays distinct from 0.
    EXPECT_FALSE(o.seconds);
    EXPECT_TRUE(o.scriptFile.empty());
    EXPECT_TRUE(o.traceFile.empty());
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.assetsDir.empty());
    EXPECT_FALSE(o.simulateAds);
    EXPECT_FALSE(o.seed);
    EXPECT_TRUE(o.language.empty());
    // Nothing leaves a headless run unless asked; a plain run is no kiosk and plays sound.
    EXPECT_FALSE(o.gatePasses);
    EXPECT_FALSE(o.kiosk);
    EXPECT_FALSE(o.mute);
    // Tells a size that was asked for from the default, which the numbers alone could not do when
    // someone asks for 1363x768.
    EXPECT_FALSE(o.sizeChosen);
}

TEST(OptionsParsing, ReadsEveryOption) {
    // The value after an option is taken as it stands, so "-42" is the seed and not an unknown
    // option.
    const desktop::OptionsResult result = parseOptions(
        {"--headless", "--script",       "run.txt",  "--shots",    "out",     "--size",
         "800x600",    "--seconds",      "2.5",      "--trace",    "t.jsonl", "--data-dir",
         "/tmp/d",     "--simulate-ads", "--assets", "/a",         "--seed",  "-42",
         "--gate",     "pass",           "--kiosk",  "--mute",     "--language", "German"});
    ASSERT_TRUE(result.ok()) << result.error;
    const desktop::Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "run.txt");
    EXPECT_EQ(o.shotsDir, "out");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    // Stops the test here if no value was read, because the next line dereferences it.
    ASSERT_TRUE(o.seconds);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.traceFile, "t.jsonl");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.simulateAds);
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.seed, -42);
    EXPECT_EQ(o.language, "German");
    EXPECT_TRUE(o.sizeChosen);
    EXPECT_TRUE(o.gatePasses);
    EXPECT_TRUE(o.kiosk);
    EXPECT_TRUE(o.mute);
}

// The error text is compared whole. A missing value and an empty one give different messages:
// "--language needs a value" when nothing follows, "bad value '' for --language" when an empty
// string does. A value must be used up to its end, so "800x600x2" and the seed "1.5" are refused
// although each begins with something valid. "inf" and "nan" are refused as seconds, and a seed of
// twenty nines is too large for a 64-bit number.
TEST(OptionsParsing, RejectsWhatItDoesNotUnderstand) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--script"}, "--script needs a value"},
        {{"--language"}, "--language needs a value"},
        {{"--language", ""}, "bad value '' for --language"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "bad value '-1' for --seconds"},
        {{"--seconds", "ten"}, "bad value 'ten' for --seconds"},
        {{"--seconds", "inf"}, "bad value 'inf' for --seconds"},
        {{"--seconds", "nan"}, "bad value 'nan' for --seconds"},
        {{"--seconds", "1e300"}, "bad value '1e300' for --seconds"},
        {{"--seconds", "8e13"}, "bad value '8e13' for --seconds"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "soon"}, "bad value 'soon' for --seed"},
        {{"--seed", "1.5"}, "bad value '1.5' for --seed"},
        {{"--seed", "99999999999999999999"}, "bad value '99999999999999999999' for --seed"},
        {{"--size", "800"}, "bad value '800' for --size"},
        {{"--size", "0x600"}, "bad value '0x600' for --size"},
        {{"--size", "800x-6"}, "bad value '800x-6' for --size"},
        {{"--size", "800x600x2"}, "bad value '800x600x2' for --size"},
        {{"--size", "x600"}, "bad value 'x600' for --size"},
        {{"--shots", ""}, "bad value '' for --shots"},
        {{"--gate", "maybe"}, "bad value 'maybe' for --gate"},
        {{"--gate"}, "--gate needs a value"},
        {{"--monkey", "60"}, "--monkey needs --headless"},
        {{"--headless", "--monkey", "60", "--script", "s.txt"},
         "--monkey and --script cannot be combined"},
        {{"--headless", "--monkey", "-5"}, "bad value '-5' for --monkey"},
        {{"--draw-every", "0"}, "bad value '0' for --draw-every"},
    };
    for (const Case& c : cases) {
        const desktop::OptionsResult result = parseOptions(c.args);
        // A case that should parse would show here too, as its error would not match. The first
        // argument labels the failure, so each case needs at least one.
        EXPECT_EQ(result.error, c.error) << c.args[0];
    }
}

// A second counts as 60 frames: 3 gives 180 and 0.5 gives 30. A headless run with neither a script
// nor a length gets 600 frames, which is ten seconds, while a window or a script has no limit of
// its own. A monkey run takes its own length, 90 * 60 = 5400, unless --seconds is given too: with
// 2 it stops at 120. The value 7e13 is still accepted and gives 4.2e15 frames, which needs a
// 64-bit long; the test above refuses 8e13.
TEST(OptionsParsing, FrameLimitFollowsSecondsOrTheHeadlessDefault) {
    struct Case {
        std::vector<std::string> args;
        // An empty optional means that the run has no frame limit, which is not the same as a
        // limit of 0.
        std::optional<long> frames;
    } cases[] = {
        {{}, std::nullopt},
        {{"--seconds", "3"}, 180},
        {{"--seconds", "0.5", "--headless"}, 30},
        {{"--headless"}, 600},
        {{"--headless", "--script", "s.txt"}, std::nullopt},
        {{"--headless", "--script", "s.txt", "--seconds", "1"}, 60},
        {{"--seconds", "7e13"}, 4200000000000000},
        {{"--script", "s.txt"}, std::nullopt},
        {{"--headless", "--monkey", "90"}, 5400},
        {{"--headless", "--monkey", "90", "--seconds", "2"}, 120},
    };
    for (const Case& c : cases) {
        const desktop::OptionsResult result = parseOptions(c.args);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_EQ(desktop::frameLimit(result.options), c.frames);
    }
}

TEST(OptionsParsing, UsageNamesEveryOptionAndScriptCommand) {
    const std::string usage = desktop::usageText();
    // Each text is searched for as a part of the usage, so its layout may change freely. The last
    // three are two script commands with their arguments and the line for exit code 3, whose
    // wording has to stay as it is here.
    for (const char* option :
         {"--headless", "--script", "--shots", "--size", "--seconds", "--trace", "--data-dir",
          "--assets", "--seed", "--simulate-ads", "--monkey", "--draw-every",
          "path X1 Y1 X2 Y2 ... XN YN SECONDS", "setting KEY VALUE", "3 the run cannot start"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
