#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/Color.h"

namespace skeletal::json {

using Json = nlohmann::json;

// Input the reader cannot make sense of; reading the file stops there.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The member, or null when `object` is not an object or lacks the key.
const Json* member(const Json& object, const char* key);

// A number value as a float, clamped to the float range.
float toFloat(const Json& number);

// Members of the right type, else the fallback. Numbers are clamped to the
// range of the result type.
float number(const Json& object, const char* key, float fallback);
int integer(const Json& object, const char* key, int fallback);
bool boolean(const Json& object, const char* key, bool fallback);
std::string text(const Json& object, const char* key, const std::string& fallback = {});

// "RRGGBBAA", or "RRGGBB" with opaque alpha, in either case; FormatError otherwise.
engine::Color4F parseColor(const std::string& hex);
engine::Color4F color(const Json& object, const char* key, const engine::Color4F& fallback);

// FormatError naming `what` when the value has another type.
const Json& requireObject(const Json& value, const std::string& what);
const Json& requireArray(const Json& value, const std::string& what);

}  // namespace skeletal::json
