#pragma once

#include <string>

// The language the game is shown in, kept in the settings store; created on
// first use and kept for the whole run.
class ConfigLanguageSetting {
  public:
    static constexpr const char* kLanguageKey = "LanguageType";
    // The stored code that stands for the device's own language.
    static constexpr int kDeviceLanguage = -1;

    static ConfigLanguageSetting* instance();
    static void release();

    // Stores and flushes the code, then takes it on.
    void setCurLanguage(int code);
    // Takes the code for this run only, leaving the stored choice as it is.
    void setLanguageForRun(int code) { take(code); }
    int getCurLanguage() const { return curLanguage_; }
    const std::string& getCurLanguageName() const { return curLanguageName_; }

    // "English" for 0 ... "Arabic" for 12, "Default" for any other code.
    static std::string languageName(int code);

  private:
    ConfigLanguageSetting();
    void take(int code);

    static ConfigLanguageSetting* s_instance;

    int curLanguage_ = 0;
    std::string curLanguageName_;
};
