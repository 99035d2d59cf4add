/*
 * Checks which language the locale environment variables select, running a table of environments
 * through getCurrentLanguage.
 */
#include "engine/Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedLocale.h"

namespace engine {
namespace {

TEST(DeviceLanguage, ComesFromTheFirstLocaleVariableSet) {
    using Text = std::optional<std::string>;
    struct Case {
        // std::nullopt stands for a variable that is not set, as distinct from one set to an empty
        // string.
        Text lcAll, lcMessages, lang;
        LanguageType expected;
    };
    // The order is LC_ALL, LC_MESSAGES, LANG: the second row sets all three and German wins. The
    // leading language code decides, so a charset after a dot or a modifier after @ does not
    // matter, as in nl@euro.
    const Case cases[] = {
        {std::nullopt, std::nullopt, Text("fr_FR.UTF-8"), LanguageType::French},
        {Text("de_DE.UTF-8"), Text("ja_JP"), Text("fr_FR"), LanguageType::German},
        {std::nullopt, Text("ja_JP.eucJP"), Text("fr_FR"), LanguageType::Japanese},
        // An empty variable counts as unset.
        {Text(""), std::nullopt, Text("ru_RU"), LanguageType::Russian},
        {std::nullopt, std::nullopt, Text("pt_BR.UTF-8"), LanguageType::Portuguese},
        {std::nullopt, std::nullopt, Text("zh-CN"), LanguageType::Chinese},
        {std::nullopt, std::nullopt, Text("nl@euro"), LanguageType::Dutch},
        {std::nullopt, std::nullopt, Text("ar"), LanguageType::Arabic},
        {std::nullopt, std::nullopt, Text("hu_HU"), LanguageType::Hungarian},
        {std::nullopt, std::nullopt, Text("ko_KR"), LanguageType::Korean},
        // Neither a named language nor any locale: English.
        {std::nullopt, std::nullopt, Text("sr_RS"), LanguageType::English},
        {std::nullopt, std::nullopt, Text("C"), LanguageType::English},
        {std::nullopt, std::nullopt, std::nullopt, LanguageType::English},
    };
    for (const Case& c : cases) {
        // Built inside the loop, so one case's locale object is destroyed before the next one is
        // made.
        testsupport::ScopedLocale locale(c.lcAll, c.lcMessages, c.lang);
        EXPECT_EQ(getCurrentLanguage(), c.expected)
            << c.lcAll.value_or("-") << " " << c.lcMessages.value_or("-") << " "
            << c.lang.value_or("-");
    }
}

}  // namespace
}  // namespace engine
