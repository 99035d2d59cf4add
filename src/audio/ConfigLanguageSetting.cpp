/*
 * Holds the current language code and its name in one object made on first use. The constructor
 * takes the stored code or asks for the device's language, and every change goes through take, so
 * code and name stay in step.
 */
#include "audio/ConfigLanguageSetting.h"

#include "engine/Language.h"
#include "engine/UserDefault.h"
#include "toolkit/ZyUtils.h"

namespace {

// The position is the code, 4 being German, so reordering would change the meaning of stored
// choices.
constexpr const char* kLanguageNames[] = {
    "English", "Chinese", "French",   "Italian",   "German",     "Spanish", "Dutch",
    "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic",
};

constexpr int kLanguageCount = static_cast<int>(sizeof(kLanguageNames) / sizeof(kLanguageNames[0]));

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::s_instance = nullptr;

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_instance)
        s_instance = new ConfigLanguageSetting();
    return s_instance;
}

void ConfigLanguageSetting::release() {
    delete s_instance;
    // Once cleared, the next instance() reads the stored choice afresh and forgets one made by
    // setLanguageForRun.
    s_instance = nullptr;
}

ConfigLanguageSetting::ConfigLanguageSetting() {
    const int stored =
        engine::UserDefault::getInstance().getIntegerForKey(kLanguageKey, kDeviceLanguage);
    // A missing key reads as kDeviceLanguage too, so a first run follows the device.
    take(stored == kDeviceLanguage ? static_cast<int>(engine::getCurrentLanguage()) : stored);
}

void ConfigLanguageSetting::setCurLanguage(int code) {
    ZyUtils::saveIntegerForKey(kLanguageKey, code);
    take(code);
}

void ConfigLanguageSetting::take(int code) {
    curLanguage_ = code;
    curLanguageName_ = languageName(code);
}

std::string ConfigLanguageSetting::languageName(int code) {
    return code >= 0 && code < kLanguageCount ? kLanguageNames[code] : "Default";
}
