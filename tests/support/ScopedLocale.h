#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

// The locale variables a process reads its language from, set for one test and
// put back as they were when it goes out of scope. A missing value unsets one.
class ScopedLocale {
  public:
    ScopedLocale(std::optional<std::string> lcAll, std::optional<std::string> lcMessages,
                 std::optional<std::string> lang)
        : saved_{read("LC_ALL"), read("LC_MESSAGES"), read("LANG")} {
        write("LC_ALL", lcAll);
        write("LC_MESSAGES", lcMessages);
        write("LANG", lang);
    }
    ~ScopedLocale() {
        write("LC_ALL", saved_[0]);
        write("LC_MESSAGES", saved_[1]);
        write("LANG", saved_[2]);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

  private:
    static std::optional<std::string> read(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void write(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> saved_[3];
};

}  // namespace testsupport
