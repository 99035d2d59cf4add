#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The tag the game's own lines carry.
constexpr const char* kLogTag = "ZyUtils";

using LogSink =
    std::function<void(LogLevel level, const std::string& tag, const std::string& message)>;

// Routes every line to `sink`; an empty function restores the stderr sink.
void setLogSink(LogSink sink);

// The text with control characters and bytes that are not well-formed UTF-8
// written as \xNN, so that bytes quoted from a damaged file cannot break or
// forge a log line. Every message is passed through it.
std::string escapeLogText(const std::string& text);

// One letter per level, as used in "D/tag: message" lines.
char logLevelLetter(LogLevel level);

void log(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void logv(LogLevel level, const char* tag, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logError(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine
