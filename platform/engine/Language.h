#pragma once

#include <optional>
#include <string>

namespace engine {

// The languages the device can report, numbered as the game stores them.
enum class LanguageType {
    English = 0,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

// The user's language from the locale environment (LC_ALL, then LC_MESSAGES,
// then LANG, the first one set); English when none is set or it names another.
LanguageType getCurrentLanguage();

// The language of a locale name such as "de_DE.UTF-8", "pt-BR" or "ja"; none for a
// language not listed above.
std::optional<LanguageType> languageOfLocale(const std::string& locale);

}  // namespace engine
