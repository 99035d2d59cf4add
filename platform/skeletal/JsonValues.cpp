/*
 * Reads typed values out of parsed JSON under two policies. The plain getters go through member
 * and give the fallback when a value is absent or has the wrong type, so optional fields need no
 * checks by the caller. The colour and require functions throw FormatError instead, which ends the
 * reading.
 */
#include "skeletal/JsonValues.h"

#include <algorithm>
#include <limits>

namespace skeletal::json {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

const Json* member(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    // The returned pointer refers into the object, so it is valid while that JSON value lives
    // unchanged.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

float toFloat(const Json& number) {
    constexpr double kLimit = std::numeric_limits<float>::max();
    // Casting a double beyond the float range is undefined, so the clamp comes first: 1e300
    // becomes the largest float.
    return static_cast<float>(std::clamp(number.get<double>(), -kLimit, kLimit));
}

float number(const Json& object, const char* key, float fallback) {
    const Json* value = member(object, key);
    return value && value->is_number() ? toFloat(*value) : fallback;
}

int integer(const Json& object, const char* key, int fallback) {
    const Json* value = member(object, key);
    if (!value || !value->is_number())
        return fallback;
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    // The fraction is dropped after clamping: 2.9 gives 2, and 5e9 gives the largest int.
    return static_cast<int>(std::clamp(value->get<double>(), kLow, kHigh));
}

bool boolean(const Json& object, const char* key, bool fallback) {
    const Json* value = member(object, key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string text(const Json& object, const char* key, const std::string& fallback) {
    const Json* value = member(object, key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

engine::Color4F parseColor(const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8)
        throw FormatError("bad colour '" + hex + "'");
    float channels[4] = {1, 1, 1, 1};
    // Six digits make three passes, so alpha keeps its initial 1. For "FF8000" the pairs are 255,
    // 128 and 0, giving 1, about 0.502 and 0.
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            throw FormatError("bad colour '" + hex + "'");
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

engine::Color4F color(const Json& object, const char* key, const engine::Color4F& fallback) {
    const Json* value = member(object, key);
    // An absent or null colour counts as unset, while any other non-string is an error, unlike in
    // the plain getters.
    if (!value || value->is_null())
        return fallback;
    if (!value->is_string())
        throw FormatError(std::string("'") + key + "' is not a colour");
    return parseColor(value->get<std::string>());
}

const Json& requireObject(const Json& value, const std::string& what) {
    if (!value.is_object())
        throw FormatError(what + " is not an object");
    return value;
}

const Json& requireArray(const Json& value, const std::string& what) {
    if (!value.is_array())
        throw FormatError(what + " is not an array");
    return value;
}

}  // namespace skeletal::json
