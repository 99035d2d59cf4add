/*
 * Checks how a language name or a locale string becomes the code kept in the settings. The
 * standard error output is captured around each call, because a known name must be silent and an
 * unknown one must be reported.
 */
#include "LanguageChoice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LanguageChoice, NamesAndLocalesGiveTheSettingsCode) {
    struct Case {
        const char* name;
        int code;
    };
    const Case cases[] = {
        {"English", 0},     {"German", 4},  {"german", 4}, {"GERMAN", 4},      {"de", 4},
        {"de_DE.UTF-8", 4}, {"DE", 4},      {"zh_CN", 1},  {"Portuguese", 11}, {"pt-BR", 11},
        {"ja_JP.eucJP", 9}, {"Arabic", 12}, {"hu", 10},    {"ko", 8},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(desktop::languageCodeFor(c.name), c.code) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    }
}

TEST(LanguageChoice, AnUnknownNameSaysSoAndSpeaksEnglish) {
    // The fallback is 0, the same code that "English" gives, so the message is what tells the two
    // apart. It must quote the name as given, even an empty one, and list the languages.
    for (const char* name : {"Klingon", "Deutsch", "", "sr_RS", "C"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(desktop::languageCodeFor(name), 0) << name;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("no language '" + std::string(name) + "'"), std::string::npos) << said;
        EXPECT_NE(said.find("English, Chinese, French"), std::string::npos) << said;
    }
}

}  // namespace
