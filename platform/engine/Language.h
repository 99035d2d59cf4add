#pragma once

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

}  // namespace engine
