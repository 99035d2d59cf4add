#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using UserDefaultValue = std::variant<bool, int, float, double, std::string>;
using UserDefaultStore = std::map<std::string, UserDefaultValue>;

// The text form of a value, as stored in the file before escaping.
std::string userDefaultValueText(const UserDefaultValue& value);

// The settings file: a header line with the format version, one line per entry
// ("<type>\t<key>\t<value>" with backslash escapes), then an "end" line, so a
// file cut short anywhere is detected.
std::string encodeUserDefaults(const UserDefaultStore& store);

// Fills `store` with every complete entry before the first problem, so a
// damaged file gives back what it still holds; false when there is a problem,
// described in `error`.
bool decodeUserDefaults(const std::string& text, UserDefaultStore& store, std::string& error);

}  // namespace engine
