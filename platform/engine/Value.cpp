/*
 * Converts a Value between its scalar kinds and gives typed access to its containers. The scalar
 * accessors switch on the stored type and leave strings to the parsing helpers at the top. asInt
 * and asFloat only narrow what asInt64 and asDouble return, so the conversion rules stay in one
 * place. A type mismatch is not an error: it yields a zero, false or empty result.
 */
#include "engine/Value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// The result is a view into text and must not outlive it. Text made only of these spaces gives an
// empty view.
std::string_view trimmed(const std::string& text) {
    const char* kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return std::string_view(text).substr(first, last - first + 1);
}

// Only a is lowered, so b must already be in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char ca = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (ca != b[i])
            return false;
    }
    return true;
}

// from_chars refuses a leading '+', which hand-written files contain.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+')
        text.remove_prefix(1);
    return text;
}

// Succeeds only when the number uses up the whole text: "12px" stops at 'p' and fails, as do empty
// and out-of-range texts.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
    text = withoutPlus(text);
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// 1 or 0 for the usual words, -1 for anything else.
int boolWord(std::string_view text) {
    if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes"))
        return 1;
    if (equalsIgnoringCase(text, "false") || equalsIgnoringCase(text, "no"))
        return 0;
    return -1;
}

// Tries a number, then a word: " 1.5 " gives 1.5, "Yes" gives 1, and "abc" gives 0 just as "no"
// does.
double stringToDouble(const std::string& text) {
    const std::string_view t = trimmed(text);
    double d = 0;
    if (parseWhole(t, d))
        return d;
    const int word = boolWord(t);
    return word > 0 ? 1.0 : 0.0;
}

std::int64_t doubleToInt64(double d) {
    if (std::isnan(d))
        return 0;
    // The literal rounds to 2^63, one above the largest int64, hence >= below. Casting a double
    // outside the int64 range is undefined behaviour, so the limits and NaN are handled before the
    // cast.
    constexpr double kMax = 9223372036854775807.0;
    if (d >= kMax)
        return std::numeric_limits<std::int64_t>::max();
    if (d <= -kMax)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::int64_t stringToInt64(const std::string& text) {
    const std::string_view t = trimmed(text);
    std::int64_t i = 0;
    // Integers are parsed directly first, because a double cannot hold every int64 beyond 2^53.
    // The rest goes through double: "1.9" gives 1, "yes" gives 1, and "9999999999999999999" clamps
    // to the maximum.
    if (parseWhole(t, i))
        return i;
    return doubleToInt64(stringToDouble(text));
}

// The shortest text that reads back as the same double.
std::string doubleToString(double d) {
    // The shortest form of a double needs at most 24 characters, as in -1.7976931348623157e+308.
    // to_chars writes no terminator, so the length comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}

}  // namespace

bool Value::asBool() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_);
        case Type::Integer:
            return std::get<std::int64_t>(data_) != 0;
        case Type::Double:
            return std::get<double>(data_) != 0;
        case Type::String: {
            const std::string& s = std::get<std::string>(data_);
            // Only -1, no known word, falls through to the numeric reading, where "0.0" is false
            // and "2" is true.
            const int word = boolWord(trimmed(s));
            if (word >= 0)
                return word == 1;
            return stringToDouble(s) != 0;
        }
        default:
            return false;
    }
}

std::int64_t Value::asInt64() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer:
            return std::get<std::int64_t>(data_);
        case Type::Double:
            return doubleToInt64(std::get<double>(data_));
        case Type::String:
            return stringToInt64(std::get<std::string>(data_));
        default:
            return 0;
    }
}

int Value::asInt() const {
    // Clamped, not cut to the low bits: with a 32-bit int, 3000000000 gives 2147483647 and not a
    // negative number.
    const std::int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Integer:
            return static_cast<double>(std::get<std::int64_t>(data_));
        case Type::Double:
            return std::get<double>(data_);
        case Type::String:
            return stringToDouble(std::get<std::string>(data_));
        default:
            return 0;
    }
}

float Value::asFloat() const {
    return static_cast<float>(asDouble());
}

std::string Value::asString() const {
    switch (getType()) {
        case Type::Bool:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<std::int64_t>(data_));
        // A whole double prints without a point, so 1.0 gives "1" and the text no longer tells it
        // from an integer.
        case Type::Double:
            return doubleToString(std::get<double>(data_));
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return {};
    }
}

const ValueBytes& Value::asBytes() const {
    // Static, because the returned reference needs an object that outlives the call. A reference
    // to stored bytes lasts only while this value keeps them.
    static const ValueBytes kEmpty;
    const auto* bytes = std::get_if<ValueBytes>(&data_);
    return bytes ? *bytes : kEmpty;
}

const ValueVector& Value::asValueVector() const {
    static const ValueVector kEmpty;
    const auto* vector = std::get_if<ValueVector>(&data_);
    return vector ? *vector : kEmpty;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap kEmpty;
    const auto* map = std::get_if<ValueMap>(&data_);
    return map ? *map : kEmpty;
}

const Value& Value::null() {
    static const Value kNull;
    return kNull;
}

// The reference points into map, which must outlive it. An entry that holds null looks the same as
// a missing one.
const Value& valueForKey(const ValueMap& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? Value::null() : it->second;
}

}  // namespace engine
