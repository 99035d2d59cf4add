/*
 * Checks how the language code is picked at startup, from the stored setting or else the device
 * locale, and that a chosen code reaches the settings file and survives a relaunch.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include "GameSandbox.h"
#include "ScopedLocale.h"
#include "audio/ConfigLanguageSetting.h"
#include "engine/UserDefault.h"

namespace {

class LanguageSettingTest : public ::testing::Test {
  protected:
    // Reads through a separate UserDefault opened on the settings file, so it sees what was
    // written out and not a value held in memory. The fallback -100 matches no code used here.
    int storedCode() const {
        return engine::UserDefault(sandbox.settingsFile())
            .getIntegerForKey(ConfigLanguageSetting::kLanguageKey, -100);
    }

    testsupport::GameSandbox sandbox;
};

TEST_F(LanguageSettingTest, StartsFromTheStoredCodeOrTheDevicesLanguage) {
    struct Case {
        std::optional<int> stored;
        const char* deviceLocale;
        int code;
        const char* name;
    };
    // A stored -1 counts as no choice, like a missing key, and the device locale decides. Other
    // codes win over the locale even when they name no language: -7 is kept as -7 and called
    // Default.
    const Case cases[] = {
        {std::nullopt, "de_DE.UTF-8", 4, "German"},
        {std::nullopt, "C", 0, "English"},
        {-1, "ja_JP.UTF-8", 9, "Japanese"},
        {11, "de_DE.UTF-8", 11, "Portuguese"},
        {12, "C", 12, "Arabic"},
        {13, "de_DE.UTF-8", 13, "Default"},
        {-7, "de_DE.UTF-8", -7, "Default"},
    };
    for (const Case& c : cases) {
        testsupport::ScopedLocale locale(std::nullopt, std::nullopt, std::string(c.deviceLocale));
        engine::UserDefault& settings = engine::UserDefault::getInstance();
        settings.removeKey(ConfigLanguageSetting::kLanguageKey);
        if (c.stored)
            settings.setIntegerForKey(ConfigLanguageSetting::kLanguageKey, *c.stored);
        // Drops the current instance so that the next instance() call reads the setting prepared
        // above.
        ConfigLanguageSetting::release();
        EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), c.code) << c.name;
        EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), c.name);
    }
}

TEST_F(LanguageSettingTest, AChosenLanguageIsStoredAtOnceAndKeptAcrossRuns) {
    testsupport::ScopedLocale locale(std::nullopt, std::nullopt, std::string("fr_FR"));
    ConfigLanguageSetting* setting = ConfigLanguageSetting::instance();
    EXPECT_EQ(setting->getCurLanguageName(), "French");
    setting->setCurLanguage(6);
    EXPECT_EQ(setting->getCurLanguage(), 6);
    EXPECT_EQ(setting->getCurLanguageName(), "Dutch");
    EXPECT_EQ(storedCode(), 6);

    // The device locale is still French, so Dutch after the relaunch can come from the stored code
    // alone.
    sandbox.relaunch();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Dutch");
}

}  // namespace
