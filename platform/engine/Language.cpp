/*
 * Works out the interface language from the process environment. The locale name found there is
 * cut down to its bare language code, which is looked up in a fixed table; the English fallback
 * belongs to getCurrentLanguage, so languageOfLocale can still report that nothing matched.
 */
#include "engine/Language.h"

#include <cstdlib>

namespace engine {
namespace {

struct LanguageCode {
    const char* code;
    LanguageType language;
};

constexpr LanguageCode kCodes[] = {
    {"en", LanguageType::English},   {"zh", LanguageType::Chinese},
    {"fr", LanguageType::French},    {"it", LanguageType::Italian},
    {"de", LanguageType::German},    {"es", LanguageType::Spanish},
    {"nl", LanguageType::Dutch},     {"ru", LanguageType::Russian},
    {"ko", LanguageType::Korean},    {"ja", LanguageType::Japanese},
    {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese},
    {"ar", LanguageType::Arabic},
};

// The locale the C library would use for messages.
std::string localeName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, so the search moves on to the next
        // one.
        if (value && *value)
            return value;
    }
    return "";
}

}  // namespace

LanguageType getCurrentLanguage() {
    return languageOfLocale(localeName()).value_or(LanguageType::English);
}

std::optional<LanguageType> languageOfLocale(const std::string& locale) {
    // "pt_BR.UTF-8", "de-AT", "fr@euro": the language is the part before the region.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    // The match is exact and case-sensitive: "C.UTF-8" is cut to "C", matches no entry and yields
    // nullopt.
    for (const LanguageCode& entry : kCodes) {
        if (code == entry.code)
            return entry.language;
    }
    return std::nullopt;
}

}  // namespace engine
