/*
 * Formats events as JSON lines and appends them to one file shared by the whole process. The open
 * file pointer and its mutex are function-local statics; open(), close(), isOpen() and emit() take
 * the mutex before they touch the pointer. emit() builds its line through formatLine() and
 * quoteJson(), which use no shared state and so work without an open file.
 */
#include "engine/Trace.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

std::mutex& fileMutex() {
    static std::mutex mutex;
    return mutex;
}

// Returns a reference so that callers can also store a new pointer. Hold fileMutex() while using
// it; null means the trace is closed.
std::FILE*& traceFile() {
    static std::FILE* file = nullptr;
    return file;
}

std::atomic<std::int64_t> launchMs{0};

// The range tests pick the shortest UTF-8 form: U+00E9 is below 0x800 and becomes the two bytes C3
// A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void appendEscaped(std::string& out, char32_t c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (c < 0x20) {
        char escape[8];
        std::snprintf(escape, sizeof(escape), "\\u%04x", static_cast<unsigned int>(c));
        out += escape;
        return;
    }
    appendUtf8(out, c);
}

}  // namespace

const std::string& TraceValue::text() const {
    // A reference is returned, so a number needs an empty string that outlives the call.
    static const std::string empty;
    return isNumber() ? empty : std::get<std::string>(value_);
}

bool Trace::open(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        // Logged before the mutex is taken: the log sink emits trace events, and emit() would
        // block on the same non-recursive mutex. A failed open leaves the current trace file in
        // use.
        logError(kLogTag, "%s: %s: %s", "Trace::open", path.c_str(), std::strerror(errno));
        return false;
    }
    std::lock_guard<std::mutex> lock(fileMutex());
    if (traceFile())
        std::fclose(traceFile());
    traceFile() = file;
    return true;
}

void Trace::close() {
    std::lock_guard<std::mutex> lock(fileMutex());
    if (traceFile())
        std::fclose(traceFile());
    traceFile() = nullptr;
}

bool Trace::isOpen() {
    std::lock_guard<std::mutex> lock(fileMutex());
    return traceFile() != nullptr;
}

void Trace::setLaunchTime(std::int64_t ms) {
    launchMs.store(ms);
}

void Trace::emit(const std::string& event, std::initializer_list<TraceField> fields) {
    // Never logs: the log sink itself emits error events.
    std::lock_guard<std::mutex> lock(fileMutex());
    std::FILE* file = traceFile();
    if (!file)
        return;
    // With the launch time at 5000, a clock reading of 5250 gives t = 250.
    const std::string line = formatLine(Clock::millisecond() - launchMs.load(), event, fields);
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

// Fields keep the order given, numbers bare and texts quoted: event "start" at 12 with {"level",
// 3} gives {"t":12,"ev":"start","level":3}.
std::string Trace::formatLine(std::int64_t t, const std::string& event,
                              std::initializer_list<TraceField> fields) {
    std::string line = "{\"t\":" + std::to_string(t) + ",\"ev\":" + quoteJson(event);
    for (const TraceField& field : fields) {
        line += ',';
        line += quoteJson(field.first);
        line += ':';
        line += field.second.isNumber() ? std::to_string(field.second.number())
                                        : quoteJson(field.second.text());
    }
    line += '}';
    return line;
}

std::string Trace::quoteJson(const std::string& text) {
    std::string out = "\"";
    for (char32_t c : decodeUtf8(text))
        appendEscaped(out, c);
    out += '"';
    return out;
}

}  // namespace engine
