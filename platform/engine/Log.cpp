#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::string formatMessage(const char* format, va_list args) {
    if (!format)
        return {};
    char buffer[512];
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, measure);
    va_end(measure);
    if (length < 0)
        return format;
    if (static_cast<size_t>(length) < sizeof(buffer))
        return std::string(buffer, length);

    std::string message(static_cast<size_t>(length), '\0');
    std::vsnprintf(message.data(), message.size() + 1, format, args);
    return message;
}

}  // namespace

void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    currentSink() = std::move(sink);
}

char logLevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return 'D';
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warning:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    return '?';
}

void logv(LogLevel level, const char* tag, const char* format, va_list args) {
    const std::string message = formatMessage(format, args);
    const std::string tagText = tag ? tag : "";

    // Held while the sink runs so lines from different threads never interleave.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, tagText, message);
    } else {
        std::fprintf(stderr, "%c/%s: %s\n", logLevelLetter(level), tagText.c_str(),
                     message.c_str());
    }
}

void log(LogLevel level, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(level, tag, format, args);
    va_end(args);
}

void logDebug(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(LogLevel::Debug, tag, format, args);
    va_end(args);
}

void logError(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(LogLevel::Error, tag, format, args);
    va_end(args);
}

}  // namespace engine
