/*
 * Formats log messages, escapes them and hands them to one process-wide sink, or to stderr when no
 * sink is set. The level functions all funnel into logv, which builds the text before taking the
 * mutex that guards the sink. Replacing the sink takes the same mutex, so a sink is not swapped
 * out while it is running.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// A function-local static is built on first use, so logging also works from the initialisers of
// other static objects.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

// Tries a stack buffer first and allocates for longer text. A null format gives an empty message,
// and a formatting failure gives the raw format string.
std::string formatMessage(const char* format, va_list args) {
    if (!format)
        return {};
    char buffer[512];
    va_list measure;
    // vsnprintf consumes its va_list, so the measuring pass works on a copy and leaves args for
    // the second pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(buffer, sizeof(buffer), format, measure);
    va_end(measure);
    if (length < 0)
        return format;
    // The length excludes the terminator: 511 characters still fit in the buffer, while 512 would
    // be cut and take the second pass.
    if (static_cast<size_t>(length) < sizeof(buffer))
        return std::string(buffer, length);

    std::string message(static_cast<size_t>(length), '\0');
    // The extra byte is the string's own terminator slot, which vsnprintf overwrites with another
    // zero.
    std::vsnprintf(message.data(), message.size() + 1, format, args);
    return message;
}

bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

void appendHexEscape(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong
// forms, no surrogates, nothing past U+10FFFF), or 0 when there is none. The
// C1 controls U+0080 ... U+009F count as broken, since terminals act on them.
std::size_t wellFormedLength(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // Lead bytes that could start an overlong form, a surrogate or a value past the Unicode range
    // narrow the bounds of the second byte; later bytes take the plain 0x80 to 0xBF range. After
    // 0xED, for example, 0xA0 is refused because it would begin U+D800.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        if (lead == 0xC2)
            low = 0xA0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first so that a sequence cut off by the end of the text is not read
    // past.
    if (at + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    }
    return length;
}

}  // namespace

std::string escapeLogText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = wellFormedLength(text, i);
        const bool printable =
            length > 1 || (length == 1 && !isControl(static_cast<unsigned char>(text[i])));
        if (printable) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        // A control character, or one byte of a broken sequence.
        const std::size_t count = length == 0 ? 1 : length;
        for (std::size_t k = 0; k < count; ++k)
            appendHexEscape(out, static_cast<unsigned char>(text[i + k]));
        i += count;
    }
    return out;
}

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
    // Reached when an integer outside the enumerators was cast to LogLevel.
    return '?';
}

// The mutex is not recursive, so a sink must not log or call setLogSink itself.
void logv(LogLevel level, const char* tag, const char* format, va_list args) {
    const std::string message = escapeLogText(formatMessage(format, args));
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
