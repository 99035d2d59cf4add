#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// A field value in a trace line: a whole number or text.
class TraceValue {
  public:
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    TraceValue(T number) : value_(static_cast<std::int64_t>(number)) {}
    TraceValue(const char* text) : value_(std::string(text ? text : "")) {}
    TraceValue(std::string text) : value_(std::move(text)) {}

    bool isNumber() const { return std::holds_alternative<std::int64_t>(value_); }
    std::int64_t number() const { return isNumber() ? std::get<std::int64_t>(value_) : 0; }
    const std::string& text() const;

  private:
    std::variant<std::int64_t, std::string> value_;
};

using TraceField = std::pair<std::string, TraceValue>;

// The process-wide event trace that scripted runs and tests read back: one JSON
// object per line, {"t":MS,"ev":"name",...fields}, t in milliseconds of the
// engine clock since the launch time. Every line is flushed as it is written.
// Safe to use from any thread; emitting while closed does nothing.
class Trace {
  public:
    Trace() = delete;

    // Starts a new file (truncating an old one); false with a log line on failure.
    static bool open(const std::string& path);
    static void close();
    static bool isOpen();

    // The clock reading that counts as t = 0.
    static void setLaunchTime(std::int64_t ms);

    static void emit(const std::string& event, std::initializer_list<TraceField> fields = {});

    // The line emit writes, without its newline.
    static std::string formatLine(std::int64_t t, const std::string& event,
                                  std::initializer_list<TraceField> fields);
    // `text` as a quoted JSON string; malformed UTF-8 becomes U+FFFD.
    static std::string quoteJson(const std::string& text);
};

}  // namespace engine
