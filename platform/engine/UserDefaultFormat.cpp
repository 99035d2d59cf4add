/*
 * Turns a settings store into text and back. The text is a header line, one line per entry with a
 * type letter, key and value parted by tabs, and an end line. Escaping keeps raw tabs and line
 * breaks out of keys and values, which lets the decoder split lines and fields before it unescapes
 * them. Decoding stops at the first fault and still hands over the entries read up to there.
 */
#include "engine/UserDefaultFormat.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr const char* kHeader = "snowpaw-settings 1";
// Cannot be mistaken for an entry, whose second character must be a tab.
constexpr const char* kTrailer = "end";
constexpr char kSeparator = '\t';

// The backslash is escaped too; otherwise a text holding a backslash and an n would come back as a
// line break.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash. A backslash at the very end, like an
        // unknown escape below, marks the field as damaged.
        if (++i == text.size())
            return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '0':
                out += '\0';
                break;
            default:
                return false;
        }
    }
    return true;
}

std::string formatNumber(const char* format, double value) {
    // The longest number, a negative double with 17 digits, a point and a three-digit exponent,
    // takes 24 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

char typeLetter(const UserDefaultValue& value) {
    // Indexed by the variant's alternative, so the letters must keep the order bool, int, float,
    // double, string. parseValue() and userDefaultValueText() depend on the same pairing.
    static constexpr char kLetters[] = {'b', 'i', 'f', 'd', 's'};
    return kLetters[value.index()];
}

// Numbers must fill the whole field: no blanks, no trailing characters.
bool wholeField(const std::string& text, const char* end) {
    // The strto functions skip leading blanks and stop at the first character they cannot use, so
    // both ends are checked. For "12x" the end pointer stops at the x and the field is refused; an
    // unescaped zero byte stops it early in the same way.
    return !text.empty() && !std::isspace(static_cast<unsigned char>(text[0])) &&
           end == text.c_str() + text.size();
}

bool parseValue(char type, const std::string& text, UserDefaultValue& value) {
    char* end = nullptr;
    switch (type) {
        case 'b':
            if (text != "true" && text != "false")
                return false;
            value = text == "true";
            return true;
        case 'i': {
            // strtol sets errno on overflow but does not clear it, so an old ERANGE would reject a
            // good number. The int limits are needed where long is wider: 3000000000 fits a 64-bit
            // long but not an int.
            errno = 0;
            const long number = std::strtol(text.c_str(), &end, 10);
            if (!wholeField(text, end) || errno == ERANGE ||
                number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max()) {
                return false;
            }
            value = static_cast<int>(number);
            return true;
        }
        case 'f':
            // Assigned before the field is checked, so value means nothing when the result is
            // false; the decoder then drops it.
            value = std::strtof(text.c_str(), &end);
            return wholeField(text, end);
        case 'd':
            value = std::strtod(text.c_str(), &end);
            return wholeField(text, end);
        case 's':
            value = text;
            return true;
        default:
            return false;
    }
}

// Returns just the lines closed by a newline. For "a\nb" that is "a", and terminated is false
// because "b" is left over; empty text gives no lines with terminated true.
std::vector<std::string> splitLines(const std::string& text, bool& terminated) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t newline; (newline = text.find('\n', start)) != std::string::npos;
         start = newline + 1) {
        lines.push_back(text.substr(start, newline - start));
    }
    terminated = start == text.size();
    return lines;
}

bool parseEntry(const std::string& line, std::string& key, UserDefaultValue& value) {
    const size_t first = line.find(kSeparator);
    const size_t second = first == std::string::npos ? first : line.find(kSeparator, first + 1);
    // Exactly two tabs, the first right after a single type letter. In "i", tab, "level", tab, "3"
    // they stand at 1 and 7, so the key is the five characters from 2 and the value starts at 8.
    if (first != 1 || second == std::string::npos ||
        line.find(kSeparator, second + 1) != std::string::npos) {
        return false;
    }
    std::string valueText;
    return unescape(line.substr(first + 1, second - first - 1), key) &&
           unescape(line.substr(second + 1), valueText) && parseValue(line[0], valueText, value);
}

}  // namespace

// Gives the plain, unescaped form that the trace and the write listener also receive. The float
// 0.1f becomes 0.100000001, which reads back as the same float.
std::string userDefaultValueText(const UserDefaultValue& value) {
    switch (value.index()) {
        case 0:
            return std::get<bool>(value) ? "true" : "false";
        case 1:
            return std::to_string(std::get<int>(value));
        case 2:
            // Nine significant digits bring every float back bit for bit; seventeen do for doubles.
            return formatNumber("%.9g", std::get<float>(value));
        case 3:
            return formatNumber("%.17g", std::get<double>(value));
        default:
            return std::get<std::string>(value);
    }
}

// An empty store still gives the header and end lines, so it decodes as a complete file.
std::string encodeUserDefaults(const UserDefaultStore& store) {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [key, value] : store) {
        text += typeLetter(value);
        text += kSeparator;
        text += escape(key);
        text += kSeparator;
        text += escape(userDefaultValueText(value));
        text += '\n';
    }
    text += std::string(kTrailer) + "\n";
    return text;
}

bool decodeUserDefaults(const std::string& text, UserDefaultStore& store, std::string& error) {
    bool terminated = false;
    const std::vector<std::string> lines = splitLines(text, terminated);
    UserDefaultStore parsed;
    // Captures parsed by reference, so each failure below passes on what was read so far. The
    // caller's store is replaced on failure as well as on success.
    const auto fail = [&](std::string problem) {
        error = std::move(problem);
        store = std::move(parsed);
        return false;
    };
    if (lines.empty() || lines.front() != kHeader)
        return fail(lines.empty() && !terminated ? "the last line is cut short" : "unknown header");
    size_t i = 1;
    for (; i < lines.size() && lines[i] != kTrailer; ++i) {
        std::string key;
        UserDefaultValue value;
        // Index 0 is the header, so i + 1 is the line number as an editor counts it.
        if (!parseEntry(lines[i], key, value))
            return fail("bad entry on line " + std::to_string(i + 1));
        // A repeated key counts as damage, and the first value is the one kept.
        if (parsed.count(key) != 0)
            return fail("repeated key on line " + std::to_string(i + 1));
        parsed.emplace(std::move(key), std::move(value));
    }
    // Running out of lines means the end line was not found; terminated tells a text that stops
    // between lines from one that breaks off inside a line.
    if (i == lines.size())
        return fail(terminated ? "missing end line" : "the last line is cut short");
    // Catches whole lines after the end line and also a leftover without a newline, which
    // splitLines() reports through terminated alone.
    if (i + 1 != lines.size() || !terminated)
        return fail("text after the end line");
    store = std::move(parsed);
    return true;
}

}  // namespace engine
