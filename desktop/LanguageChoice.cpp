/*
 * Maps a language name or locale to the setting's numeric code, trying the setting's own names
 * first and the engine's locales second.
 */
#include "LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "audio/ConfigLanguageSetting.h"
#include "engine/Language.h"

namespace desktop {

namespace {

constexpr int kEnglish = static_cast<int>(engine::LanguageType::English);
constexpr int kLastLanguage = static_cast<int>(engine::LanguageType::Arabic);

std::string lowerCase(std::string text) {
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string knownNames() {
    std::string names;
    // Relies on the codes from English to Arabic being consecutive, as does the search below.
    for (int code = kEnglish; code <= kLastLanguage; ++code)
        names += (code == kEnglish ? "" : ", ") + ConfigLanguageSetting::languageName(code);
    return names;
}

}  // namespace

int languageCodeFor(const std::string& name) {
    for (int code = kEnglish; code <= kLastLanguage; ++code) {
        if (lowerCase(name) == lowerCase(ConfigLanguageSetting::languageName(code)))
            return code;
    }
    // Reached only when no name matched, so a name wins over a locale spelled the same.
    if (const auto language = engine::languageOfLocale(lowerCase(name)))
        return static_cast<int>(*language);
    std::fprintf(stderr, "snowpaw: no language '%s', speaking English (known: %s)\n", name.c_str(),
                 knownNames().c_str());
    return kEnglish;
}

}  // namespace desktop
